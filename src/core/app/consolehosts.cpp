#include "core/app/consolehosts.h"

#include "platform/platform.h"

void ConsoleLaunchHost::runScript(const QString &)
{
    // Scripts run in the tray program; the console runner is `--run`.
}

void ConsoleLaunchHost::openLauncherForm(const QString &)
{
    // Launcher forms are windows of the tray program.
}

void ConsoleLaunchHost::showNotification(const QString &, const QString &)
{
}

void DryRunLaunchHost::runScript(const QString &file)
{
    m_report(actionLine(u"run-script", {file}));
}

void DryRunLaunchHost::openLauncherForm(const QString &name)
{
    m_report(actionLine(u"open-form", {name}));
}

void DryRunLaunchHost::showNotification(const QString &, const QString &)
{
}
