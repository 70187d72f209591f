/*
 * Runs DBusDesktopSession against fake login manager, notification and portal services on a
 * private bus. A Session owns that bus with two connections: the fakes register on one and the
 * object under test uses the other, so calls and signals pass through the daemon. A test first
 * serves the fakes it needs, then drives the object and compares what the fakes recorded. Replies
 * arrive through the event loop, so outcomes are awaited with QTRY macros, and a short wait comes
 * before checking that nothing more happened.
 */
#include "platform/linux/session/dbussession.h"
#include "support/privatebus.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QDBusVirtualObject>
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
    // The fake owns the read end, and -1 means Inhibit has made no pipe yet.
    ~FakeLogind() override
    {
        if (readEnd >= 0)
            ::close(readEnd);
    }
    // One line per Inhibit call, its four arguments joined by a bar.
    QStringList requests;
    int readEnd = -1;

    // Whether a lock handed out is still held by someone.
    bool lockHeld() const
    {
        // With a timeout of zero, poll returns 0 while a write end is open and nothing was
        // written, which means held. Once the last write end closes, poll reports the hang-up and
        // read returns 0, which means released. A negative descriptor is ignored by poll, so
        // before the first Inhibit this also answers true; check the requests first.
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
        // Close-on-exec keeps child processes from inheriting the write end, which would hold the
        // pipe open after the lock is gone.
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return {};
        readEnd = ends[0];
        // The constructor duplicates the descriptor, so the original has to be closed by hand.
        // Left open, it would keep the read end from ever reaching its end, and lockHeld would
        // stay true.
        QDBusUnixFileDescriptor lock(ends[1]); // a copy travels; this one closes
        ::close(ends[1]);
        return lock;
    }
};

// Records each Notify call as one line of eight fields, so a test compares the whole call at once.
class FakeNotifications final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    QStringList shown;

public slots:
    uint Notify(const QString &appName, uint replacesId, const QString &appIcon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int expireTimeout)
    {
        // Each arg call fills the lowest markers left: the name takes %1, the replaced id %2, the
        // five strings %3 to %7 and the timeout %8. Of the hints, only the desktop entry is
        // recorded.
        shown << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
                     .arg(appName)
                     .arg(replacesId)
                     .arg(appIcon, summary, body, actions.join(u','),
                          hints.value(QStringLiteral("desktop-entry")).toString())
                     .arg(expireTimeout);
        return 7;
    }
};

// The global-shortcuts portal: each call answers with a request object and,
// on it, a Response signal, as xdg-desktop-portal does.
class FakePortal final : public QDBusVirtualObject {
public:
    // Calls in the order they arrived, fields separated by tabs. BindShortcuts adds one line per
    // shortcut, not one per call.
    QStringList calls;
    uint bindAnswer = 0; // 0 bound; 1 the user said no
    bool refuseRegistry = false;

    QString introspect(const QString &) const override { return {}; }
    // Register and Close get an empty reply. CreateSession and BindShortcuts share the code below:
    // the reply names a request object, and the outcome follows in a signal from it. Returning
    // true means the message was answered; false makes QtDBus send the caller an error.
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        if (message.member() == u"Register") {
            // Recorded before the refusal, so a refused registration still counts as a call.
            calls << "register\t" + message.arguments().value(0).toString();
            if (refuseRegistry)
                return false; // a portal older than the registry
            connection.send(message.createReply());
            return true;
        }
        // Handled before the options are read, because a Close without arguments would leave
        // args.last() nothing to return. The path tells which session was closed.
        if (message.member() == u"Close") {
            calls << "close\t" + message.path();
            connection.send(message.createReply());
            return true;
        }
        const QList<QVariant> args = message.arguments();
        const QVariantMap options = qdbus_cast<QVariantMap>(args.last());
        // The caller's unique name becomes a path element: ":1.5" loses its colon and turns into
        // "1_5". With the token "t", the request path ends in "request/1_5/t". The caller can work
        // out the same path in advance and listen there before it calls.
        QString sender = message.service().mid(1);
        sender.replace(u'.', u'_');
        const QString token = options.value(QStringLiteral("handle_token")).toString();
        const QString request = "/org/freedesktop/portal/desktop/request/" + sender + u'/' + token;
        QVariantMap results;
        uint answer = 0;
        if (message.member() == u"CreateSession") {
            // Built from the caller's own token like the request path, and kept so that tests can
            // compare it and emit signals for it.
            session = "/org/freedesktop/portal/desktop/session/" + sender + u'/' +
                      options.value(QStringLiteral("session_handle_token")).toString();
            results.insert(QStringLiteral("session_handle"), session);
            calls << QStringLiteral("create-session");
        } else if (message.member() == u"BindShortcuts") {
            // The list of id and property map pairs arrives undecoded. The begin and end calls
            // must mirror its layout, an array of structures, or the extraction fails.
            const QDBusArgument shortcuts = args[1].value<QDBusArgument>();
            shortcuts.beginArray();
            while (!shortcuts.atEnd()) {
                QString id;
                QVariantMap properties;
                shortcuts.beginStructure();
                shortcuts >> id >> properties;
                shortcuts.endStructure();
                calls << QStringLiteral("bind\t%1\t%2\t%3")
                             .arg(args[0].value<QDBusObjectPath>().path(), id,
                                  properties.value(QStringLiteral("preferred_trigger")).toString());
            }
            shortcuts.endArray();
            // Only the binding can be turned down; creating a session leaves the answer at 0.
            answer = bindAnswer;
        } else {
            return false;
        }
        // The reply goes out before the signal, and the bus keeps the order of messages from one
        // sender, so the caller learns the request path first.
        connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(request))));
        QDBusMessage response = QDBusMessage::createSignal(
            request, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
        response << answer << results;
        connection.send(response);
        return true;
    }
    // The newest session's path; a later CreateSession overwrites it.
    QString session;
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
    void shortcutBoundThroughThePortal();
    void portalWithoutTheRegistryStillBinds();
    void shortcutWithoutPortalFallsBack_data();
    void shortcutWithoutPortalFallsBack();
};

