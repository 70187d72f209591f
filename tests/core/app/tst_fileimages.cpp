/*
 * Checks two answers derived from an item's command: the number of its image and its caption.
 * initTestCase lays out a folder with real files, since some answers depend on what is on disk: a
 * folder, an executable bit, a desktop entry's name. Other rows name missing files or addresses
 * and are decided by the text alone. Rows write the folder as $T, which expand replaces just
 * before the call.
 */
#include "core/app/fileimages.h"
#include "core/app/itemcaptions.h"
#include "core/common/apperror.h"
#include "platform/fake/fakeplatform.h"
#include "support/testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class TestFileImages : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    FakePlatform m_platform;
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Takes its argument by value because replace changes the string in place.
    QString expand(QString text) const { return text.replace(QLatin1String("$T"), m_dir.path()); }

private slots:
    void initTestCase();
    void images_data();
    void images();
    void captions_data();
    void captions();
    void damagedShortcutRaises();
};

void TestFileImages::initTestCase()
{
    // A folder named like a program: the rows expect the folder's image, not that of .exe.
    QDir(m_dir.path()).mkpath(QStringLiteral("folder.exe"));
    testfiles::write(path("doc.txt"), "x");
    testfiles::write(path("My Tool.desktop"),
                     "[Desktop Entry]\nType=Application\nName=Tool Deluxe\nExec=tool\n");
    testfiles::write(path("nameless.desktop"), "[Desktop Entry]\nType=Application\nExec=tool\n");
    testfiles::write(path("plain.EXE"), "not a PE file");
    // Four files that separate the conditions for a script: runme and tool.py are text and
    // executable, binary is executable but not text, and notes is text without the executable bit.
    for (const char *name : {"runme", "tool.py", "binary", "notes"}) {
        const bool script = qstrcmp(name, "binary") != 0;
        // The literal is split because E is a hex digit and would be read as part of \x7f.
        testfiles::write(path(QLatin1String(name)), script ? "#!/bin/sh\necho hi\n"
                                                           : "\x7f"
                                                             "ELF\x02");
        if (qstrcmp(name, "notes") != 0)
            QFile::setPermissions(path(QLatin1String(name)),
                                  QFile::permissions(path(QLatin1String(name))) | QFile::ExeOwner);
    }
}

