// The tray program as a real process: the end of the session (SIGTERM,
// SIGHUP) runs the shut-down sequence as Exit does.
#include "support/testfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

class TestSessionEnd : public QObject {
    Q_OBJECT
private slots:
    void signalRunsTheShutDownSequence_data();
    void signalRunsTheShutDownSequence();
};

void TestSessionEnd::signalRunsTheShutDownSequence_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM (the session ends)") << int(SIGTERM);
    QTest::newRow("SIGHUP (the terminal goes)") << int(SIGHUP);
}

void TestSessionEnd::signalRunsTheShutDownSequence()
{
    QFETCH(int, signalNumber);
    const QString program = qEnvironmentVariable("QUILLTRAY_BIN");
    QVERIFY2(QFileInfo(program).isExecutable(), "QUILLTRAY_BIN names no program");
    QTemporaryDir dir;
    const QString cfg = dir.filePath(QStringLiteral("QuillTray.cfg"));
    testfiles::write(cfg,
                     QStringLiteral("[Options]\nLaunchOnSingle=1\n"
                                    "[QTStartUp]\nCount=1\n1=/bin/touch|%1|||||||\n"
                                    "[QTShutDown]\nCount=1\n1=/bin/touch|%2|||||||\n")
                         .arg(dir.filePath(QStringLiteral("started")), dir.filePath(QStringLiteral("ended")))
                         .toUtf8());
    const QString runtime = dir.filePath(QStringLiteral("run"));
    QVERIFY(QDir().mkpath(runtime));
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcess tray;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    // No bus: no real login manager or notification service takes part.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
               "unix:path=" + dir.filePath(QStringLiteral("nobus")));
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"),
               "unix:path=" + dir.filePath(QStringLiteral("nobus")));
    tray.setProcessEnvironment(env);
    tray.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tray.start(program, {QStringLiteral("--config"), cfg});
    QVERIFY(tray.waitForStarted());
    // The start-up list has run: the signals are handled by then.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(dir.filePath(QStringLiteral("started"))), 20000);
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("ended"))));

    ::kill(static_cast<pid_t>(tray.processId()), signalNumber);
    QVERIFY(tray.waitForFinished(20000));
    QCOMPARE(tray.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tray.exitCode(), 0);
    QTRY_VERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("ended"))));
    const QByteArray saved = testfiles::read(cfg);
    QVERIFY2(saved.contains("LastHour="), saved.constData());
    QVERIFY2(saved.contains("LaunchOnSingle=1"), saved.constData());
}

QTEST_GUILESS_MAIN(TestSessionEnd)
#include "tst_sessionend.moc"
