#include "gui/app/programwindows.h"

#include "gui/app/frmmain.h"
#include "gui/configdlg/frmdlgconfig.h"
#include "gui/dialogs/frmdlgabout.h"
#include "gui/editor/frmdlghtmlviewer.h"
#include "platform/platform.h"

// The launcher window, launcher forms, the configuration dialog, the help
// viewer and the about box are added here as they are built.

ProgramWindows::ProgramWindows(TfrmMain &tray, Platform &platform, DialogService &dialogs)
    : m_tray(tray), m_platform(platform), m_dialogs(dialogs)
{}

ProgramWindows::~ProgramWindows() = default;

void ProgramWindows::showLauncherWindow(const QPoint &)
{}

void ProgramWindows::openLauncherForm(const QString &)
{}

void ProgramWindows::openAutoForm(const QString &, int, int)
{}

void ProgramWindows::createConfigDialog()
{
    if (m_config)
        return;
    TrayLifecycle &lifecycle = m_tray.lifecycle();
    m_config =
        std::make_unique<TfrmDLGConfig>(m_platform, m_dialogs, m_tray.ilMenu_22px, lifecycle.ConfigFilePath);
    m_config->buildTrayMenu = [this] { m_tray.BuildTrayMenu(); };
    m_config->model().optionsSaved = [&lifecycle](bool launchOnSingle, bool notifications) {
        lifecycle.LaunchOnSingle = launchOnSingle;
        lifecycle.NotificationsEnabled = notifications;
    };
    m_config->FormCreate();
}

void ProgramWindows::showConfiguration()
{
    // A start-up that stopped early has not made it yet.
    createConfigDialog();
    m_config->showConfiguration();
}

void ProgramWindows::showHelp(const QString &helpFile, const QString &title)
{
    ShowHTMLHelp(m_platform, helpFile, title);
}

// A new box for every opening, so that each opening checks for updates once.
void ProgramWindows::showAbout()
{
    TfrmDLGAbout frmDLGAbout(m_platform, m_dialogs, m_tray.lifecycle().ConfigFilePath);
    frmDLGAbout.exec();
}
