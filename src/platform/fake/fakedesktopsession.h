#pragma once

#include "platform/desktopsession.h"
#include "platform/platform.h"

#include <QStringList>

// Session services for tests: every request is recorded as one action line
// in `calls`; notifications and shortcuts are taken unless
// `notificationService` or `shortcutPortal` is off.
class FakeDesktopSession final : public DesktopSession {
public:
    explicit FakeDesktopSession(QStringList &calls) : m_calls(calls) {}

    void holdShutdown(const QString &why) override
    {
        if (!holding)
            m_calls << actionLine(u"hold-shutdown", {why});
        holding = true;
    }
    void releaseShutdown() override
    {
        if (holding)
            m_calls << actionLine(u"release-shutdown", {});
        holding = false;
    }
    void notify(const QString &title, const QString &message, std::function<void()> unavailable) override
    {
        if (!notificationService) {
            unavailable();
            return;
        }
        m_calls << actionLine(u"notify", {title, message});
    }

    void bindShortcut(const QString &keys, std::function<void()> unavailable) override
    {
        if (!shortcutPortal) {
            unavailable();
            return;
        }
        m_calls << actionLine(u"bind-shortcut", {keys});
    }

    bool holding = false;
    bool notificationService = true;
    bool shortcutPortal = false;

private:
    QStringList &m_calls;
};
