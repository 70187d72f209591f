#pragma once

class QPoint;
class QRect;
class QString;

// The windows the tray opens that live in their own parts of the program:
// the launcher window, launcher forms, the configuration dialog, help and
// about. ProgramWindows is the program's; tests record the calls.
class TrayWindows {
public:
    virtual ~TrayWindows() = default;
    // Next to the tray icon when `iconArea` is known (not empty), else in
    // the corner of the screen under the pointer.
    virtual void showLauncherWindow(const QPoint &pointerPosition, const QRect &iconArea) = 0;
    virtual void openLauncherForm(const QString &formName) = 0;
    // A form listed for opening at start-up, at its saved place. Returns
    // whether a window opened.
    virtual bool openAutoForm(const QString &formName, int top, int left) = 0;
    // Start-up's moment to prepare the configuration dialog; the program
    // makes it when first shown instead, to keep the idle tray small.
    virtual void createConfigDialog() = 0;
    virtual void showConfiguration() = 0;
    virtual void showHelp(const QString &helpFile, const QString &title) = 0;
    virtual void showAbout() = 0;
    // A form chosen from the tray's "Launcher &Forms" submenu: a new window
    // each time, or "Empty Form!" for a form without buttons.
    virtual void openLauncherFormFromMenu(const QString &formName) = 0;
    // At the program's end: every open launcher form closes, keeping its place.
    virtual void closeLauncherForms() = 0;
};
