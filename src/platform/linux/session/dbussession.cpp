/*
 * Talks to three desktop services over D-Bus: the login manager for a shutdown lock and sleep
 * signals, the notification service, and the portal for a global shortcut. Calls are sent without
 * waiting, and a watcher or a signal brings each awaited answer back into the object. The shortcut
 * takes several steps: register once per connection, create a session, bind the key in it, then
 * listen for activations. The member fields record which step is awaited, so that answers to
 * abandoned requests are ignored. When the portal refuses a step after registration, the session
 * is closed and the caller's fallback runs.
 */
#include "platform/linux/session/dbussession.h"

#include "platform/usertext.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QHash>
#include <QVariantMap>

// One shortcut as the global-shortcuts portal takes it: (sa{sv}).
struct PortalShortcut {
    QString id;
    QVariantMap properties;
};
Q_DECLARE_METATYPE(PortalShortcut)

QDBusArgument &operator<<(QDBusArgument &argument, const PortalShortcut &shortcut)
{
    // The order written here, text then map, makes the D-Bus signature (sa{sv}); the reading
    // operator below has to follow the same order.
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, PortalShortcut &shortcut)
{
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

namespace {
const QString kLogin = QStringLiteral("org.freedesktop.login1");
const QString kLoginPath = QStringLiteral("/org/freedesktop/login1");
const QString kLoginManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString kNotifications = QStringLiteral("org.freedesktop.Notifications");
const QString kNotificationsPath = QStringLiteral("/org/freedesktop/Notifications");
// The icon the program installs in the icon theme, its desktop entry and the
// id the portal knows it by.
const QString kAppId = QStringLiteral(QUILLTRAY_APP_ID);
const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kShortcuts = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString kRegistry = QStringLiteral("org.freedesktop.host.portal.Registry");
const QString kShortcutId = QStringLiteral("launcher");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
const QString kResponse = QStringLiteral("Response");

// Qt's portable key text ("Meta+Space") as the portal's trigger text
// ("LOGO+space": XDG modifier names and X key symbol names).
QString portalTrigger(const QString &keys)
{
    // "Ctrl+Alt+K" becomes "CTRL+ALT+k": modifiers and special keys go through this table, single
    // characters are lower-cased, and names not listed, such as "F5", pass unchanged.
    static const QHash<QString, QString> kNames{
        {QStringLiteral("Meta"), QStringLiteral("LOGO")},
        {QStringLiteral("Ctrl"), QStringLiteral("CTRL")},
        {QStringLiteral("Alt"), QStringLiteral("ALT")},
        {QStringLiteral("Shift"), QStringLiteral("SHIFT")},
        {QStringLiteral("Space"), QStringLiteral("space")},
        {QStringLiteral("Esc"), QStringLiteral("Escape")},
        {QStringLiteral("Backspace"), QStringLiteral("BackSpace")},
        {QStringLiteral("Ins"), QStringLiteral("Insert")},
        {QStringLiteral("Del"), QStringLiteral("Delete")},
        {QStringLiteral("PgUp"), QStringLiteral("Prior")},
        {QStringLiteral("PgDown"), QStringLiteral("Next")},
        {QStringLiteral("Enter"), QStringLiteral("KP_Enter")},
    };
    QStringList parts = keys.split(u'+');
    // "Ctrl++": the key itself is the plus sign.
    if (keys.endsWith(QStringLiteral("++"))) {
        // "Ctrl++" splits into "Ctrl" and two empty parts. One is dropped and the other renamed,
        // which gives "CTRL+plus".
        parts.removeLast();
        parts.last() = QStringLiteral("plus");
    }
    for (QString &part : parts) {
        if (part.size() == 1)
            part = part.toLower();
        else
            part = kNames.value(part, part);
    }
    return parts.join(u'+');
}
} // namespace

DBusDesktopSession::DBusDesktopSession(const QDBusConnection &loginBus,
                                       const QDBusConnection &notificationBus)
    : m_loginBus(loginBus), m_notificationBus(notificationBus)
{
    // QtDBus connects bus signals by slot signature only.
    m_loginBus.connect(kLogin, kLoginPath, kLoginManager, QStringLiteral("PrepareForShutdown"), this,
                       SLOT(onPrepareForShutdown(bool)));
    m_loginBus.connect(kLogin, kLoginPath, kLoginManager, QStringLiteral("PrepareForSleep"), this,
                       SLOT(onPrepareForSleep(bool)));
    // Both the element and the list must be known to QtDBus before onPortalResponse puts a list of
    // shortcuts into a message.
    qDBusRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<QList<PortalShortcut>>();
    m_notificationBus.connect(kPortal, kPortalPath, kShortcuts, QStringLiteral("Activated"), this,
                              SLOT(onShortcutActivated(QDBusObjectPath, QString, qulonglong, QVariantMap)));
}

void DBusDesktopSession::holdShutdown(const QString &why)
{
    // Set before the early return: if the lock is released and wanted again while a request is on
    // its way, no second request is sent, and the first reply is kept because this flag is true
    // again.
    m_wanted = true;
    if (m_lock.isValid() || m_requestPending || !m_loginBus.isConnected())
        return;
    QDBusMessage call =
        QDBusMessage::createMethodCall(kLogin, kLoginPath, kLoginManager, QStringLiteral("Inhibit"));
    // In "delay" mode the login manager holds the shutdown back only for a limited time; it does
    // not forbid it.
    call << QStringLiteral("shutdown") << QStringLiteral("quillTray") << why << QStringLiteral("delay");
    m_requestPending = true;
    // The watcher is a child of this object, and the object is also the context of the connection,
    // so the handler cannot run after the object is gone.
    auto *watcher = new QDBusPendingCallWatcher(m_loginBus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        m_requestPending = false;
        const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *watcher;
        // No login manager, or it refused: shut-down simply does not wait.
        // A lock released while it was asked for is dropped at once.
        if (!reply.isError() && m_wanted)
            m_lock = reply.value();
    });
}

