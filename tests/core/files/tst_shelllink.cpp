/*
 * Checks ReadShellLink against shell links assembled byte by byte, so the reader is tested without
 * ready-made link files. A LinkSpec says which fields a link has, buildLink turns it into bytes,
 * and the tests write those to a temporary folder and read them back. Valid links must return each
 * field unchanged, in both string encodings. Damaged or shortened ones must raise AppError instead
 * of giving a partial result.
 */
#include "core/common/apperror.h"
#include "core/files/shelllink.h"
#include "support/bytewriter.h"
#include "support/testfiles.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// An empty string means the field is left out of the link altogether, its flag included, rather
// than stored with length zero.
struct LinkSpec {
    bool unicode = true;
    QString localPath;
    QString description, relativePath, workingDir, arguments, iconFile;
    qint32 iconIndex = 0;
    quint32 showCommand = 1;
    quint16 hotKey = 0;
};

// The count is in characters, not bytes: "The app" stores 7 either way, followed by 14 bytes as
// UTF-16 or 7 as Latin-1.
void stringData(ByteWriter &w, const QString &text, bool unicode)
{
    w.u16(quint16(text.size()));
    if (unicode)
        w.utf16(text, false);
    else
        w.bytes(text.toLatin1());
}

// A shell link as the documented format lays it out.
QByteArray buildLink(const LinkSpec &s)
{
    // The flags tell the reader which optional parts follow, so each bit must agree with what is
    // written below. The spec in readsEveryField gives 0x2+0x4+0x10+0x20+0x40+0x80 = 0xF6, or 0x76
    // with single-byte strings.
    quint32 flags = 0;
    if (!s.localPath.isEmpty())
        flags |= 0x2;
    if (!s.description.isEmpty())
        flags |= 0x4;
    if (!s.relativePath.isEmpty())
        flags |= 0x8;
    if (!s.workingDir.isEmpty())
        flags |= 0x10;
    if (!s.arguments.isEmpty())
        flags |= 0x20;
    if (!s.iconFile.isEmpty())
        flags |= 0x40;
    if (s.unicode)
        flags |= 0x80;
    ByteWriter w;
    // The header gives its own size, 0x4C = 76 bytes: 4 for the size, 16 for the identifier and 56
    // for the fields that follow. A changed field width would shift everything after it.
    w.u32(0x4C).bytes(QByteArray("\x01\x14\x02\x00\x00\x00\x00\x00\xC0\x00\x00\x00\x00\x00\x00\x46", 16));
    w.u32(flags)
        .u32(0x20)
        .zeros(24)
        .u32(0)
        .u32(quint32(s.iconIndex))
        .u32(s.showCommand)
        .u16(s.hotKey)
        .zeros(10);
    if (!s.localPath.isEmpty()) {
        // Location information: header, a volume id, the path, an empty suffix.
        const QByteArray path = s.localPath.toLatin1() + '\0';
        // The header is seven 32-bit values (28 bytes) and the volume id four plus one byte (17),
        // so the path starts at 45. "C:\x.exe" with its NUL takes 9 bytes, which puts the suffix
        // at 54 and the total size at 55.
        const quint32 header = 0x1C, volume = 0x11;
        const quint32 pathOffset = header + volume;
        const quint32 suffixOffset = pathOffset + quint32(path.size());
        const quint32 size = suffixOffset + 1;
        w.u32(size).u32(header).u32(1).u32(header).u32(pathOffset).u32(0).u32(suffixOffset);
        w.u32(volume).u32(3).u32(0x1234).u32(0x10).bytes(QByteArray(1, '\0'));
        w.bytes(path).bytes(QByteArray(1, '\0'));
    }
    // Nothing in the file labels these strings; the reader knows them by flag and position alone,
    // so this order must stay.
    for (const QString *text : {&s.description, &s.relativePath, &s.workingDir, &s.arguments, &s.iconFile}) {
        if (!text->isEmpty())
            stringData(w, *text, s.unicode);
    }
    w.u32(0); // terminal block
    return w.data();
}

} // namespace

class TestShellLink : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void readsEveryField_data();
    void readsEveryField();
    void relativePathResolvesAgainstTheLink();
    void damagedLinksRaise_data();
    void damagedLinksRaise();
    void everyTruncationIsAnErrorNotACrash();
};

