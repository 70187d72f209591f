#pragma once

#include <QString>

// What a launch reaches beyond the desktop: the program's own script runner,
// its launcher forms and its tray balloon. The tray fills these with its
// windows; console modes with printing or nothing.
class LaunchHost {
public:
    virtual ~LaunchHost() = default;
    // Runs a launch script to its end.
    virtual void runScript(const QString &file) = 0;
    // Opens a launcher form by name; may raise (callers swallow it).
    virtual void openLauncherForm(const QString &name) = 0;
    // The tray balloon; shown only when notifications are enabled.
    virtual void showNotification(const QString &title, const QString &message) = 0;
    // False where balloons go nowhere (the console modes): their texts are
    // then not made, so no translation is read for them.
    virtual bool showsNotifications() const { return true; }
};
