#include "gui/app/programwindows.h"

#include "core/app/traylifecycle.h"
#include "core/common/apperror.h"
#include "core/dialogs/dialogservice.h"
#include "gui/launchers/frmlaunch.h"
#include "gui/launchers/launcherforms.h"

// The launcher window, launcher forms, the configuration dialog, the help
// viewer and the about box are added here as they are built.

ProgramWindows::ProgramWindows(Platform &platform, TrayLifecycle &lifecycle, DialogService &dialogs,
                               const MenuImageList &images)
    : m_platform(platform), m_lifecycle(lifecycle), m_dialogs(dialogs),
      m_images(images), m_formServices{platform, lifecycle, dialogs, *this, images, lifecycle.ConfigFilePath},
      m_forms(std::make_unique<LauncherForms>(m_formServices))
{}

ProgramWindows::~ProgramWindows()
{
    delete m_launcher;
}

void ProgramWindows::showLauncherWindow(const QPoint &pointerPosition)
{
    if (!m_launcher)
        m_launcher = new TfrmLaunch(m_platform, m_lifecycle, m_dialogs, *this, m_images);
    m_launcher->ShowLauncherWindow({m_lifecycle.ConfigFilePath, m_lifecycle.LaunchOnSingle}, pointerPosition);
}

void ProgramWindows::guarded(const std::function<void()> &open)
{
    try {
        open();
    } catch (const AppError &error) {
        m_dialogs.showError(error.message());
    }
}

void ProgramWindows::openLauncherForm(const QString &formName)
{
    guarded([&] { m_forms->OpenLauncherForm(formName); });
}

void ProgramWindows::openAutoForm(const QString &formName, int top, int left)
{
    guarded([&] { m_forms->openAutoForm(formName, top, left); });
}

void ProgramWindows::createConfigDialog()
{}

void ProgramWindows::showConfiguration()
{}

void ProgramWindows::showHelp(const QString &, const QString &)
{}

void ProgramWindows::showAbout()
{}

void ProgramWindows::openLauncherFormFromMenu(const QString &formName)
{
    guarded([&] { m_forms->mnuFormItemClick(formName); });
}
