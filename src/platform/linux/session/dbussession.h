#pragma once

#include "platform/desktopsession.h"

#include <QDBusConnection>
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

    // Whether a lock is held now (a request may still be on its way).
    bool holdsShutdown() const { return m_lock.isValid(); }

private slots:
    void onPrepareForShutdown(bool starting);
    void onPrepareForSleep(bool starting);

private:
    QDBusConnection m_loginBus;
    QDBusConnection m_notificationBus;
    QDBusUnixFileDescriptor m_lock; // the lock lasts while this descriptor is open
    bool m_wanted = false;          // the tray wants the lock held
    bool m_requestPending = false;
};
