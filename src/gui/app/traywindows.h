#pragma once

#include <QPoint>
#include <QString>

// The windows the tray opens that live in their own parts of the program:
// the launcher window, launcher forms, the configuration dialog, help and
// about. Until a window exists, its call does nothing.
class TrayWindows {
public:
    virtual ~TrayWindows() = default;
    virtual void showLauncherWindow(const QPoint &) {}
    virtual void openLauncherForm(const QString &) {}
    virtual void openAutoForm(const QString &, int, int) {}
    virtual void createConfigDialog() {}
    virtual void showConfiguration() {}
    virtual void showHelp(const QString &, const QString &) {}
    virtual void showAbout() {}
};
