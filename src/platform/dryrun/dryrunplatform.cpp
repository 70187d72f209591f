#include "platform/dryrun/dryrunplatform.h"

DryRunPlatform::DryRunPlatform(Platform &real, std::function<void(const QString &)> report)
    : m_real(real), m_report(std::move(report)), m_currentDirectory(real.currentDirectory())
{}

std::optional<QString> DryRunPlatform::userFolder(QStringView shellName)
{
    return m_real.userFolder(shellName);
}

QString DryRunPlatform::tempFolder()
{
    return m_real.tempFolder();
}

QString DryRunPlatform::userLoginName()
{
    return m_real.userLoginName();
}

QString DryRunPlatform::hostName()
{
    return m_real.hostName();
}

QString DryRunPlatform::systemFolder()
{
    return m_real.systemFolder();
}

QString DryRunPlatform::windowsFolder()
{
    return m_real.windowsFolder();
}

std::vector<DriveInfo> DryRunPlatform::drives()
{
    return m_real.drives();
}

bool DryRunPlatform::isFileLocked(const QString &file)
{
    return m_real.isFileLocked(file);
}

std::optional<qint64> DryRunPlatform::modificationTime(const QString &file)
{
    return m_real.modificationTime(file);
}

QString DryRunPlatform::currentDirectory()
{
    return m_currentDirectory;
}

bool DryRunPlatform::setCurrentDirectory(const QString &folder)
{
    m_report(actionLine(u"chdir", {folder}));
    m_currentDirectory = folder;
    return true;
}

DesktopShell::AutostartResult DryRunPlatform::setAutostart(bool on, const QString &program)
{
    m_report(actionLine(u"autostart", {on ? QStringLiteral("on") : QStringLiteral("off"), program}));
    return {true, QStringLiteral("dry run")};
}

int DryRunPlatform::startProgram(const QString &program, const QStringList &arguments)
{
    m_report(actionLine(u"run-program", QStringList{program} + arguments));
    return 0;
}

int DryRunPlatform::runProgramAndWait(const QString &program, const QStringList &arguments,
                                      const WhileWaiting &)
{
    m_report(actionLine(u"run-program-wait", QStringList{program} + arguments));
    return 0;
}

bool DryRunPlatform::shellVerb(const QString &verb, const QString &file, const QString &parameters)
{
    m_report(actionLine(u"shell", {verb, file, parameters}));
    return true;
}

bool DryRunPlatform::openDocument(const QString &text)
{
    m_report(actionLine(u"open", {text}));
    return true;
}

int DryRunPlatform::copyFile(const QString &from, const QString &to)
{
    m_report(actionLine(u"copy", {from, to}));
    return 0;
}

int DryRunPlatform::createFolderIn(const QString &, const QString &folder)
{
    m_report(actionLine(u"mkdir", {folder}));
    return 0;
}

int DryRunPlatform::copyFileIn(const QString &, const QString &from, const QString &to)
{
    return copyFile(from, to);
}

int DryRunPlatform::writeFileIn(const QString &, const QString &to, unsigned, std::optional<qint64>,
                                const FileSource &)
{
    m_report(actionLine(u"write", {to}));
    return 0;
}
