#pragma once

#include <QString>

// What the tray's windows do for the start-up, hourly and shut-down
// sequences. The tray form fills it; tests record it.
class TrayShell {
public:
    virtual ~TrayShell() = default;
    virtual void setToolTip(const QString &text) = 0;
    virtual void showBalloon(const QString &title, const QString &message) = 0;
    virtual void rebuildMenu() = 0;
    virtual void runScript(const QString &file) = 0;
    // Opens a launcher form; may raise.
    virtual void openLauncherForm(const QString &name) = 0;
    // Opens a launcher form at a place and returns whether a window opened;
    // may raise.
    virtual bool openAutoForm(const QString &name, int top, int left) = 0;
    virtual void createConfigDialog() = 0;
};
