#include "gui/app/programwindows.h"

#include "gui/editor/frmdlghtmlviewer.h"
#include "platform/platform.h"

// The launcher window, launcher forms, the configuration dialog, the help
// viewer and the about box are added here as they are built.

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

void ProgramWindows::showHelp(const QString &helpFile, const QString &title)
{
    ShowHTMLHelp(m_platform, helpFile, title);
}

void ProgramWindows::showAbout()
{}
