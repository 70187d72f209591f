#pragma once

#include "core/launch/launchhost.h"

#include <functional>

// The launch host of a dry run: reports scripts and forms as action lines.
class DryRunLaunchHost final : public LaunchHost {
public:
    explicit DryRunLaunchHost(std::function<void(const QString &)> report) : m_report(std::move(report)) {}
    void runScript(const QString &file) override;
    void openLauncherForm(const QString &name) override;
    void showNotification(const QString &title, const QString &message) override;
    bool showsNotifications() const override { return false; }

private:
    std::function<void(const QString &)> m_report;
};
