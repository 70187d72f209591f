/*
 * Checks the command line from parsing up to the effects of the started program. parse and
 * pathsMadeAbsoluteAtStart call the parser in this process; the other tests run the program named
 * by QUILLTRAY_BIN and look at its exit status, its streams and the files it leaves. The tests
 * share one temporary folder, in which printMenu, autostart and printLauncher each get a
 * configuration home of their own. Files stay behind from test to test, so a test writes those
 * whose content it depends on. Status 2 stands for a wrong command line, 1 for work that failed
 * and 130 for an interrupted run.
 */
#include "commandline/commandline.h"
#include "support/testfiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

struct Result {
    int exitCode;
    QByteArray out;
    QByteArray err;
};

// The environment is handed over whole, so a caller that changes it starts from a copy of the
// system's. Status -1 with "did not finish" stands both for 30 seconds gone by and for a program
// that could not be started.
Result runQuilltray(const QStringList &args,
                    const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(qEnvironmentVariable("QUILLTRAY_BIN"), args);
    if (!process.waitForFinished(30000))
        return {-1, {}, "did not finish"};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString cfg() const { return m_dir.filePath(QStringLiteral("QuillTray.cfg")); }

private slots:
    void parse_data();
    void parse();
    void usageErrors_data();
    void usageErrors();
    void helpAndVersion();
    void pathsMadeAbsoluteAtStart_data();
    void pathsMadeAbsoluteAtStart();
    void getPrintsValue();
    void getMissingKeyFails();
    void setWritesAndSaves();
    void setUnchangedValueLeavesFileUntouched();
    void setCreatesMissingFolder();
    void dryRunPrintsActions();
    void runListPrintsCount();
    void launchFailuresExitWithOne_data();
    void launchFailuresExitWithOne();
    void trayWithoutDisplay();
    void runPrintsTheLogAsItGoes();
    void runExitStatus_data();
    void runExitStatus();
    void runStopsOnInterrupt();
    void killedWriteLeavesNoFile_data();
    void killedWriteLeavesNoFile();
    void printMenu();
    void autostart();
    void printLauncher();
};

// $D stands for the start folder, known only when the test runs; pathsMadeAbsoluteAtStart fills it
// in.
void TestCommandLine::pathsMadeAbsoluteAtStart_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("config"); // $D: the folder started in
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("relative configuration and scripts")
        << QStringList{"--config", "conf/qt.cfg", "a.qtx", "s/b.qtx"} << "$D/conf/qt.cfg"
        << QStringList{"$D/a.qtx", "$D/s/b.qtx"};
    QTest::newRow("absolute ones kept")
        << QStringList{"--config=/etc/q.cfg", "/s/a.qtx"} << "/etc/q.cfg" << QStringList{"/s/a.qtx"};
    // An empty name means the usual configuration; made absolute like the others it would turn
    // into the start folder itself.
    QTest::newRow("the usual configuration stays unnamed") << QStringList{"--menu"} << "" << QStringList{};
    // sub/x looks like a relative path, but it is the value to store and has to arrive unchanged;
    // only q.cfg is resolved.
    QTest::newRow("a mode's words are no paths")
        << QStringList{"--config", "q.cfg", "--set", "Options", "Dir", "sub/x"} << "$D/q.cfg"
        << QStringList{"Options", "Dir", "sub/x"};
}