namespace {
// A private bus with the fake services that `serve` names on it.
struct Session {
    // Must stay ahead of the two connections: members are initialised in the order they are
    // declared, and both connections are made from the bus.
    PrivateBus bus;
    QDBusConnection services = bus.connect(QStringLiteral("services"));
    QDBusConnection tray = bus.connect(QStringLiteral("tray"));
    FakeLogind logind;
    FakeNotifications notifications;
    FakePortal portal;

    // The serve functions return false when the name or the object cannot be registered. Call them
    // before the object under test makes its requests.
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
    // SubPath also routes messages for paths below this one to the fake, which is how a Close sent
    // to a session's own path reaches handleMessage.
    bool servePortal()
    {
        return services.registerService(QStringLiteral("org.freedesktop.portal.Desktop")) &&
               services.registerVirtualObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                                              QDBusConnection::SubPath);
    }
    // Session and id are free parameters, so a test can also send presses that should be ignored.
    void emitActivated(const QString &session, const QString &id)
    {
        QDBusMessage signal = QDBusMessage::createSignal(
            QStringLiteral("/org/freedesktop/portal/desktop"),
            QStringLiteral("org.freedesktop.portal.GlobalShortcuts"), QStringLiteral("Activated"));
        signal << QVariant::fromValue(QDBusObjectPath(session)) << id << qulonglong(1) << QVariantMap();
        services.send(signal);
    }
    // Sends a login manager signal with one boolean: true as the event begins, false when it is
    // over or cancelled.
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
    // No events have been processed since the first call, so this one arrives while the first
    // request is still unanswered.
    session.holdShutdown(QStringLiteral("the list runs")); // one lock, not two
    QTRY_VERIFY(session.holdsShutdown());
    // Exactly one entry proves that the second call sent no request of its own.
    QCOMPARE(s.logind.requests, QStringList{"shutdown|quillTray|the list runs|delay"});
    QVERIFY(s.logind.lockHeld());
    session.releaseShutdown();
    QVERIFY(!session.holdsShutdown());
    // The login manager here lives in this process: its own copy of the
    // lock goes when the bus's thread has let go of the reply it sent.
    QTRY_VERIFY(!s.logind.lockHeld());
}

void TestDBusSession::lockReleasedWhileAskedForIsDropped()
{
    Session s;
    QVERIFY2(s.tray.isConnected(), "dbus-daemon did not start");
    QVERIFY(s.serveLogind());
    DBusDesktopSession session(s.tray, s.tray);
    session.holdShutdown(QStringLiteral("the list runs"));
    // Released before the event loop could deliver any answer. The fake still hands out a lock
    // afterwards, and the session has to let go of it on arrival.
    session.releaseShutdown();
    // Wait for the request first: lockHeld says something about a lock only once a pipe exists.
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
    // Gives the bus time to answer that nobody owns the name; checked at once, the next line would
    // hold whatever the answer did.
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
    // The signals come from one connection and arrive in order. When "shutdown" is seen, the three
    // before it have been handled, so an unwanted reaction to the first two would already stand in
    // the list.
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
                 QStringList{"quillTray|0|org.example.QuillTray|quillTray|Run (2) Start-Up Launches!||"
                             "org.example.QuillTray|-1"});
    // A fallback that came late, after the service had the message, would show up here.
    QTest::qWait(50);
    QVERIFY(!fellBack);
}

