#pragma once

#include "core/launch/launchhost.h"

#include <QString>
#include <QStringList>

#include <functional>

class Clock;
class Platform;
class TrayShell;

// The tray program's life: the start-up sequence, the hourly check and the
// shut-down sequence, and the few settings it keeps in memory. It is the
// launch host of everything the tray starts.
class TrayLifecycle final : public LaunchHost {
public:
    TrayLifecycle(Platform &platform, Clock &clock, TrayShell &shell);
    // The tray program makes the lifecycle before the tray form that shows
    // it; the form then reports itself as the shell, before StartUp.
    TrayLifecycle(Platform &platform, Clock &clock);
    void setShell(TrayShell &shell) { m_shell = &shell; }

    // The start-up sequence. `configFile` is empty for the usual place. An
    // error from the start-up list ends the sequence there and is raised.
    void StartUp(const QString &configFile, const QStringList &arguments);
    // Every 350 ms: runs the hourly list when the hour of the day changed.
    void HourlyTick();
    // The shut-down sequence; the settings are saved even when its list
    // fails. Does nothing before StartUp has settled ConfigFilePath. An error of the list is raised; a failed
    // save is returned as its message (empty when saved), so that it cannot keep the program running.
    QString ShutDown();
    // Whether the shut-down sequence has a list to run (enabled, not empty).
    bool ShutDownListWaiting() const;

    // The balloon, when notifications are enabled.
    void ShowNotification(const QString &title, const QString &message);

    // LaunchHost
    void runScript(const QString &file) override;
    void openLauncherForm(const QString &name) override;
    void showNotification(const QString &title, const QString &message) override;

    QString ConfigFilePath;
    bool LaunchOnSingle = false;
    bool NotificationsEnabled = true;
    int LastHour = -1;

private:
    int openAutoForms();
    int launchAll(const QStringList &entries);
    void reportLaunches(const QString &message, int launched);
    void readLastHour();
    QStringList readList(QStringView section) const;
    void saveUnderLock(const std::function<void(class TIniStore &)> &change);
    TrayShell &shell() const;

    Platform &m_platform;
    Clock &m_clock;
    TrayShell *m_shell = nullptr;
    bool m_hourlyReady = false; // start-up has read LastHour
};
