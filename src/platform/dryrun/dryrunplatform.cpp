/*
 * Sets up a dry run over a real platform, which it borrows and must not outlive.
 */
#include "platform/dryrun/dryrunplatform.h"

DryRunPlatform::DryRunPlatform(Platform &real, std::function<void(const QString &)> report)
    : RecordingPlatform(real.currentDirectory(), QStringLiteral("dry run")), m_real(real),
      m_lookups(real.unchangingLookups()), m_report(std::move(report))
{}
