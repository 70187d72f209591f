#pragma once

#include "gui/app/traywindows.h"

#include <memory>

class DialogService;
class Platform;
class TfrmDLGConfig;
class TfrmMain;

// The program's windows, owned here and each made when it is first asked
// for. A window that is not part of the program yet does nothing.
class ProgramWindows final : public TrayWindows {
public:
    ProgramWindows(TfrmMain &tray, Platform &platform, DialogService &dialogs);
    ~ProgramWindows() override;

    void showLauncherWindow(const QPoint &pointerPosition) override;
    void openLauncherForm(const QString &formName) override;
    void openAutoForm(const QString &formName, int top, int left) override;
    void createConfigDialog() override;
    void showConfiguration() override;
    void showHelp(const QString &helpFile, const QString &title) override;
    void showAbout() override;

private:
    TfrmMain &m_tray;
    Platform &m_platform;
    DialogService &m_dialogs;
    std::unique_ptr<TfrmDLGConfig> m_config;
};