void TestCommandLine::pathsMadeAbsoluteAtStart()
{
    QFETCH(QStringList, args);
    QFETCH(QString, config);
    QFETCH(QStringList, arguments);
    // makePathsAbsolute runs in this process, so its base is this process's current folder,
    // wherever the tests are started.
    const QString folder = QDir::currentPath();
    CommandLine line = parseCommandLine(args);
    makePathsAbsolute(line);
    QCOMPARE(line.configFile, QString(config).replace(QStringLiteral("$D"), folder));
    QCOMPARE(line.arguments, arguments.replaceInStrings(QStringLiteral("$D"), folder));
}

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
    // --set takes its three words as they are, so --V is a value and no unknown option;
    // --config=/y.cfg behind them is an option again.
    QTest::newRow("config after set")
        << QStringList{"--set", "S", "K", "--V", "--config=/y.cfg"} << int(CommandLine::Mode::Set) << "/y.cfg"
        << QStringList{"S", "K", "--V"};
    QTest::newRow("help") << QStringList{"-h"} << int(CommandLine::Mode::Help) << "" << QStringList{};
    // --configure begins with --config, and the two have to be told apart by the whole word.
    QTest::newRow("configure") << QStringList{"--config", "/x.cfg", "--configure"}
                               << int(CommandLine::Mode::Configure) << "/x.cfg" << QStringList{};
    QTest::newRow("ctd names") << QStringList{"--ctd", "a.ctd"} << int(CommandLine::Mode::Ctd) << ""
                               << QStringList{"a.ctd"};
    QTest::newRow("ctd section") << QStringList{"--ctd", "a.ctd", "Intro"} << int(CommandLine::Mode::Ctd)
                                 << "" << QStringList{"a.ctd", "Intro"};
    QTest::newRow("launcher window") << QStringList{"--config", "/c", "--launcher"}
                                     << int(CommandLine::Mode::Launcher) << "/c" << QStringList{};
    QTest::newRow("launcher form") << QStringList{"--open-form", "My Bar"} << int(CommandLine::Mode::OpenForm)
                                   << "" << QStringList{"My Bar"};
    QTest::newRow("tray menu") << QStringList{"--menu"} << int(CommandLine::Mode::Menu) << ""
                               << QStringList{};
    QTest::newRow("export") << QStringList{"--config", "/c", "--export", "a.zip"}
                            << int(CommandLine::Mode::Export) << "/c" << QStringList{"a.zip"};
    QTest::newRow("import") << QStringList{"--import", "a.zip"} << int(CommandLine::Mode::Import) << ""
                            << QStringList{"a.zip"};
    QTest::newRow("menu rebuilt") << QStringList{"--rebuild-menu"} << int(CommandLine::Mode::RebuildMenu)
                                  << "" << QStringList{};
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
    QTest::newRow("config without file") << QStringList{"--config"};
    QTest::newRow("get without key") << QStringList{"--get", "Options"};
    QTest::newRow("set without value") << QStringList{"--set", "Options", "K"};
    QTest::newRow("two modes") << QStringList{"--get", "a", "b", "--version"};
    QTest::newRow("extra argument") << QStringList{"--get", "a", "b", "c"};
    // a.qtx alone would start the tray with a script, so a mode after it contradicts what was
    // already given.
    QTest::newRow("a script before a mode") << QStringList{"a.qtx", "--get", "a", "b"};
    QTest::newRow("set with a line break") << QStringList{"--set", "Options", "K", "two\nlines"};
    // Stored as key=value this would be the line [x=y], which on the next reading opens a section.
    QTest::newRow("set a line that reads as a section") << QStringList{"--set", "A", "[x", "y]"};
    // Stored, this would be k=v=w, and a reader that splits at the first = finds key k with the
    // value v=w.
    QTest::newRow("set a key holding =") << QStringList{"--set", "A", "k=v", "w"};
    QTest::newRow("configure with a script") << QStringList{"--configure", "a.qtx"};
    QTest::newRow("ctd without file") << QStringList{"--ctd"};
    QTest::newRow("ctd with two sections") << QStringList{"--ctd", "a.ctd", "One", "Two"};
    QTest::newRow("open-form without a name") << QStringList{"--open-form"};
    QTest::newRow("launcher with a script") << QStringList{"--launcher", "a.qtx"};
}

void TestCommandLine::usageErrors()
{
    QFETCH(QStringList, args);
    // The configuration comes first, so that the rows stay off the user's own file; the row that
    // is just --config therefore fails on the second one.
    const Result r = runQuilltray(QStringList{"--config", cfg()} + args);
    QCOMPARE(r.exitCode, 2);
    QVERIFY(r.out.isEmpty());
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
    // The query spells section and key in small letters and still finds them. The key Empty exists
    // with nothing behind the =, which is a success that prints a bare line end.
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
    testfiles::write(cfg(), "[Options]\nLaunchOnSingle=1\n");
    const Result r = runQuilltray({"--config", cfg(), "--set", "LauncherOptions", "LastHour", "7"});
    QCOMPARE(r.exitCode, 0);
    // The save normalises the whole file and not just the new section: LF becomes CRLF and a blank
    // line closes each section, the last one too.
    QCOMPARE(testfiles::read(cfg()), QByteArray("[Options]\r\nLaunchOnSingle=1\r\n\r\n"
                                                "[LauncherOptions]\r\nLastHour=7\r\n\r\n"));
}

void TestCommandLine::setUnchangedValueLeavesFileUntouched()
{
    // The value is 1 already, so nothing has to be saved. The LF line ends would be CRLF after a
    // save, which makes the comparison notice one even with equal values.
    const QByteArray original("[Options]\nLaunchOnSingle=1\n");
    testfiles::write(cfg(), original);
    const Result r = runQuilltray({"--config", cfg(), "--set", "OPTIONS", "LaunchOnSingle", "1"});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(testfiles::read(cfg()), original);
}