void DBusDesktopSession::releaseShutdown()
{
    // A request still under way cannot be taken back; its handler sees this flag and does not
    // store the descriptor.
    m_wanted = false;
    m_lock = QDBusUnixFileDescriptor(); // closing the descriptor releases the lock
}

// `unavailable` runs at once when there is no bus, or later when the call comes back as an error;
// after a success it is not called. It must hold a function, as it is called without a test.
void DBusDesktopSession::notify(const QString &title, const QString &message,
                                std::function<void()> unavailable)
{
    if (!m_notificationBus.isConnected()) {
        unavailable();
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kNotifications, kNotificationsPath, kNotifications,
                                                       QStringLiteral("Notify"));
    const QVariantMap hints{{QStringLiteral("desktop-entry"), kAppId}};
    // No replaced notification, no actions; -1: the service's usual timeout.
    call << QStringLiteral("quillTray") << 0u << kAppId << title << message << QStringList() << hints << -1;
    auto *watcher = new QDBusPendingCallWatcher(m_notificationBus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [watcher, unavailable = std::move(unavailable)] {
                watcher->deleteLater();
                if (watcher->isError())
                    unavailable();
            });
}

// Replaces whatever was bound before: the old session is closed first, and empty keys stop there,
// so they serve to unbind. Keys and fallback are stored because the later steps run from handlers,
// long after this call has returned.
void DBusDesktopSession::bindShortcut(const QString &keys, std::function<void()> unavailable)
{
    closePortalSession();
    m_shortcutKeys = keys;
    m_shortcutUnavailable = std::move(unavailable);
    if (keys.isEmpty())
        return;
    if (!m_notificationBus.isConnected()) {
        m_shortcutUnavailable();
        return;
    }
    // While the registration is being asked for, neither branch applies: its handler reads the
    // stored keys and goes on from there.
    if (m_portalRegistration == Registration::Done)
        portalCall(QStringLiteral("CreateSession"), {}, PortalStep::CreatingSession);
    else if (m_portalRegistration == Registration::None)
        registerWithPortal();
}

void DBusDesktopSession::registerWithPortal()
{
    // A program outside a sandbox tells the portal its id before its first
    // request, so that the desktop shows and keeps its shortcuts under the
    // program's own entry. Portals older than the registry refuse the call
    // and tell programs apart by other means: the session is asked for either way.
    m_portalRegistration = Registration::Asking;
    QDBusMessage call =
        QDBusMessage::createMethodCall(kPortal, kPortalPath, kRegistry, QStringLiteral("Register"));
    call << kAppId << QVariantMap();
    auto *watcher = new QDBusPendingCallWatcher(m_notificationBus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        // Set on an error reply too, so the registration is tried once only.
        m_portalRegistration = Registration::Done;
        // The keys wanted now, which may have changed or been cleared meanwhile.
        if (!m_shortcutKeys.isEmpty() && m_portalStep == PortalStep::None && m_portalSession.isEmpty())
            portalCall(QStringLiteral("CreateSession"), {}, PortalStep::CreatingSession);
    });
}

