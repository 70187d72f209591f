#pragma once

#include "gui/common/scriptediting.h"
#include "gui/common/traywindows.h"
#include "gui/launchers/frmcustlauncher.h"

#include <QPointer>

#include <functional>
#include <memory>

class DialogService;
class LauncherForms;
class MenuImageList;
class Platform;
class TfrmDLGConfig;
class TfrmLaunch;
class TrayLifecycle;

// The program's windows, owned here and each made when it is first asked
// for. The configuration dialog rebuilds the tray menu through
// `buildTrayMenu` when it closes.
class ProgramWindows final : public TrayWindows {
public:
    ProgramWindows(Platform &platform, TrayLifecycle &lifecycle, DialogService &dialogs,
                   const MenuImageList &images, std::function<void()> buildTrayMenu);
    ~ProgramWindows() override;

    void showLauncherWindow(const QPoint &pointerPosition, const QRect &iconArea) override;
    void openLauncherForm(const QString &formName) override;
    bool openAutoForm(const QString &formName, int top, int left) override;
    void createConfigDialog() override;
    void showConfiguration() override;
    void showHelp(const QString &helpFile, const QString &title) override;
    void showAbout() override;
    void openLauncherFormFromMenu(const QString &formName) override;
    void closeLauncherForms() override;

private:
    TfrmDLGConfig &configDialog(); // made on first use
    // The script editor, as the configuration dialog and its entry editor
    // open it, from the editor module.
    std::optional<QString> editScript(QWidget *owner, const QString &file, ScriptEdit how);
    // Runs an opener; what stops it is shown, not raised into the tray.
    void guarded(const std::function<void()> &open);

    Platform &m_platform;
    TrayLifecycle &m_lifecycle;
    DialogService &m_dialogs;
    const MenuImageList &m_images;
    std::function<void()> m_buildTrayMenu;
    std::unique_ptr<TfrmDLGConfig> m_config;
    QPointer<TfrmLaunch> m_launcher; // made on the first left click, kept for the program's life
    LauncherFormServices m_formServices;
    std::unique_ptr<LauncherForms> m_forms;
    std::unique_ptr<EditScript> m_editScript; // loaded when a script is first edited
};