void TestCommandLine::setCreatesMissingFolder()
{
    const QString file = m_dir.filePath(QStringLiteral("new/QuillTray/QuillTray.cfg"));
    const Result r = runQuilltray({"--config", file, "--set", "Options", "QTNotifications", "0"});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(testfiles::read(file), QByteArray("[Options]\r\nQTNotifications=0\r\n\r\n"));
}

void TestCommandLine::dryRunPrintsActions()
{
    // The document has to exist: a launch looks for it even in a dry run, and
    // launchFailuresExitWithOne shows the Not Found that comes otherwise.
    testfiles::write(m_dir.filePath("doc.txt"), "x");
    // Of the fields parted by bars the first is what to open, the second its parameters and the
    // fourth a form to open afterwards. Doc, the third, shows up in no action.
    const QString line = m_dir.filePath("doc.txt") + "|-p|Doc|Tools||||||";
    const Result r = runQuilltray({"--config", cfg(), "--dry-run", "--launch", line});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, ("chdir\t" + m_dir.path() + "/\nshell\topen\t" + m_dir.filePath("doc.txt") +
                     "\t-p\nopen-form\tTools\n")
                        .toUtf8());
}

void TestCommandLine::runListPrintsCount()
{
    // Count promises 3 entries but the third is missing. The - and the missing one yield no
    // action, so only entry 2 prints chdir and run-script, while the last line gives the 3 from
    // Count.
    testfiles::write(cfg(), ("[QTStartUp]\nCount=3\n1=-\n2=" + m_dir.filePath("s.qtx") + "|||\n").toUtf8());
    testfiles::write(m_dir.filePath("s.qtx"), "@DEBUG(x)\n");
    const Result r = runQuilltray({"--config", cfg(), "--dry-run", "--run-list", "QTStartUp"});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out,
             ("chdir\t" + m_dir.path() + "/\nrun-script\t" + m_dir.filePath("s.qtx") + "\n3\n").toUtf8());
}

void TestCommandLine::launchFailuresExitWithOne_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    QTest::newRow("launch: nothing by that name")
        << QStringList{"--launch", "/no/such/thing|-p|X"} << QByteArray()
        << QByteArray("quilltray: Not Found : /no/such/thing\n");
    // The count is printed as in a run that succeeds; the failed entry is told on standard error
    // with its whole line, and the status turns to 1.
    QTest::newRow("run list: an entry that names nothing")
        << QStringList{"--run-list", "QTHourly"} << QByteArray("2\n")
        << QByteArray(
               "quilltray: not launched (nothing found or it could not be opened): /no/such/thing|-p|X\n");
}

void TestCommandLine::launchFailuresExitWithOne()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    testfiles::write(cfg(), "[QTHourly]\nCount=2\n1=/no/such/thing|-p|X\n2=-\n");
    const Result r = runQuilltray(QStringList{"--config", cfg(), "--dry-run"} + args);
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.out, out);
    QCOMPARE(r.err, err);
}

void TestCommandLine::trayWithoutDisplay()
{
    // One line and status 1, not the toolkit's abort.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // An offscreen platform set for the test run would need no display, and the program would
    // start after all.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // Even without WAYLAND_DISPLAY a Wayland client tries the socket wayland-0 in this folder, so
    // the variable is pointed to a folder that has none.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
    const Result r = runQuilltray({"--config", cfg()}, env);
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.startsWith("quilltray: no display:") && r.err.count('\n') == 1, r.err.constData());

    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":9999")); // nothing there
    const Result unreachable = runQuilltray({"--config", cfg()}, env);
    QCOMPARE(unreachable.exitCode, 1);
    QVERIFY2(unreachable.err.startsWith("quilltray: cannot open the display") &&
                 unreachable.err.count('\n') == 1,
             unreachable.err.constData());
}

void TestCommandLine::runPrintsTheLogAsItGoes()
{
    testfiles::write(m_dir.filePath("r.qtx"),
                     "@DEBUG(#List0_1# #List0_2# #List0_3#)\n@DIALOG(hi)\n@DIALOG.WARNING(T, M)\n");
    const Result r = runQuilltray({"--config", cfg(), "--run", m_dir.filePath("r.qtx"), "--arg", "two"});
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(r.out.contains(" - " + m_dir.filePath("r.qtx").toUtf8() + " --arg two\n"), r.out.constData());
    QCOMPARE(r.out.count("-  RAW: ("), 3);
    // Dialogs come out as text on standard error, apart from the log on standard output; a warning
    // puts its title T before the message M.
    QCOMPARE(r.err, QByteArray("message: hi\nwarning: T: M\n"));
}

