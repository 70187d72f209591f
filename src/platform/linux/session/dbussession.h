#pragma once

#include "platform/desktopsession.h"

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QObject>

// The session services over D-Bus: the login manager (logind's
// org.freedesktop.login1.Manager) and org.freedesktop.Notifications. The
// buses are given, so that tests can put fake services on a private bus.
// Every call is asynchronous: the tray never waits for a service.
class DBusDesktopSession final : public QObject, public DesktopSession {
    Q_OBJECT
public:
    DBusDesktopSession(const QDBusConnection &loginBus, const QDBusConnection &notificationBus);

    void holdShutdown(const QString &why) override;
    void releaseShutdown() override;
    void notify(const QString &title, const QString &message, std::function<void()> unavailable) override;
    void bindShortcut(const QString &keys, std::function<void()> unavailable) override;

    // Whether a lock is held now (a request may still be on its way).
    bool holdsShutdown() const { return m_lock.isValid(); }

private slots:
    void onPrepareForShutdown(bool starting);
    void onPrepareForSleep(bool starting);
    void onPortalResponse(uint response, const QVariantMap &results);
    void onShortcutActivated(const QDBusObjectPath &session, const QString &id, qulonglong timestamp,
                             const QVariantMap &options);

private:
    QDBusConnection m_loginBus;
    QDBusConnection m_notificationBus;
    QDBusUnixFileDescriptor m_lock; // the lock lasts while this descriptor is open
    bool m_wanted = false;          // the tray wants the lock held
    bool m_requestPending = false;

    // The global-shortcuts portal: a session is made, then the key bound in it.
    // Each step's answer comes as a Response signal on a request object.
    enum class PortalStep { None, CreatingSession, Binding };
    void portalCall(const QString &method, const QList<QVariant> &arguments, PortalStep step);
    void closePortalSession();
    void stopWaiting(); // for the awaited answer
    void portalRefused();
    // Said once per connection, before the first request.
    enum class Registration { None, Asking, Done };
    void registerWithPortal();
    Registration m_portalRegistration = Registration::None;
    PortalStep m_portalStep = PortalStep::None;
    QString m_portalRequest; // the request object whose answer is awaited
    QString m_portalSession;
    QString m_shortcutKeys;
    std::function<void()> m_shortcutUnavailable;
    int m_tokens = 0;
};