void TestFileImages::images_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("image");
    QTest::newRow("existing folder, whatever its name") << "$T/folder.exe" << 1;
    // Nothing exists at this path, so the extension alone decides.
    QTest::newRow("program, missing") << "/opt/none/tool.exe" << 55;
    QTest::newRow("program, upper case") << "C:\\Tools\\TOOL.EXE" << 55;
    QTest::newRow("picture group") << "/p/photo.jpeg" << 23;
    // The extension is looked for inside a group's text, so .JP matches as the beginning of .JPEG
    // and gets the same 23. The match runs one way: an extension longer than every entry, like
    // .documentation below, finds nothing.
    QTest::newRow("substring of a group: .JP") << "/p/x.jp" << 23;
    QTest::newRow("substring of a group: .C") << "/p/x.c" << 46;
    QTest::newRow("video group") << "/v/x.mp4" << 24;
    QTest::newRow("log like text") << "/x.log" << 43;
    QTest::newRow("list") << "/x.lst" << 74;
    QTest::newRow("script") << "/x.qtx" << 72;
    QTest::newRow("pnsc") << "/x.pnsc" << 62;
    QTest::newRow("update description") << "/tmp/1.brightfenUDF" << 93;
    QTest::newRow("desktop entry as a shortcut") << "/a/b.desktop" << 17;
    QTest::newRow("shell script") << "/a/b.sh" << 4;
    // .sh and .bash share 4, while .bat and .cmd each have a number of their own.
    QTest::newRow("another shell's script") << "/a/b.bash" << 4;
    QTest::newRow("batch files keep theirs") << "/a/b.bat" << 57;
    QTest::newRow("command files keep theirs") << "/a/b.CMD" << 56;
    QTest::newRow("executable text file without extension") << "$T/runme" << 4;
    QTest::newRow("executable text file, unknown extension") << "$T/tool.py" << 4;
    // The same text as runme, but without the executable bit it falls to 2, the number expected
    // wherever no rule fits.
    QTest::newRow("text file not executable") << "$T/notes" << 2;
    QTest::newRow("executable that is no text") << "$T/binary" << 2;
    QTest::newRow("no extension") << "/usr/bin/tool" << 2;
    QTest::newRow("dot file has no extension") << "/home/u/.bashrc" << 2;
    // The extension is tried before the scheme: a.png gives 23 and not the 38 of a plain https
    // address. The mailto row ending in b.c gives 46 for the same reason.
    QTest::newRow("picture address takes the picture") << "https://x.org/a.png" << 23;
    QTest::newRow("http") << "http://example.org" << 35;
    QTest::newRow("https") << "HTTPS://example.org" << 38;
    QTest::newRow("mailto") << "mailto:someone@example.com" << 37;
    QTest::newRow("mailto whose domain looks like a type") << "mailto:a@b.c" << 46;
    QTest::newRow("ftp") << "ftp://x.org/" << 36;
    QTest::newRow("steam") << "steam://run/1" << 34;
    // A single letter before the colon is a drive, not a scheme.
    QTest::newRow("drive letter") << "Q:\\nothing" << 2;
    QTest::newRow("empty") << "" << 2;
    QTest::newRow("dot only in a folder's name") << "/a.exe/b" << 2;
    QTest::newRow("extension longer than any known") << "/a/b.documentation" << 2;
    // U+017F, the long s, folds to a plain s, so this compares equal to .sh. Lower-casing would
    // leave it unchanged and miss the match.
    QTest::newRow("non-ASCII extension, compared by case folding") << "/a/b.\u017Fh" << 4;
    QTest::newRow("scheme after blanks, upper case") << "  MAILTO:x" << 37;
}

void TestFileImages::images()
{
    QFETCH(QString, command);
    QFETCH(int, image);
    QCOMPARE(FileTypeImageIndex(expand(command)), image);
}

void TestFileImages::captions_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("caption");
    QTest::newRow("missing file") << "/opt/none/tool.exe"
                                  << "tool";
    QTest::newRow("web address") << "https://example.org/page.html"
                                 << "page";
    QTest::newRow("folder") << "$T/folder.exe"
                            << "folder";
    // Nothing follows the last separator, so the caption is empty and not "tools".
    QTest::newRow("trailing separator") << "/opt/tools/"
                                        << "";
    QTest::newRow("existing document") << "$T/doc.txt"
                                       << "doc";
    // The file is no real program, so there is no description to read and the caption falls back
    // to the file name without its extension.
    QTest::newRow("program without version resource") << "$T/plain.EXE"
                                                      << "plain";
    // The Name in the entry wins over the file name; the next row has no Name and falls back to
    // the file name.
    QTest::newRow("desktop entry by its name") << "$T/My Tool.desktop"
                                               << "Tool Deluxe";
    QTest::newRow("desktop entry without a name") << "$T/nameless.desktop"
                                                  << "nameless";
    // The leading dot does not begin an extension; cutting there would leave an empty caption.
    QTest::newRow("dot file keeps its dot") << "/home/u/.profile"
                                            << ".profile";
}

void TestFileImages::captions()
{
    QFETCH(QString, command);
    QFETCH(QString, caption);
    QCOMPARE(ItemCaptionFor(m_platform, expand(command)), caption);
}

void TestFileImages::damagedShortcutRaises()
{
    // Unlike the unreadable program above, a .lnk that cannot be parsed is an error and gets no
    // fallback caption.
    testfiles::write(path("broken.lnk"), "not a shortcut");
    QVERIFY_THROWS_EXCEPTION(AppError, ItemCaptionFor(m_platform, path("broken.lnk")));
}

QTEST_GUILESS_MAIN(TestFileImages)
#include "tst_fileimages.moc"