// Sends one portal request and sets up the wait for its answer. The call's own reply matters only
// when it is an error; the result arrives in onPortalResponse. One request is awaited at a time,
// as its path and step are kept in single fields.
void DBusDesktopSession::portalCall(const QString &method, const QList<QVariant> &arguments, PortalStep step)
{
    // The answer comes on a request object named after this connection and
    // a token; it is listened for before the call is made.
    const QString token = QStringLiteral("quilltray%1").arg(++m_tokens);
    // A connection named ":1.42" becomes "1_42", so the first request is awaited at
    // "/org/freedesktop/portal/desktop/request/1_42/quilltray1".
    QString sender = m_notificationBus.baseService().mid(1);
    sender.replace(u'.', u'_');
    m_portalRequest = kPortalPath + QStringLiteral("/request/") + sender + u'/' + token;
    m_portalStep = step;
    m_notificationBus.connect(kPortal, m_portalRequest, kRequest, kResponse, this,
                              SLOT(onPortalResponse(uint, QVariantMap)));
    QVariantMap options{{QStringLiteral("handle_token"), token}};
    if (step == PortalStep::CreatingSession)
        options.insert(QStringLiteral("session_handle_token"), token);
    QDBusMessage call = QDBusMessage::createMethodCall(kPortal, kPortalPath, kShortcuts, method);
    // The options are the last argument of both portal methods used here, so callers pass only
    // what comes before them.
    call.setArguments(arguments + QList<QVariant>{options});
    auto *watcher = new QDBusPendingCallWatcher(m_notificationBus.asyncCall(call), this);
    // The path is copied for the handler: if the keys changed meanwhile, m_portalRequest is empty
    // or names a newer request, and the old call's error must not end the new attempt.
    const QString request = m_portalRequest;
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, request] {
        watcher->deleteLater();
        if (watcher->isError() && request == m_portalRequest)
            portalRefused(); // no portal, or one without global shortcuts
    });
}

void DBusDesktopSession::portalRefused()
{
    // The program's own ways remain.
    closePortalSession();
    if (m_shortcutUnavailable)
        m_shortcutUnavailable();
}

void DBusDesktopSession::stopWaiting()
{
    // The disconnect needs the same path as the connect, so it comes before the path is cleared.
    if (!m_portalRequest.isEmpty())
        m_notificationBus.disconnect(kPortal, m_portalRequest, kRequest, kResponse, this,
                                     SLOT(onPortalResponse(uint, QVariantMap)));
    m_portalRequest.clear();
    m_portalStep = PortalStep::None;
}

void DBusDesktopSession::onPortalResponse(uint response, const QVariantMap &results)
{
    // Copied first, because stopWaiting resets the step that decides what this answer means.
    const PortalStep step = m_portalStep;
    stopWaiting();
    if (response != 0) {
        portalRefused(); // by the user, or it failed
        return;
    }
    // After the binding nothing more is to be sent; the session stays open, since activations come
    // only while it lasts.
    if (step != PortalStep::CreatingSession)
        return; // bound
    // The handle is accepted as an object path or as plain text, because portals send it as a
    // string.
    const QVariant handle = results.value(QStringLiteral("session_handle"));
    m_portalSession =
        handle.canConvert<QDBusObjectPath>() ? handle.value<QDBusObjectPath>().path() : handle.toString();
    // The stored keys are still those this session was made for: a change of keys goes through
    // closePortalSession, which stops the wait for this answer.
    const PortalShortcut shortcut{
        kShortcutId,
        {{QStringLiteral("description"), UserText("DbusSession", "Open the quillTray launcher window")},
         {QStringLiteral("preferred_trigger"), portalTrigger(m_shortcutKeys)}}};
    portalCall(QStringLiteral("BindShortcuts"),
               {QVariant::fromValue(QDBusObjectPath(m_portalSession)),
                QVariant::fromValue(QList<PortalShortcut>{shortcut}), QString()},
               PortalStep::Binding);
}

// Ends both a wait under way and an open session; with neither, it does nothing. No one waits for
// the reply to Close, and the path is forgotten at once, so a late activation from the old session
// no longer matches.
void DBusDesktopSession::closePortalSession()
{
    stopWaiting();
    if (m_portalSession.isEmpty())
        return;
    m_notificationBus.asyncCall(QDBusMessage::createMethodCall(
        kPortal, m_portalSession, QStringLiteral("org.freedesktop.portal.Session"), QStringLiteral("Close")));
    m_portalSession.clear();
}

void DBusDesktopSession::onShortcutActivated(const QDBusObjectPath &session, const QString &id, qulonglong,
                                             const QVariantMap &)
{
    // The signal is subscribed to for the whole portal, so the session and the id are compared
    // before the callback runs.
    if (session.path() == m_portalSession && id == kShortcutId && shortcutActivated)
        shortcutActivated();
}

void DBusDesktopSession::onPrepareForShutdown(bool starting)
{
    if (starting && shutdownStarting)
        shutdownStarting();
}

void DBusDesktopSession::onPrepareForSleep(bool starting)
{
    // The login manager sends true before the sleep and false after waking, so false is the moment
    // to report.
    if (!starting && resumed)
        resumed();
}

std::unique_ptr<DesktopSession> createDesktopSession()
{
    // The login manager lives on the system bus; notifications and the portal live on the user's
    // session bus.
    return std::make_unique<DBusDesktopSession>(QDBusConnection::systemBus(), QDBusConnection::sessionBus());
}
