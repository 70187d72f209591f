// The tray program as a real process: the end of the session (SIGTERM,
// SIGHUP) runs the shut-down sequence as Exit does, whatever window is open.
#include "support/testfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

// The tray started on its own folders, with no bus: no real login manager
// or notification service takes part.
struct TrayProcess {
    QTemporaryDir dir;
    QProcess process;
    QString file(const QString &name) const { return dir.filePath(name); }
    QString runtime() const { return file(QStringLiteral("run")); }

    void start(const QStringList &arguments)
    {
        QDir().mkpath(runtime());
        QFile::setPermissions(runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), file(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), file(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_DATA_DIRS"), file(QStringLiteral("data")));
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), "unix:path=" + file(QStringLiteral("nobus")));
        env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), "unix:path=" + file(QStringLiteral("nobus")));
        process.setProcessEnvironment(env);
        process.start(qEnvironmentVariable("QUILLTRAY_BIN"), arguments);
    }

    // Signals are taken from the moment the instance's lock exists.
    bool takesSignals() const { return !QDir(runtime()).entryList(QDir::Files | QDir::System).isEmpty(); }
};

} // namespace

class TestSessionEnd : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void signalRunsTheShutDownSequence_data();
    void signalRunsTheShutDownSequence();
    void signalWhileTheFirstStartAsks();
    void signalEndsAScriptWaitingInADialog();
};

void TestSessionEnd::initTestCase()
{
    QVERIFY2(QFileInfo(qEnvironmentVariable("QUILLTRAY_BIN")).isExecutable(),
             "QUILLTRAY_BIN names no program");
}

void TestSessionEnd::signalRunsTheShutDownSequence_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM (the session ends)") << int(SIGTERM);
    QTest::newRow("SIGHUP (the terminal goes)") << int(SIGHUP);
}

void TestSessionEnd::signalRunsTheShutDownSequence()
{
    QFETCH(int, signalNumber);
    TrayProcess tray;
    const QString cfg = tray.file(QStringLiteral("QuillTray.cfg"));
    testfiles::write(cfg, QStringLiteral("[Options]\nLaunchOnSingle=1\n"
                                         "[QTStartUp]\nCount=1\n1=/bin/touch|%1|||||||\n"
                                         "[QTShutDown]\nCount=1\n1=/bin/touch|%2|||||||\n")
                              .arg(tray.file(QStringLiteral("started")), tray.file(QStringLiteral("ended")))
                              .toUtf8());
    tray.process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tray.start({QStringLiteral("--config"), cfg});
    QVERIFY(tray.process.waitForStarted());
    // The start-up list has run: the signals are handled by then.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(tray.file(QStringLiteral("started"))), 20000);
    QVERIFY(!QFileInfo::exists(tray.file(QStringLiteral("ended"))));

    ::kill(static_cast<pid_t>(tray.process.processId()), signalNumber);
    QVERIFY(tray.process.waitForFinished(20000));
    QCOMPARE(tray.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tray.process.exitCode(), 0);
    QTRY_VERIFY(QFileInfo::exists(tray.file(QStringLiteral("ended"))));
    const QByteArray saved = testfiles::read(cfg);
    QVERIFY2(saved.contains("LastHour="), saved.constData());
    QVERIFY2(saved.contains("LaunchOnSingle=1"), saved.constData());
}

void TestSessionEnd::signalWhileTheFirstStartAsks()
{
    // A fresh machine: no configuration, one installed application, so the
    // first start asks whether to make a menu, and nobody answers.
    TrayProcess tray;
    QVERIFY(QDir().mkpath(tray.file(QStringLiteral("data/applications"))));
    testfiles::write(tray.file(QStringLiteral("data/applications/editor.desktop")),
                     "[Desktop Entry]\nType=Application\nName=Editor\nExec=/bin/true\nCategories=Utility;\n");
    tray.start({});
    QVERIFY(tray.process.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(tray.takesSignals(), 20000);

    ::kill(static_cast<pid_t>(tray.process.processId()), SIGTERM);
    QVERIFY(tray.process.waitForFinished(20000));
    QCOMPARE(tray.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tray.process.exitCode(), 0);
    // Answered as No before start-up settled anything: no folder was made,
    // nothing was written, and nothing said it could not be.
    const QString errors = QString::fromLocal8Bit(tray.process.readAllStandardError());
    QVERIFY2(!QFileInfo::exists(tray.file(QStringLiteral("config"))), qPrintable(errors));
    QVERIFY2(!errors.contains(QStringLiteral("quilltray:")) && !errors.contains(QStringLiteral("mkpath")),
             qPrintable(errors));
}

void TestSessionEnd::signalEndsAScriptWaitingInADialog()
{
    // The start-up list runs a script that stops in a message box. The end
    // of the session closes the box, ends the script there (its next
    // command never runs) and runs the shut-down sequence once.
    TrayProcess tray;
    const QString cfg = tray.file(QStringLiteral("QuillTray.cfg"));
    const QString script = tray.file(QStringLiteral("ask.qtx"));
    testfiles::write(script, QStringLiteral("@SHELL.WAIT(/bin/touch, %1)\n@DIALOG(Nobody answers this)\n"
                                            "@SHELL.WAIT(/bin/touch, %2)\n")
                                 .arg(tray.file(QStringLiteral("before")), tray.file(QStringLiteral("after")))
                                 .toUtf8());
    testfiles::write(cfg, QStringLiteral("[QTStartUp]\nCount=1\n1=%1|||||||\n"
                                         "[QTShutDown]\nCount=1\n1=/bin/touch|%2|||||||\n")
                              .arg(script, tray.file(QStringLiteral("ended")))
                              .toUtf8());
    tray.start({QStringLiteral("--config"), cfg});
    QVERIFY(tray.process.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(tray.file(QStringLiteral("before"))), 20000);
    QTest::qWait(300); // the box opens

    ::kill(static_cast<pid_t>(tray.process.processId()), SIGTERM);
    QVERIFY(tray.process.waitForFinished(20000));
    QCOMPARE(tray.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tray.process.exitCode(), 0);
    QTRY_VERIFY(QFileInfo::exists(tray.file(QStringLiteral("ended"))));
    QVERIFY(!QFileInfo::exists(tray.file(QStringLiteral("after"))));
    QVERIFY(testfiles::read(cfg).contains("LastHour="));
}

QTEST_GUILESS_MAIN(TestSessionEnd)
#include "tst_sessionend.moc"