void TestCommandLine::runExitStatus_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("error");
    QTest::newRow("reaches its end") << QByteArray("@DEBUG(x)\n") << 0 << QByteArray();
    QTest::newRow("an error ends it") << QByteArray("@SHELL.RUN(/no/such/program, x)\n") << 1
                                      << QByteArray("quilltray: Failed to execute /no/such/program x : 2\n");
}

void TestCommandLine::runExitStatus()
{
    QFETCH(QByteArray, script);
    QFETCH(int, status);
    QFETCH(QByteArray, error);
    testfiles::write(m_dir.filePath("e.qtx"), script);
    const Result r = runQuilltray({"--run", m_dir.filePath("e.qtx")});
    QCOMPARE(r.exitCode, status);
    QCOMPARE(r.err, error);
    const Result missing = runQuilltray({"--run", m_dir.filePath("none.qtx")});
    QCOMPARE(missing.exitCode, 1);
    QVERIFY(missing.err.startsWith("quilltray: Cannot read"));
}

void TestCommandLine::runStopsOnInterrupt()
{
    testfiles::write(m_dir.filePath("loop.qtx"), ":loop\n@SLEEP(10000)\n@GOTO(loop)\n");
    QProcess process;
    process.start(qEnvironmentVariable("QUILLTRAY_BIN"), {"--run", m_dir.filePath("loop.qtx")});
    QVERIFY(process.waitForStarted());
    // The first log line shows the run under way, and so Ctrl-C handled.
    QVERIFY(process.waitForReadyRead(10000));
    ::kill(pid_t(process.processId()), SIGINT);
    QVERIFY(process.waitForFinished(5000));
    // 128 + 2, the number of SIGINT: the status a shell reports for a program that Ctrl-C ended.
    QCOMPARE(process.exitCode(), 130);
}

void TestCommandLine::killedWriteLeavesNoFile_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("left"); // in the target folder afterwards
    // a.txt is complete before the limit strikes and stays; big.bin must not appear, not even in
    // part.
    QTest::newRow("folder copy") << "@DIRECTORY.COPY($T/in, $T/out)" << QStringList{"a.txt"};
    // The archive holds the folder named "in" and not just its files, so a.txt is unpacked one
    // level deeper than in the copy.
    QTest::newRow("unzip") << "@ZIP.UNZIP($T/in.zip, $T/out)" << QStringList{"in", "in/a.txt"};
}

