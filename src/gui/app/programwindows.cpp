#include "gui/app/programwindows.h"

#include "gui/dialogs/frmdlgabout.h"

// The launcher window, launcher forms, the configuration dialog, the help
// viewer and the about box are added here as they are built.

ProgramWindows::ProgramWindows(Platform &platform, DialogService &dialogs, const QString &configFilePath)
    : m_platform(platform), m_dialogs(dialogs), m_configFilePath(configFilePath)
{}

void ProgramWindows::showLauncherWindow(const QPoint &)
{}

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

// A new box for every opening, so that each opening checks for updates once.
void ProgramWindows::showAbout()
{
    TfrmDLGAbout frmDLGAbout(m_platform, m_dialogs, m_configFilePath);
    frmDLGAbout.exec();
}
