/*
 * Checks the command line in two ways: parse calls parseCommandLine in this process, while the
 * other tests start the program named by QUILLTRAY_BIN and judge it by its exit status, its two
 * output streams and the configuration file it leaves. Status 0 means done, 1 that a value was not
 * found and 2 that the command line was wrong. The tests share one temporary folder, so a test
 * that depends on a file's text writes it first.
 */
#include "core/app/commandline.h"
#include "support/testfiles.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Result {
    int exitCode;
    QByteArray out;
    QByteArray err;
};

// A program that cannot be started also makes waitForFinished return false, so a wrong
// QUILLTRAY_BIN shows up as status -1 and "did not finish".
Result runQuilltray(const QStringList &args)
{
    QProcess process;
    process.start(qEnvironmentVariable("QUILLTRAY_BIN"), args);
    if (!process.waitForFinished(30000))
        return {-1, {}, "did not finish"};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Gives a path only; no file is there until a test writes one.
    QString cfg() const { return m_dir.filePath(QStringLiteral("QuillTray.cfg")); }

private slots:
    void parse_data();
    void parse();
    void usageErrors_data();
    void usageErrors();
    void helpAndVersion();
    void getPrintsValue();
    void getMissingKeyFails();
    void setWritesAndSaves();
    void setUnchangedValueLeavesFileUntouched();
    void setCreatesMissingFolder();
};

void TestCommandLine::parse_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("config");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("tray") << QStringList{} << int(CommandLine::Mode::Tray) << "" << QStringList{};
    QTest::newRow("tray with scripts") << QStringList{"a.qtx", "b.qtx"} << int(CommandLine::Mode::Tray) << ""
                                       << QStringList{"a.qtx", "b.qtx"};
    QTest::newRow("config before get") << QStringList{"--config", "/x.cfg", "--get", "S", "K"}
                                       << int(CommandLine::Mode::Get) << "/x.cfg" << QStringList{"S", "K"};
    // The three words S, K and --V are taken as they are, dashes included, and --config is still
    // read as an option after them.
    QTest::newRow("config after set") << QStringList{"--set", "S", "K", "--V", "--config=/y.cfg"}
                                      << int(CommandLine::Mode::Set) << "/y.cfg" << QStringList{"S", "K", "--V"};
    QTest::newRow("help") << QStringList{"-h"} << int(CommandLine::Mode::Help) << "" << QStringList{};
}

void TestCommandLine::parse()
{
    QFETCH(QStringList, args);
    QFETCH(int, mode);
    QFETCH(QString, config);
    QFETCH(QStringList, arguments);
    const CommandLine line = parseCommandLine(args);
    QVERIFY2(line.error.isEmpty(), qPrintable(line.error));
    QCOMPARE(int(line.mode), mode);
    QCOMPARE(line.configFile, config);
    QCOMPARE(line.arguments, arguments);
}

void TestCommandLine::usageErrors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("unknown option") << QStringList{"--frobnicate"};
    // The test body already puts a good --config in front, so here a second one at the end lacks
    // its file.
    QTest::newRow("config without file") << QStringList{"--config"};
    QTest::newRow("get without key") << QStringList{"--get", "Options"};
    QTest::newRow("set without value") << QStringList{"--set", "Options", "K"};
    QTest::newRow("two modes") << QStringList{"--get", "a", "b", "--version"};
    QTest::newRow("extra argument") << QStringList{"--get", "a", "b", "c"};
    // The file holds one key=value per line, so this value would not come back whole.
    QTest::newRow("set with a line break") << QStringList{"--set", "Options", "K", "two\nlines"};
}

void TestCommandLine::usageErrors()
{
    QFETCH(QStringList, args);
    const Result r = runQuilltray(QStringList{"--config", cfg()} + args);
    QCOMPARE(r.exitCode, 2);
    QVERIFY(r.out.isEmpty());
    // One newline means one line of message, with no usage text after it.
    QCOMPARE(r.err.count('\n'), 1);
    QVERIFY2(r.err.startsWith("quilltray: "), r.err.constData());
}

void TestCommandLine::helpAndVersion()
{
    const Result help = runQuilltray({QStringLiteral("--help")});
    QCOMPARE(help.exitCode, 0);
    QVERIFY(help.out.contains("--get SECTION KEY"));
    const Result version = runQuilltray({QStringLiteral("--version")});
    QCOMPARE(version.exitCode, 0);
    QVERIFY(version.out.startsWith("quillTray "));
}

void TestCommandLine::getPrintsValue()
{
    // The file says Options and the query options: names are matched without regard to case. An
    // empty value is still a value, printed as a bare line end with status 0.
    testfiles::write(cfg(), "[Options]\nLaunchOnSingle=1\nEmpty=\n");
    const Result r = runQuilltray({"--config", cfg(), "--get", "options", "launchonsingle"});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, QByteArray("1\n"));
    const Result empty = runQuilltray({"--config", cfg(), "--get", "Options", "Empty"});
    QCOMPARE(empty.exitCode, 0);
    QCOMPARE(empty.out, QByteArray("\n"));
}

void TestCommandLine::getMissingKeyFails()
{
    testfiles::write(cfg(), "[Options]\nLaunchOnSingle=1\n");
    const Result r = runQuilltray({"--config", cfg(), "--get", "Options", "Nope"});
    QCOMPARE(r.exitCode, 1);
    QVERIFY(r.out.isEmpty());
    QVERIFY(r.err.contains("Nope"));
}

void TestCommandLine::setWritesAndSaves()
{
    // Saving rewrites the whole file: the old section, written with LF, comes back with CRLF and a
    // blank line after it.
    testfiles::write(cfg(), "[Options]\nLaunchOnSingle=1\n");
    const Result r = runQuilltray({"--config", cfg(), "--set", "LauncherOptions", "LastHour", "7"});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(testfiles::read(cfg()), QByteArray("[Options]\r\nLaunchOnSingle=1\r\n\r\n"
                                                "[LauncherOptions]\r\nLastHour=7\r\n\r\n"));
}

void TestCommandLine::setUnchangedValueLeavesFileUntouched()
{
    // The LF line ends are the proof here, since a save would turn them into CRLF.
    const QByteArray original("[Options]\nLaunchOnSingle=1\n");
    testfiles::write(cfg(), original);
    const Result r = runQuilltray({"--config", cfg(), "--set", "OPTIONS", "LaunchOnSingle", "1"});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(testfiles::read(cfg()), original);
}

void TestCommandLine::setCreatesMissingFolder()
{
    // Neither new nor new/QuillTray exists yet.
    const QString file = m_dir.filePath(QStringLiteral("new/QuillTray/QuillTray.cfg"));
    const Result r = runQuilltray({"--config", file, "--set", "Options", "QTNotifications", "0"});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(testfiles::read(file), QByteArray("[Options]\r\nQTNotifications=0\r\n\r\n"));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