void TestCommandLine::killedWriteLeavesNoFile()
{
    // The system ends the run in the middle of the large file (its file size
    // limit is passed): neither a truncated file nor a half-written
    // temporary one may be left where a later sync would find it.
    QFETCH(QString, command);
    QFETCH(QStringList, left);
    const QString dir = m_dir.filePath(QStringLiteral("killed"));
    // Both rows work in this folder, and files of the first would otherwise count as left by the
    // second.
    QDir(dir).removeRecursively();
    QVERIFY(QDir().mkpath(dir + "/in"));
    testfiles::write(dir + "/in/a.txt", "small");
    // Larger than the limit set below: 1024 blocks of 512 bytes are 512 KiB, and even a shell that
    // counts in 1024 bytes stops at 1 MiB, half of this file.
    QByteArray big(2 * 1024 * 1024, Qt::Uninitialized);
    for (qsizetype i = 0; i < big.size(); ++i)
        big[i] = char((i * 7919) >> 3); // no run deflate could shrink much
    testfiles::write(dir + "/in/big.bin", big);
    testfiles::write(dir + "/zip.qtx",
                     QStringLiteral("@ZIP.DIRECTORY(%1/in.zip, %1/in)\n").arg(dir).toUtf8());
    QCOMPARE(runQuilltray({"--run", dir + "/zip.qtx"}).exitCode, 0);
    testfiles::write(dir + "/run.qtx", QString(command).replace("$T", dir).toUtf8() + "\n");

    QProcess process;
    // exec puts the program in the shell's place with the limit kept, so QProcess sees the signal
    // that ends it; a shell in between could turn that into an ordinary exit status. The paths
    // come in as $0 and $1 and need no quoting of their own.
    process.start(QStringLiteral("/bin/sh"), {"-c", "ulimit -f 1024 && exec \"$0\" --run \"$1\"",
                                              qEnvironmentVariable("QUILLTRAY_BIN"), dir + "/run.qtx"});
    QVERIFY(process.waitForFinished(30000));
    // CrashExit is an end by signal, which shows that the limit was really reached; otherwise the
    // folder's contents would prove nothing.
    QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    QStringList found;
    // Hidden entries count too, since a temporary file left behind may have a name that starts
    // with a dot.
    QDirIterator it(dir + "/out", QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next().mid(dir.size() + 5);
    found.sort();
    QCOMPARE(found, left);
}

// Runs quilltray with its configuration folder in the test's folder.
static Result runWithConfigHome(const QString &home, const QStringList &args)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The program looks for QuillTray/QuillTray.cfg below this folder when no --config names a
    // file, which keeps these runs off the user's own configuration.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home);
    process.setProcessEnvironment(env);
    process.start(qEnvironmentVariable("QUILLTRAY_BIN"), args);
    process.waitForFinished(30000);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

void TestCommandLine::printMenu()
{
    const QString home = m_dir.filePath("home");
    QDir().mkpath(home + "/QuillTray");
    // Cats lists the categories, and the entries of each stand in a section named Cat plus its
    // name, here CatWeb.
    testfiles::write(home + "/QuillTray/QuillTray.cfg",
                     "[Cats]\nCount=1\n1=Web\n[CatWeb]\nCount=1\n"
                     "1=https://example.org|||||||\n[QTForms]\nCount=1\n1=Bar\n");
    const Result r = runWithConfigHome(home, {"--print-menu"});
    QCOMPARE(r.exitCode, 0);
    const QJsonArray menu = QJsonDocument::fromJson(r.out).array();
    // Output that is no JSON array gives an empty list here, so this count has to pass before
    // menu[2] is used.
    QCOMPARE(menu.size(), 14);
    QCOMPARE(menu[2].toObject().value("caption").toString(), QStringLiteral("Web"));
    QCOMPARE(menu[2].toObject().value("items").toArray()[0].toObject().value("image").toInt(), 38);
    QVERIFY(QDir(home + "/Quill/QuillTrayAuto").exists()); // the scan folder is made as the tray makes it
}

void TestCommandLine::autostart()
{
    const QString home = m_dir.filePath("auto");
    const QString entry = home + "/autostart/org.example.QuillTray.desktop";
    // The entry earlier versions wrote: never left to start the program a second time.
    const QString oldEntry = home + "/autostart/quilltray.desktop";
    QDir().mkpath(home + "/autostart");
    testfiles::write(oldEntry, "[Desktop Entry]\nType=Application\nExec=quilltray\n");
    QCOMPARE(runWithConfigHome(home, {"--autostart", "on"}).exitCode, 0);
    QVERIFY(testfiles::read(entry).contains("Exec="));
    QVERIFY(testfiles::read(entry).contains("Icon=org.example.QuillTray\n"));
    QVERIFY(!QFile::exists(oldEntry));
    // Put back because switching on has just removed it; switching off has to remove it as well.
    testfiles::write(oldEntry, "[Desktop Entry]\nType=Application\nExec=quilltray\n");
    QCOMPARE(runWithConfigHome(home, {"--autostart", "off"}).exitCode, 0);
    QVERIFY(!QFile::exists(entry));
    QVERIFY(!QFile::exists(oldEntry));
    QCOMPARE(runWithConfigHome(home, {"--autostart", "maybe"}).exitCode, 2);
}

void TestCommandLine::printLauncher()
{
    const QString home = m_dir.filePath("launcher");
    QDir().mkpath(home + "/QuillTray");
    // Empty has no section CatEmpty, and still it appears in the tree.
    testfiles::write(home + "/QuillTray/QuillTray.cfg",
                     "[Cats]\nCount=2\n1=Web\n2=Empty\n[CatWeb]\nCount=1\n1=https://example.org|||||||\n");
    const Result r = runWithConfigHome(home, {"--print-launcher"});
    QCOMPARE(r.exitCode, 0);
    const QJsonArray tree = QJsonDocument::fromJson(r.out).array();
    QStringList top;
    for (const QJsonValue &node : tree)
        top << node.toObject().value("caption").toString();
    // Scanned Items stands first without being in the file, which puts Web at index 1 below.
    QCOMPARE(top, (QStringList{"Scanned Items", "Web", "Empty"}));
    QCOMPARE(tree[1].toObject().value("children").toArray()[0].toObject().value("line").toString(),
             QStringLiteral("https://example.org|||||||"));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
