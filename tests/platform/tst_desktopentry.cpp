/*
 * Checks how desktop entries are read and how their Exec lines become argument lists. The name
 * tests write a file and read it back for a given locale, while the Exec tests fill a DesktopEntry
 * by hand and need no file. Text that is no entry and a missing file must both come back as not
 * valid.
 */
#include "platform/desktopentry.h"
#include "support/testfiles.h"

#include <QTemporaryDir>
#include <QTest>

class TestDesktopEntry : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Files go into one temporary directory, removed together with the test object.
    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void localisedName_data();
    void localisedName();
    void execArguments_data();
    void execArguments();
    void notAnEntry();
};

void TestDesktopEntry::localisedName_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("name");
    // The encoding is dropped and the modifier kept, so the exact "sr_RS@latin" wins over the
    // plain "sr" also in the file.
    QTest::newRow("country and modifier") << "sr_RS.UTF-8@latin"
                                          << "sr_RS@latin";
    // The file has no "de_AT", so the language alone decides.
    QTest::newRow("country") << "de_AT.UTF-8"
                             << "de";
    QTest::newRow("exact country") << "de_CH"
                                   << "de_CH";
    QTest::newRow("none matching") << "fr_FR.UTF-8"
                                   << "Plain";
    QTest::newRow("C locale") << "C"
                              << "Plain";
}

void TestDesktopEntry::localisedName()
{
    QFETCH(QString, locale);
    QFETCH(QString, name);
    // The name in the second group must not replace the one from the main group.
    testfiles::write(path("app.desktop"), "[Desktop Entry]\nType=Application\nName=Plain\nName[de]=de\n"
                                          "Name[de_CH]=de_CH\nName[sr_RS@latin]=sr_RS@latin\nName[sr]=sr\n"
                                          "Exec=app\n[Desktop Action x]\nName=Other\n");
    const DesktopEntry entry = readDesktopEntry(path("app.desktop"), locale);
    QVERIFY(entry.valid);
    QCOMPARE(entry.name, name);
}

void TestDesktopEntry::execArguments_data()
{
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("argv");
    // A file code with no files vanishes; it leaves no empty argument behind.
    QTest::newRow("file codes without files") << "gedit %U" << QStringList{} << QStringList{"gedit"};
    QTest::newRow("list of files") << "viewer --x %F" << QStringList{"a b", "c"}
                                   << QStringList{"viewer", "--x", "a b", "c"};
    // The single-file code takes the first file and drops the rest.
    QTest::newRow("one file") << "viewer %f" << QStringList{"a", "b"} << QStringList{"viewer", "a"};
    // The icon code yields two arguments, the option and the icon's name.
    QTest::newRow("quoted program and percent")
        << "\"/opt/my app/run\" --rate=50%% %i" << QStringList{}
        << QStringList{"/opt/my app/run", "--rate=50%", "--icon", "app-icon"};
    // The Exec text holds two backslashes before each inner quote. One layer of escaping turns
    // them into one, the next turns backslash and quote into a bare quote.
    QTest::newRow("escapes inside quotes")
        << "sh -c \"echo \\\\\"hi\\\\\"\"" << QStringList{} << QStringList{"sh", "-c", "echo \"hi\""};
    QTest::newRow("deprecated codes removed") << "app %d %m -x" << QStringList{} << QStringList{"app", "-x"};
    QTest::newRow("caption code") << "app --title %c" << QStringList{}
                                  << QStringList{"app", "--title", "My App"};
    // The apostrophe closes the quoting, is added escaped, and opens it again, so the shell sees
    // the name as plain text.
    QTest::newRow("code inside quotes: quoted for the shell")
        << "sh -c \"wc -c %f\"" << QStringList{"it's $(x)", "b"}
        << QStringList{"sh", "-c", "wc -c 'it'\\''s $(x)'"};
    QTest::newRow("file list inside quotes")
        << "sh -c \"cat %F\"" << QStringList{"a b", "c"} << QStringList{"sh", "-c", "cat 'a b' 'c'"};
    // The argument itself stays, with its trailing space.
    QTest::newRow("no file inside quotes")
        << "sh -c \"cat %f\"" << QStringList{} << QStringList{"sh", "-c", "cat "};
    QTest::newRow("caption inside quotes")
        << "sh -c \"echo %c\"" << QStringList{} << QStringList{"sh", "-c", "echo 'My App'"};
    QTest::newRow("code in a longer word: as it is")
        << "app --file=%f" << QStringList{"a 'b' $(c)"} << QStringList{"app", "--file=a 'b' $(c)"};
    // A broken line gives an empty list, not a partial command.
    QTest::newRow("unterminated quote") << "app \"oops" << QStringList{} << QStringList{};
}

void TestDesktopEntry::execArguments()
{
    QFETCH(QString, exec);
    QFETCH(QStringList, files);
    QFETCH(QStringList, argv);
    DesktopEntry entry;
    entry.exec = exec;
    // Icon and name supply the values for %i and %c.
    entry.icon = QStringLiteral("app-icon");
    entry.name = QStringLiteral("My App");
    QCOMPARE(desktopExecArguments(entry, files), argv);
}

void TestDesktopEntry::notAnEntry()
{
    testfiles::write(path("x.desktop"), "just text\n");
    QVERIFY(!readDesktopEntry(path("x.desktop"), QString()).valid);
    QVERIFY(!readDesktopEntry(path("missing.desktop"), QString()).valid);
}

QTEST_GUILESS_MAIN(TestDesktopEntry)
#include "tst_desktopentry.moc"
