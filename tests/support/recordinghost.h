#pragma once

#include "core/launch/launchhost.h"
#include "platform/platform.h"

#include <QStringList>

// A launch host that records what it is asked, as action lines, into a list
// shared with a FakePlatform so one list shows the whole order of events.
class RecordingHost final : public LaunchHost {
public:
    explicit RecordingHost(QStringList &calls) : m_calls(calls) {}
    void runScript(const QString &file) override { m_calls << actionLine(u"run-script", {file}); }
    void openLauncherForm(const QString &name) override
    {
        m_calls << actionLine(u"open-form", {name});
        if (failForms)
            throw std::runtime_error("no such form");
    }
    void showNotification(const QString &title, const QString &message) override
    {
        m_calls << actionLine(u"notify", {title, message});
    }

    bool failForms = false;

private:
    QStringList &m_calls;
};
