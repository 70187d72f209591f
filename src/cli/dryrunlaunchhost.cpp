/*
 * Turns each script or form request into one action line for the `m_report` callback and drops
 * notifications.
 */
#include "cli/dryrunlaunchhost.h"

#include "platform/platform.h"

void DryRunLaunchHost::runScript(const QString &file)
{
    m_report(actionLine(u"run-script", {file}));
}

void DryRunLaunchHost::openLauncherForm(const QString &name)
{
    m_report(actionLine(u"open-form", {name}));
}

void DryRunLaunchHost::showNotification(const QString &, const QString &)
{}
