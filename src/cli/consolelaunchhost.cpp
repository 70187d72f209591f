#include "cli/consolelaunchhost.h"

#include "cli/consolescripthost.h"
#include "platform/platform.h"

void ConsoleLaunchHost::runScript(const QString &file)
{
    runScriptCommand({file}, m_programPath, m_platform, stdout, stderr);
}

void ConsoleLaunchHost::openLauncherForm(const QString &)
{
    // Launcher forms are windows of the tray program.
}

void ConsoleLaunchHost::showNotification(const QString &, const QString &)
{}
