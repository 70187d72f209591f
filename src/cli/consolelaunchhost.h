#pragma once

#include "core/launch/launchhost.h"

class Platform;

// The launch host of the console modes: no tray, no windows; scripts run as
// `--run` runs them, their log on standard output.
class ConsoleLaunchHost final : public LaunchHost {
public:
    ConsoleLaunchHost(Platform &platform, QString programPath)
        : m_platform(platform), m_programPath(std::move(programPath))
    {}
    void runScript(const QString &file) override;
    void openLauncherForm(const QString &name) override;
    void showNotification(const QString &title, const QString &message) override;
    bool showsNotifications() const override { return false; }

private:
    Platform &m_platform;
    QString m_programPath;
};
