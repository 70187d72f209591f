/*
 * Drives the tray's start-up, hourly and shut-down sequences against a fake platform, a fixed
 * clock and a shell that only records. Shell and platform write to one call list, so a comparison
 * covers the order between windows and launches as well as the calls themselves. A typical test
 * writes a configuration, runs StartUp, clears the list and then triggers the sequence it is
 * about. Saved values are read back through a new store on the same file. StartUp has to come
 * before HourlyTick, because it supplies the last hour that was run.
 */
#include "core/app/traylifecycle.h"
#include "core/app/trayshell.h"
#include "core/common/apperror.h"
#include "core/config/inistore.h"
#include "core/launch/dispatch.h"
#include "platform/fake/fakeplatform.h"
#include "support/testfiles.h"
#include "support/testscripthost.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Records what the sequences ask of the tray's windows, in one list with the
// platform's actions.
class RecordingShell final : public TrayShell {
public:
    // Keeps a reference to the caller's list, which must outlive the shell; a copy would lose the
    // order relative to the platform's own calls.
    explicit RecordingShell(QStringList &calls) : m_calls(calls) {}
    void setToolTip(const QString &text) override { m_calls << "tooltip\t" + text; }
    void showBalloon(const QString &title, const QString &message) override
    {
        m_calls << "balloon\t" + title + "\t" + message;
    }
    void rebuildMenu() override { m_calls << QStringLiteral("menu"); }
    void runScript(const QString &file) override
    {
        m_calls << "run-script\t" + file;
        // The hook is empty in most tests, and calling an empty std::function throws.
        if (duringScript)
            duringScript();
    }
    // What happens while a script runs (it processes events: timers, clicks).
    std::function<void()> duringScript;
    void openLauncherForm(const QString &name) override { m_calls << "open-form\t" + name; }
    bool openAutoForm(const QString &name, int top, int left) override
    {
        m_calls << QStringLiteral("auto-form\t%1\t%2\t%3").arg(name).arg(top).arg(left);
        // The call is recorded before the throw, so a failed attempt still shows in the list.
        if (name == u"Broken")
            throw AppError(QStringLiteral("cannot build"));
        return name != u"Empty"; // a form without buttons shows no window
    }
    void createConfigDialog() override { m_calls << QStringLiteral("config-dialog"); }

private:
    QStringList &m_calls;
};

// The tray's sequences on a fake platform at a fixed moment (9:05).
struct Tray {
    FakePlatform platform;
    FixedClock clock;
    RecordingShell shell{platform.calls};
    TrayLifecycle lifecycle{platform, clock, shell};
};

} // namespace

class TestTrayLifecycle : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // The part below "config" is what StartUp derives from the "appdata" folder when it gets no
    // path, so firstStart can compare against it.
    QString cfg() const { return m_dir.filePath("config/QuillTray/QuillTray.cfg"); }
    // Takes a copy because replace() changes the string in place. The temporary folder's name
    // differs on each run, so configurations and expected calls both write it as $T.
    QString expand(QString text) const { return text.replace(QLatin1String("$T"), m_dir.path()); }
    void writeConfig(const QString &text)
    {
        // The folder has to be made again for each configuration, since init() removes the whole
        // tree.
        QDir().mkpath(m_dir.filePath("config/QuillTray"));
        testfiles::write(cfg(), expand(text).toUtf8());
    }

private slots:
    void init();
    void firstStart();
    void notificationsOff();
    void autoForms();
    void balloonsTellOnlyWhatHappened_data();
    void balloonsTellOnlyWhatHappened();
    void startUpListAndArgument();
    void errorStopsStartUp();
    void hourlyRunsWhenTheHourChanges();
    void sameHourAfterRestart();
    void hourlyErrorKeepsLastHour();
    void shutDown();
    void shutDownErrorStillSaves();
    void hourlyBeforeStartUpDoesNothing();
    void unreadableLinesAreKeptOnceAndSaid();
    void hourlyAndALaunchInsideARunningScript();
};

