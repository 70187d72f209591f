#pragma once

#include "gui/app/traywindows.h"

class Platform;

// The program's windows, owned here and each made when it is first asked
// for. A window that is not part of the program yet does nothing.
class ProgramWindows final : public TrayWindows {
public:
    explicit ProgramWindows(Platform &platform) : m_platform(platform) {}
    void showLauncherWindow(const QPoint &pointerPosition) override;
    void openLauncherForm(const QString &formName) override;
    void openAutoForm(const QString &formName, int top, int left) override;
    void createConfigDialog() override;
    void showConfiguration() override;
    void showHelp(const QString &helpFile, const QString &title) override;
    void showAbout() override;

private:
    Platform &m_platform;
};
