#include "gui/app/programwindows.h"

#include "core/app/traylifecycle.h"
#include "gui/launchers/frmlaunch.h"

// The launcher window, launcher forms, the configuration dialog, the help
// viewer and the about box are added here as they are built.

ProgramWindows::ProgramWindows(Platform &platform, TrayLifecycle &lifecycle, DialogService &dialogs,
                               const MenuImageList &images)
    : m_platform(platform), m_lifecycle(lifecycle), m_dialogs(dialogs), m_images(images)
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

void ProgramWindows::openLauncherForm(const QString &)
{}

void ProgramWindows::openAutoForm(const QString &, int, int)
{}

void ProgramWindows::createConfigDialog()
{}

void ProgramWindows::showConfiguration()
{}

void ProgramWindows::showHelp(const QString &, const QString &)
{}

void ProgramWindows::showAbout()
{}