// Qt Test runs this before each test function and each data row. Removing the folder clears saved
// hours and .bak files, which would otherwise change the outcome of the next row.
void TestTrayLifecycle::init()
{
    QDir(m_dir.filePath("config")).removeRecursively();
    // Lines whose file is missing launch nothing, so the program has to exist on disk; it is never
    // really started.
    testfiles::write(m_dir.filePath("prog.exe"), "MZ");
}

void TestTrayLifecycle::firstStart()
{
    Tray t;
    auto &[platform, clock, shell, tray] = t;
    // The empty path given to StartUp below makes it look here for the configuration.
    platform.userFolders.insert(QStringLiteral("appdata"), m_dir.filePath("config"));
    tray.StartUp(QString(), {});
    QCOMPARE(tray.ConfigFilePath, cfg());
    QVERIFY(QDir(m_dir.filePath("config/QuillTray")).exists());
    QCOMPARE(
        platform.calls,
        (QStringList{
            "tooltip\tRight Click to show menu.\nLeft Click for launcher.\nMiddle Click for configuration "
            "and options.",
            "menu", "config-dialog"}));
    // No hour is stored yet. As -1 equals no hour of the day, the first tick counts as a new hour
    // whatever the time is.
    QCOMPARE(tray.LastHour, -1);
    QCOMPARE(tray.LaunchOnSingle, false);
    platform.calls.clear();
    tray.HourlyTick(); // at 9 o'clock: nothing to run, nothing said
    QVERIFY(platform.calls.isEmpty());
    // The tick saves the hour even with an empty hourly list, and the file it creates holds
    // nothing but that value.
    QCOMPARE(testfiles::read(cfg()), QByteArray("[LauncherOptions]\r\nLastHour=9\r\n\r\n"));
}

void TestTrayLifecycle::notificationsOff()
{
    writeConfig("[Options]\nQTNotifications=0\nLaunchOnSingle=1\n[QTStartUp]\nCount=1\n1=$T/prog.exe|-x|P\n");
    Tray t;
    auto &[platform, clock, shell, tray] = t;
    tray.StartUp(cfg(), {});
    // Notifications off silences the balloon but not the launch itself, which is checked next.
    QVERIFY(platform.calls.filter(QStringLiteral("balloon")).isEmpty());
    QVERIFY(platform.calls.contains(expand("run-program\t$T/prog.exe\t-x")));
    QVERIFY(tray.LaunchOnSingle);
}

void TestTrayLifecycle::autoForms()
{
    // "bar" finds the form "Bar" despite its case, and its position comes from [Form_bar].
    // "Unknown" is in no form list and the fifth name is blank, so neither is opened.
    writeConfig(
        "[QTForms]\nCount=3\n1=Bar\n2=Broken\n3=Tools\n[QTAutoForms]\nCount=5\n1=bar\n2=Broken\n3=Unknown\n"
        "4=Tools\n5= \n[Form_bar]\nTop=40\nLeft=50\n");
    Tray t;
    auto &[platform, clock, shell, tray] = t;
    tray.StartUp(cfg(), {});
    // Broken throws, yet Tools is still opened after it: one failing form does not end the loop.
    // Forms without a stored position get 0 and 0.
    QCOMPARE(platform.calls.filter(QStringLiteral("auto-form")),
             (QStringList{"auto-form\tbar\t40\t50", "auto-form\tBroken\t0\t0", "auto-form\tTools\t0\t0"}));
    QVERIFY(platform.calls.contains(QStringLiteral("balloon\tquillTray\tOpened Start-Up Launcher Forms!")));
}

