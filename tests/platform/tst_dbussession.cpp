#include "platform/linux/session/dbussession.h"
#include "support/privatebus.h"

#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QTest>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

// The part of logind the tray uses: Inhibit hands out the write end of a
// pipe, so the test sees the lock released when the read end reaches its end.
class FakeLogind final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    ~FakeLogind() override
    {
        if (readEnd >= 0)
            ::close(readEnd);
    }
    QStringList requests;
    int readEnd = -1;

    // Whether a lock handed out is still held by someone.
    bool lockHeld() const
    {
        pollfd p{readEnd, POLLIN, 0};
        if (::poll(&p, 1, 0) == 0)
            return true;
        char byte;
        return ::read(readEnd, &byte, 1) != 0;
    }

public slots:
    QDBusUnixFileDescriptor Inhibit(const QString &what, const QString &who, const QString &why,
                                    const QString &mode)
    {
        requests << QStringList{what, who, why, mode}.join(u'|');
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return {};
        readEnd = ends[0];
        QDBusUnixFileDescriptor lock(ends[1]); // a copy travels; this one closes
        ::close(ends[1]);
        return lock;
    }
};

class FakeNotifications final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    QStringList shown;

public slots:
    uint Notify(const QString &appName, uint replacesId, const QString &appIcon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int expireTimeout)
    {
        shown << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
                     .arg(appName)
                     .arg(replacesId)
                     .arg(appIcon, summary, body, actions.join(u','),
                          hints.value(QStringLiteral("desktop-entry")).toString())
                     .arg(expireTimeout);
        return 7;
    }
};

} // namespace

class TestDBusSession : public QObject {
    Q_OBJECT
private slots:
    void shutdownLockHeldUntilReleased();
    void lockReleasedWhileAskedForIsDropped();
    void noLoginManagerNoLock();
    void loginManagerSignals();
    void notificationsGoToTheService();
    void noServiceFallsBack();
};

namespace {
// A private bus with the fake services that `serve` names on it.
struct Session {
    PrivateBus bus;
    QDBusConnection services = bus.connect(QStringLiteral("services"));
    QDBusConnection tray = bus.connect(QStringLiteral("tray"));
    FakeLogind logind;
    FakeNotifications notifications;

    bool serveLogind()
    {
        return services.registerService(QStringLiteral("org.freedesktop.login1")) &&
               services.registerObject(QStringLiteral("/org/freedesktop/login1"), &logind,
                                       QDBusConnection::ExportAllSlots);
    }
    bool serveNotifications()
    {
        return services.registerService(QStringLiteral("org.freedesktop.Notifications")) &&
               services.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &notifications,
                                       QDBusConnection::ExportAllSlots);
    }
    void emitLogin(const char *name, bool value)
    {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                                         QStringLiteral("org.freedesktop.login1.Manager"),
                                                         QString::fromLatin1(name));
        signal << value;
        services.send(signal);
    }
};
} // namespace

void TestDBusSession::shutdownLockHeldUntilReleased()
{
    Session s;
    QVERIFY2(s.tray.isConnected(), "dbus-daemon did not start");
    QVERIFY(s.serveLogind());
    DBusDesktopSession session(s.tray, s.tray);
    session.holdShutdown(QStringLiteral("the list runs"));
    session.holdShutdown(QStringLiteral("the list runs")); // one lock, not two
    QTRY_VERIFY(session.holdsShutdown());
    QCOMPARE(s.logind.requests, QStringList{"shutdown|quillTray|the list runs|delay"});
    QVERIFY(s.logind.lockHeld());
    session.releaseShutdown();
    QVERIFY(!session.holdsShutdown());
    QVERIFY(!s.logind.lockHeld());
}

void TestDBusSession::lockReleasedWhileAskedForIsDropped()
{
    Session s;
    QVERIFY2(s.tray.isConnected(), "dbus-daemon did not start");
    QVERIFY(s.serveLogind());
    DBusDesktopSession session(s.tray, s.tray);
    session.holdShutdown(QStringLiteral("the list runs"));
    session.releaseShutdown();
    QTRY_COMPARE(s.logind.requests.size(), 1);
    QTRY_VERIFY(!s.logind.lockHeld());
    QVERIFY(!session.holdsShutdown());
}

void TestDBusSession::noLoginManagerNoLock()
{
    Session s;
    QVERIFY2(s.tray.isConnected(), "dbus-daemon did not start");
    DBusDesktopSession session(s.tray, s.tray);
    session.holdShutdown(QStringLiteral("the list runs"));
    QTest::qWait(200);
    QVERIFY(!session.holdsShutdown());
    // Without any bus at all, nothing is asked.
    DBusDesktopSession busless(QDBusConnection(QStringLiteral("none")),
                               QDBusConnection(QStringLiteral("none")));
    busless.holdShutdown(QStringLiteral("the list runs"));
    QVERIFY(!busless.holdsShutdown());
}

void TestDBusSession::loginManagerSignals()
{
    Session s;
    QVERIFY2(s.tray.isConnected(), "dbus-daemon did not start");
    QVERIFY(s.serveLogind());
    DBusDesktopSession session(s.tray, s.tray);
    QStringList seen;
    session.shutdownStarting = [&] { seen << QStringLiteral("shutdown"); };
    session.resumed = [&] { seen << QStringLiteral("resumed"); };
    // Going to sleep and a cancelled shut-down call for nothing.
    s.emitLogin("PrepareForSleep", true);
    s.emitLogin("PrepareForShutdown", false);
    s.emitLogin("PrepareForSleep", false);
    s.emitLogin("PrepareForShutdown", true);
    QTRY_COMPARE(seen, (QStringList{"resumed", "shutdown"}));
}

void TestDBusSession::notificationsGoToTheService()
{
    Session s;
    QVERIFY2(s.tray.isConnected(), "dbus-daemon did not start");
    QVERIFY(s.serveNotifications());
    DBusDesktopSession session(s.tray, s.tray);
    bool fellBack = false;
    session.notify(QStringLiteral("quillTray"), QStringLiteral("Run (2) Start-Up Launches!"),
                   [&] { fellBack = true; });
    // The program's icon and desktop entry; -1: the service's own timeout.
    QTRY_COMPARE(s.notifications.shown,
                 QStringList{"quillTray|0|quilltray|quillTray|Run (2) Start-Up Launches!||quilltray|-1"});
    QTest::qWait(50);
    QVERIFY(!fellBack);
}

void TestDBusSession::noServiceFallsBack()
{
    Session s;
    QVERIFY2(s.tray.isConnected(), "dbus-daemon did not start");
    DBusDesktopSession session(s.tray, s.tray);
    int fellBack = 0;
    session.notify(QStringLiteral("quillTray"), QStringLiteral("text"), [&] { ++fellBack; });
    QTRY_COMPARE(fellBack, 1);
    DBusDesktopSession busless(QDBusConnection(QStringLiteral("none")),
                               QDBusConnection(QStringLiteral("none")));
    busless.notify(QStringLiteral("quillTray"), QStringLiteral("text"), [&] { ++fellBack; });
    QCOMPARE(fellBack, 2);
}

QTEST_GUILESS_MAIN(TestDBusSession)
#include "tst_dbussession.moc"