void TestDBusSession::noServiceFallsBack()
{
    Session s;
    QVERIFY2(s.tray.isConnected(), "dbus-daemon did not start");
    DBusDesktopSession session(s.tray, s.tray);
    // A counter rather than a flag, so that a fallback run twice is noticed.
    int fellBack = 0;
    session.notify(QStringLiteral("quillTray"), QStringLiteral("text"), [&] { ++fellBack; });
    QTRY_COMPARE(fellBack, 1);
    DBusDesktopSession busless(QDBusConnection(QStringLiteral("none")),
                               QDBusConnection(QStringLiteral("none")));
    busless.notify(QStringLiteral("quillTray"), QStringLiteral("text"), [&] { ++fellBack; });
    // Compared without waiting: with no connection, the fallback has to run before notify returns.
    QCOMPARE(fellBack, 2);
}

void TestDBusSession::shortcutBoundThroughThePortal()
{
    Session s;
    QVERIFY2(s.tray.isConnected(), "dbus-daemon did not start");
    QVERIFY(s.servePortal());
    DBusDesktopSession session(s.tray, s.tray);
    int pressed = 0, fellBack = 0;
    session.shortcutActivated = [&] { ++pressed; };
    session.bindShortcut(QStringLiteral("Meta+Space"), [&] { ++fellBack; });
    // The program's id goes first, once per connection.
    QTRY_COMPARE(s.portal.calls.size(), 3);
    // Saved now, because binding another key replaces the portal's session path.
    const QString first = s.portal.session;
    QCOMPARE(s.portal.calls, (QStringList{"register\torg.example.QuillTray", "create-session",
                                          "bind\t" + first + "\tlauncher\tLOGO+space"}));
    // Presses of other programs' shortcuts, or of an old session, are not ours.
    s.emitActivated(first, QStringLiteral("other"));
    s.emitActivated(QStringLiteral("/org/freedesktop/portal/desktop/session/x/y"),
                    QStringLiteral("launcher"));
    // The matching press goes last. Once it is counted, the two foreign ones have been delivered
    // too, so a count of 1 shows they were ignored.
    s.emitActivated(first, QStringLiteral("launcher"));
    QTRY_COMPARE(pressed, 1);
    QTest::qWait(50);
    QCOMPARE(pressed, 1);
    // Another key: the old session closes, a new one binds it.
    session.bindShortcut(QStringLiteral("Ctrl+Alt+K"), [&] { ++fellBack; });
    // Three calls from the first binding plus close, create and bind; a second registration would
    // make seven.
    QTRY_COMPARE(s.portal.calls.size(), 6);
    QCOMPARE(s.portal.calls.mid(3), (QStringList{"close\t" + first, "create-session",
                                                 "bind\t" + s.portal.session + "\tlauncher\tCTRL+ALT+k"}));
    QCOMPARE(fellBack, 0);
}

void TestDBusSession::portalWithoutTheRegistryStillBinds()
{
    Session s;
    QVERIFY2(s.tray.isConnected(), "dbus-daemon did not start");
    QVERIFY(s.servePortal());
    s.portal.refuseRegistry = true;
    DBusDesktopSession session(s.tray, s.tray);
    int fellBack = 0;
    session.bindShortcut(QStringLiteral("Meta+Space"), [&] { ++fellBack; });
    QTRY_COMPARE(s.portal.calls.size(), 3);
    // The refused registration is the first of the three calls, so the comparison starts after it.
    QCOMPARE(s.portal.calls.mid(1),
             (QStringList{"create-session", "bind\t" + s.portal.session + "\tlauncher\tLOGO+space"}));
    QCOMPARE(fellBack, 0);
}

// The column says whether the portal is served at all; when it is, it answers the binding with 1.
void TestDBusSession::shortcutWithoutPortalFallsBack_data()
{
    QTest::addColumn<bool>("portal");
    QTest::newRow("no portal on the bus") << false;
    QTest::newRow("the user refused the binding") << true;
}

void TestDBusSession::shortcutWithoutPortalFallsBack()
{
    QFETCH(bool, portal);
    Session s;
    QVERIFY2(s.tray.isConnected(), "dbus-daemon did not start");
    if (portal)
        QVERIFY(s.servePortal());
    // Has no effect in the row without a portal, where nothing reaches the fake.
    s.portal.bindAnswer = 1;
    DBusDesktopSession session(s.tray, s.tray);
    int fellBack = 0;
    session.bindShortcut(QStringLiteral("Meta+Space"), [&] { ++fellBack; });
    QTRY_COMPARE(fellBack, 1);
    // Leaves time for a second fallback, which the count would reveal.
    QTest::qWait(50);
    QCOMPARE(fellBack, 1);
}

QTEST_GUILESS_MAIN(TestDBusSession)
#include "tst_dbussession.moc"