void TestTrayLifecycle::balloonsTellOnlyWhatHappened_data()
{
    QTest::addColumn<QString>("config");
    QTest::addColumn<QStringList>("balloons"); // start-up, then the hourly tick, then shut-down

    // The three places take the lines below each heading, so a row can fill start-up, hourly and
    // shut-down separately.
    const QString lists = QStringLiteral("[QTStartUp]\n%1[LauncherHourly]\n%2[QTShutDown]\n%3");
    QTest::newRow("empty lists, no forms: silent") << lists.arg("", "", "") << QStringList();
    QTest::newRow("dividers and missing files launch nothing")
        << lists.arg("Count=2\n1=-\n2=/nowhere/x.exe|||\n", "Count=1\n1=/nowhere/y||H\n", "Count=1\n1=-\n")
        << QStringList();
    // The start-up list has two entries but only one existing file, so it reports 1. The shut-down
    // list has three entries, one of them a divider, and reports 2.
    QTest::newRow("launches counted, not entries")
        << lists.arg("Count=2\n1=$T/prog.exe|||\n2=/nowhere/x.exe|||\n", "Count=1\n1=$T/prog.exe||H\n",
                     "Count=3\n1=$T/prog.exe|||\n2=-\n3=$T/prog.exe|||\n")
        << QStringList{"Run (1) Start-Up Launches!", "Hourly Run (1) Launches!",
                       "Run (2) Shut-Down Launches!"};
    // Empty returns false and Broken throws, so no window appeared and nothing may be announced.
    QTest::newRow("only forms that showed a window")
        << "[QTForms]\nCount=2\n1=Empty\n2=Broken\n[QTAutoForms]\nCount=2\n1=Empty\n2=Broken\n"
        << QStringList();
    QTest::newRow("a form opened")
        << "[QTForms]\nCount=2\n1=Empty\n2=Bar\n[QTAutoForms]\nCount=2\n1=Empty\n2=Bar\n"
        << QStringList{"Opened Start-Up Launcher Forms!"};
}

void TestTrayLifecycle::balloonsTellOnlyWhatHappened()
{
    QFETCH(QString, config);
    QFETCH(QStringList, balloons);
    writeConfig(config);
    Tray t;
    auto &[platform, clock, shell, tray] = t;
    tray.StartUp(cfg(), {});
    // These configurations store no last hour, so this tick always finds a new hour and runs the
    // hourly list.
    tray.HourlyTick();
    tray.ShutDown();
    QStringList shown = platform.calls.filter(QStringLiteral("balloon\t"));
    // Cuts the common start off each balloon, leaving the message alone for the comparison.
    shown.replaceInStrings(QStringLiteral("balloon\tquillTray\t"), QString());
    QCOMPARE(shown, balloons);
}

void TestTrayLifecycle::startUpListAndArgument()
{
    writeConfig(
        "[Options]\nEnableStartUp=1\nEnableAutoForms=0\n[QTStartUp]\nCount=2\n1=$T/prog.exe|-a|P\n2=-\n");
    Tray t;
    auto &[platform, clock, shell, tray] = t;
    // Two scripts are passed and only the first is run. mid(1) leaves out the tooltip; the rest
    // fixes the order of list, balloon, menu, script and dialog, with the program's folder entered
    // before the program starts.
    tray.StartUp(cfg(), {QStringLiteral("/s/first.qtx"), QStringLiteral("/s/second.qtx")});
    QCOMPARE(platform.calls.mid(1), (QStringList{expand("chdir\t$T/"), expand("run-program\t$T/prog.exe\t-a"),
                                                 "balloon\tquillTray\tRun (1) Start-Up Launches!", "menu",
                                                 "run-script\t/s/first.qtx", "config-dialog"}));
}

void TestTrayLifecycle::errorStopsStartUp()
{
    writeConfig(
        "[QTStartUp]\nCount=2\n1=$T/prog.exe|-a|P\n2=$T/prog.exe|-b|P\n[LauncherOptions]\nLastHour=3\n");
    Tray t;
    auto &[platform, clock, shell, tray] = t;
    // Makes the platform's program start fail with this error code.
    platform.startError = 8;
    QVERIFY_THROWS_EXCEPTION(AppError, tray.StartUp(cfg(), {QStringLiteral("/s/a.qtx")}));
    // The failed attempt is recorded, and the second entry of the list is not tried after it.
    QCOMPARE(platform.calls.filter(QStringLiteral("run-program")).size(), 1);
    QVERIFY(!platform.calls.contains(QStringLiteral("menu")));
    QCOMPARE(tray.LastHour, 3); // read all the same: the hourly check needs it
}

