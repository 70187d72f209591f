#pragma once

#include <QString>

#include <functional>
#include <memory>

// What the desktop session offers the tray beside its icon: the login
// manager's shut-down lock and its suspend and shut-down signals, and the
// desktop's notifications. The tray works without any of them.
class DesktopSession {
public:
    virtual ~DesktopSession() = default;

    // Asks the login manager to let shut-down wait until the lock is
    // released (or its longest delay is over). Does nothing when there is no
    // login manager; taking it twice holds one lock.
    virtual void holdShutdown(const QString &why) = 0;
    virtual void releaseShutdown() = 0;

    // Shows a desktop notification with the program's icon for the
    // service's usual time. `unavailable` is called instead when no
    // notification service takes it (possibly later, from the event loop).
    virtual void notify(const QString &title, const QString &message, std::function<void()> unavailable) = 0;

    // Registers the launcher window's key (Qt's portable text, "Meta+Space")
    // with the desktop's global-shortcuts portal, in place of the one
    // registered before; empty lets go. `unavailable` is called instead when
    // the desktop has no such portal (possibly later, from the event loop).
    // A press calls `shortcutActivated`.
    virtual void bindShortcut(const QString &keys, std::function<void()> unavailable) = 0;
    std::function<void()> shortcutActivated;

    // The system is about to shut down (while the lock is held, it waits).
    std::function<void()> shutdownStarting;
    // The system has woken from suspend.
    std::function<void()> resumed;
};

// The desktop's session services: logind on the system bus, notifications on
// the session bus.
std::unique_ptr<DesktopSession> createDesktopSession();