void TestShellLink::readsEveryField_data()
{
    QTest::addColumn<bool>("unicode");
    QTest::newRow("unicode strings") << true;
    QTest::newRow("single-byte strings") << false;
}

void TestShellLink::readsEveryField()
{
    QFETCH(bool, unicode);
    LinkSpec spec;
    spec.unicode = unicode;
    spec.localPath = QStringLiteral("C:\\Tools\\app.exe");
    spec.description = QStringLiteral("The app");
    spec.workingDir = QStringLiteral("C:\\Tools");
    spec.arguments = QStringLiteral("--fast \"x y\"");
    spec.iconFile = QStringLiteral("C:\\Tools\\app.ico");
    spec.iconIndex = 3;
    spec.showCommand = 7;
    spec.hotKey = 0x0641;
    testfiles::write(path("app.lnk"), buildLink(spec));
    const ShellLinkInfo link = ReadShellLink(path("app.lnk"));
    QCOMPARE(link.path, spec.localPath);
    QCOMPARE(link.description, spec.description);
    QCOMPARE(link.workingFolder, spec.workingDir);
    QCOMPARE(link.arguments, spec.arguments);
    QCOMPARE(link.iconFile, spec.iconFile);
    QCOMPARE(link.iconIndex, 3);
    QCOMPARE(link.showCommand, 7);
    QCOMPARE(link.hotKey, quint16(0x0641));
}

void TestShellLink::relativePathResolvesAgainstTheLink()
{
    LinkSpec spec;
    // Without a local path the target has to come from the relative one. Its backslashes become
    // slashes and ".." leaves "links", giving "bin/tool"; that file is never created, so resolving
    // must not depend on it.
    spec.relativePath = QStringLiteral("..\\bin\\tool");
    QDir(m_dir.path()).mkpath(QStringLiteral("links"));
    testfiles::write(path("links/tool.lnk"), buildLink(spec));
    QCOMPARE(ReadShellLink(path("links/tool.lnk")).path, path("bin/tool"));
}

void TestShellLink::damagedLinksRaise_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not a link") << QByteArray("[Desktop Entry]\nName=x\n");
    LinkSpec spec;
    // With only a description set, its count comes straight after the 76-byte header, at 0x4C.
    // Setting both bytes to 0xFF claims 65535 characters where three follow.
    spec.description = QStringLiteral("abc");
    QByteArray huge = buildLink(spec);
    huge[0x4C] = char(0xFF); // a string count far beyond the file
    huge[0x4D] = char(0xFF);
    QTest::newRow("string count beyond the end") << huge;
}

void TestShellLink::damagedLinksRaise()
{
    QFETCH(QByteArray, bytes);
    testfiles::write(path("bad.lnk"), bytes);
    try {
        ReadShellLink(path("bad.lnk"));
        QFAIL("a damaged link was read");
    } catch (const AppError &error) {
        // The message has to name the file. An exception of another type would pass this handler
        // and fail the test.
        QVERIFY2(error.message().contains(path("bad.lnk")), qPrintable(error.message()));
    }
}

void TestShellLink::everyTruncationIsAnErrorNotACrash()
{
    LinkSpec spec;
    spec.localPath = QStringLiteral("C:\\x.exe");
    spec.description = QStringLiteral("d");
    spec.arguments = QStringLiteral("a");
    const QByteArray whole = buildLink(spec);
    int errors = 0;
    // The lengths run from 0 up to one byte short of the terminal block. This link is 76+55+4+4+4
    // = 143 bytes long, so 139 cuts are tried and each must raise.
    for (qsizetype n = 0; n < whole.size() - 4; ++n) {
        testfiles::write(path("cut.lnk"), whole.left(n));
        try {
            ReadShellLink(path("cut.lnk"));
        } catch (const AppError &) {
            // Counting lets the loop go through all the cuts; one that read without an error
            // leaves the total short.
            ++errors;
        }
    }
    QCOMPARE(errors, int(whole.size() - 4)); // every cut before the final block is damage
}

QTEST_GUILESS_MAIN(TestShellLink)
#include "tst_shelllink.moc"