void TestTrayLifecycle::hourlyRunsWhenTheHourChanges()
{
    // The stored hour is 8 and the clock stands at 9:05, so the first tick is due.
    writeConfig("[LauncherHourly]\nCount=1\n1=$T/prog.exe|-h|H\n[LauncherOptions]\nLastHour=8\n");
    Tray t;
    auto &[platform, clock, shell, tray] = t;
    tray.StartUp(cfg(), {});
    platform.calls.clear();
    tray.HourlyTick();
    QCOMPARE(platform.calls, (QStringList{expand("chdir\t$T/"), expand("run-program\t$T/prog.exe\t-h"),
                                          "balloon\tquillTray\tHourly Run (1) Launches!"}));
    platform.calls.clear();
    // 9:05 becomes 9:15, still hour 9, so the second tick does nothing.
    clock.moment = clock.moment.addSecs(600); // still nine o'clock
    tray.HourlyTick();
    QVERIFY(platform.calls.isEmpty());
    // 9:15 becomes 10:15 on the next day, and 10 differs from the saved 9.
    clock.moment = clock.moment.addDays(1).addSecs(3600); // another day, ten o'clock
    tray.HourlyTick();
    // The same three calls as in the first run: folder, program and balloon.
    QCOMPARE(platform.calls.size(), 3);
    QCOMPARE(TIniStore(cfg()).ReadInteger(u"LauncherOptions", u"LastHour", -1), 10);
}

// The stored hour equals the clock's, so a restart within the hour must not launch the list a
// second time.
void TestTrayLifecycle::sameHourAfterRestart()
{
    writeConfig("[LauncherHourly]\nCount=1\n1=$T/prog.exe|-h|H\n[LauncherOptions]\nLastHour=9\n");
    Tray t;
    auto &[platform, clock, shell, tray] = t;
    tray.StartUp(cfg(), {});
    platform.calls.clear();
    tray.HourlyTick();
    QVERIFY(platform.calls.isEmpty());
}

void TestTrayLifecycle::hourlyErrorKeepsLastHour()
{
    writeConfig("[LauncherHourly]\nCount=1\n1=$T/prog.exe|-h|H\n");
    Tray t;
    auto &[platform, clock, shell, tray] = t;
    tray.StartUp(cfg(), {});
    platform.startError = 2;
    QVERIFY_THROWS_EXCEPTION(AppError, tray.HourlyTick());
    // The hour is saved although the launch failed, so a broken entry is not started again on each
    // tick of that hour.
    QCOMPARE(TIniStore(cfg()).ReadInteger(u"LauncherOptions", u"LastHour", -1), 9);
    platform.calls.clear();
    // The start error is still set, so a retry would both record a call and throw.
    tray.HourlyTick(); // not retried within the hour
    QVERIFY(platform.calls.isEmpty());
}

void TestTrayLifecycle::shutDown()
{
    writeConfig("[QTShutDown]\nCount=1\n1=$T/prog.exe|-s|S\n");
    Tray t;
    auto &[platform, clock, shell, tray] = t;
    tray.StartUp(cfg(), {});
    // Both values are changed after StartUp, so finding them in the file proves that ShutDown
    // writes the current members and not what was read.
    tray.LaunchOnSingle = true;
    tray.LastHour = 7;
    platform.calls.clear();
    tray.ShutDown();
    QCOMPARE(platform.calls, (QStringList{expand("chdir\t$T/"), expand("run-program\t$T/prog.exe\t-s"),
                                          "balloon\tquillTray\tRun (1) Shut-Down Launches!"}));
    TIniStore store(cfg());
    QCOMPARE(store.ReadBool(u"Options", u"LaunchOnSingle", false), true);
    QCOMPARE(store.ReadInteger(u"LauncherOptions", u"LastHour", -1), 7);
}

void TestTrayLifecycle::shutDownErrorStillSaves()
{
    writeConfig("[QTShutDown]\nCount=1\n1=$T/prog.exe|-s|S\n[Options]\nEnableShutdown=1\n");
    Tray t;
    auto &[platform, clock, shell, tray] = t;
    tray.StartUp(cfg(), {});
    tray.LastHour = 5;
    platform.startError = 2;
    // The error from the list reaches the caller, but only after the options were saved; otherwise
    // the hour 5 would be lost.
    QVERIFY_THROWS_EXCEPTION(AppError, tray.ShutDown());
    QCOMPARE(TIniStore(cfg()).ReadInteger(u"LauncherOptions", u"LastHour", -1), 5);
}

