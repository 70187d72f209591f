#include "platform/linux/session/dbussession.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace {
const QString kLogin = QStringLiteral("org.freedesktop.login1");
const QString kLoginPath = QStringLiteral("/org/freedesktop/login1");
const QString kLoginManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString kNotifications = QStringLiteral("org.freedesktop.Notifications");
const QString kNotificationsPath = QStringLiteral("/org/freedesktop/Notifications");
// The icon the program installs in the icon theme, and its desktop entry.
const QString kProgramName = QStringLiteral("quilltray");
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
}

void DBusDesktopSession::holdShutdown(const QString &why)
{
    m_wanted = true;
    if (m_lock.isValid() || m_requestPending || !m_loginBus.isConnected())
        return;
    QDBusMessage call =
        QDBusMessage::createMethodCall(kLogin, kLoginPath, kLoginManager, QStringLiteral("Inhibit"));
    call << QStringLiteral("shutdown") << QStringLiteral("quillTray") << why << QStringLiteral("delay");
    m_requestPending = true;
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
    m_wanted = false;
    m_lock = QDBusUnixFileDescriptor(); // closing the descriptor releases the lock
}

void DBusDesktopSession::notify(const QString &title, const QString &message,
                                std::function<void()> unavailable)
{
    if (!m_notificationBus.isConnected()) {
        unavailable();
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kNotifications, kNotificationsPath, kNotifications,
                                                       QStringLiteral("Notify"));
    const QVariantMap hints{{QStringLiteral("desktop-entry"), kProgramName}};
    // No replaced notification, no actions; -1: the service's usual timeout.
    call << QStringLiteral("quillTray") << 0u << kProgramName << title << message << QStringList() << hints
         << -1;
    auto *watcher = new QDBusPendingCallWatcher(m_notificationBus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [watcher, unavailable = std::move(unavailable)] {
                watcher->deleteLater();
                if (watcher->isError())
                    unavailable();
            });
}

void DBusDesktopSession::onPrepareForShutdown(bool starting)
{
    if (starting && shutdownStarting)
        shutdownStarting();
}

void DBusDesktopSession::onPrepareForSleep(bool starting)
{
    if (!starting && resumed)
        resumed();
}

std::unique_ptr<DesktopSession> createDesktopSession()
{
    return std::make_unique<DBusDesktopSession>(QDBusConnection::systemBus(), QDBusConnection::sessionBus());
}