void TestTrayLifecycle::hourlyBeforeStartUpDoesNothing()
{
    writeConfig("[LauncherHourly]\nCount=1\n1=$T/prog.exe|-h|H\n[LauncherOptions]\nLastHour=9\n");
    Tray t;
    auto &[platform, clock, shell, tray] = t;
    // With the path set, only the missing StartUp can hold the tick back. If it went by an unread
    // last hour, it would run the nine o'clock list again.
    tray.ConfigFilePath = cfg();
    tray.HourlyTick(); // the hour already run is not known yet
    QVERIFY(platform.calls.isEmpty());
    tray.StartUp(cfg(), {});
    platform.calls.clear();
    tray.HourlyTick(); // nine o'clock was run before the restart
    QVERIFY(platform.calls.isEmpty());
}

void TestTrayLifecycle::unreadableLinesAreKeptOnceAndSaid()
{
    // The first line belongs to no section, so a rewrite of the file cannot carry it over. The
    // stored hour 3 differs from the clock's 9, which makes the tick save.
    writeConfig("garbage before any section\n[LauncherOptions]\nLastHour=3\n");
    Tray t;
    auto &[platform, clock, shell, tray] = t;
    tray.NotificationsEnabled = false;
    tray.StartUp(cfg(), {});
    platform.calls.clear();
    tray.HourlyTick();
    QCOMPARE(platform.calls.filter(QStringLiteral(".bak")).size(), 1);
    // The line lost from the configuration is still in the copy beside it.
    QVERIFY(testfiles::read(cfg() + ".bak").startsWith("garbage before any section"));
    platform.calls.clear();
    tray.ShutDown(); // the second save has nothing left to drop
    QVERIFY(platform.calls.filter(QStringLiteral(".bak")).isEmpty());
}

void TestTrayLifecycle::hourlyAndALaunchInsideARunningScript()
{
    // The shut-down list runs a script; while it runs, the hour changes and
    // the user launches an entry. Every write survives: the options saved at
    // shut-down and the hour the hourly run saved inside the script.
    testfiles::write(m_dir.filePath("s.qtx"), "@DEBUG(x)\n");
    writeConfig("[Options]\nEnableShutdown=1\nQTNotifications=0\n[QTShutDown]\nCount=1\n1=$T/s.qtx|||\n"
                "[LauncherHourly]\nCount=1\n1=$T/prog.exe|-h|H\n[LauncherOptions]\nLastHour=9\n");
    Tray t;
    auto &[platform, clock, shell, tray] = t;
    tray.StartUp(cfg(), {});
    // Set in memory only; it reaches the file when ShutDown saves.
    tray.LaunchOnSingle = true;
    int inside = 0;
    // Runs in the middle of ShutDown, at the point where a real script would let timers and clicks
    // through.
    shell.duringScript = [&] {
        ++inside;
        // 9:05 becomes 10:05, while the stored hour is 9, so the nested tick is due.
        clock.moment = clock.moment.addSecs(3600); // ten o'clock
        tray.HourlyTick();
        dispatchLaunchLine(launchrules::TrayEntry, expand("$T/prog.exe|-m|M"), platform, tray);
    };
    platform.calls.clear();
    QCOMPARE(tray.ShutDown(), QString());
    // Shows that the hook ran, and that the nested launches did not start the script again.
    QCOMPARE(inside, 1);
    QCOMPARE(platform.calls.filter(QStringLiteral("run-program")),
             (QStringList{expand("run-program\t$T/prog.exe\t-h"), expand("run-program\t$T/prog.exe\t-m")}));
    TIniStore store(cfg());
    // A shut-down that wrote back the hour it knew at its start would put 9 here.
    QCOMPARE(store.ReadInteger(u"LauncherOptions", u"LastHour", -1), 10);
    QCOMPARE(store.ReadBool(u"Options", u"LaunchOnSingle", false), true);
}

QTEST_GUILESS_MAIN(TestTrayLifecycle)
#include "tst_traylifecycle.moc"
