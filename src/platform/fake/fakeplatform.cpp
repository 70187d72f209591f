#include "platform/fake/fakeplatform.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

std::optional<QString> FakePlatform::userFolder(QStringView shellName)
{
    const auto it = userFolders.constFind(shellName.toString().toLower());
    if (it == userFolders.constEnd())
        return std::nullopt;
    return *it;
}

bool FakePlatform::setCurrentDirectory(const QString &folder)
{
    calls << actionLine(u"chdir", {folder});
    current = folder;
    return true;
}

bool FakePlatform::isProgramFile(const QString &file)
{
    const QFileInfo info(file);
    return info.isFile() && info.isExecutable();
}

DesktopShell::AutostartResult FakePlatform::setAutostart(bool on, const QString &program)
{
    calls << actionLine(u"autostart", {on ? QStringLiteral("on") : QStringLiteral("off"), program});
    return {true, QStringLiteral("fake")};
}

int FakePlatform::startProgram(const QString &program, const QStringList &arguments)
{
    calls << actionLine(u"run-program", QStringList{program} + arguments);
    return startError;
}

int FakePlatform::runProgramAndWait(const QString &program, const QStringList &arguments,
                                    const WhileWaiting &whileWaiting)
{
    calls << actionLine(u"run-program-wait", QStringList{program} + arguments);
    if (whileWaiting)
        whileWaiting(); // as a real wait does, at least once
    return startError;
}

bool FakePlatform::shellVerb(const QString &verb, const QString &file, const QString &parameters)
{
    calls << actionLine(u"shell", {verb, file, parameters});
    return shellAccepts;
}

bool FakePlatform::openDocument(const QString &text)
{
    calls << actionLine(u"open", {text});
    return shellAccepts;
}

int FakePlatform::copyFile(const QString &from, const QString &to)
{
    calls << actionLine(u"copy", {from, to});
    QFile::remove(to);
    if (!QFile::copy(from, to))
        return EIO;
    QFile target(to);
    if (target.open(QIODevice::ReadWrite))
        target.setFileTime(QFileInfo(from).lastModified(), QFileDevice::FileModificationTime);
    return 0;
}

std::optional<qint64> FakePlatform::modificationTime(const QString &file)
{
    const QFileInfo info(file);
    if (!info.isFile())
        return std::nullopt;
    return info.lastModified().toMSecsSinceEpoch();
}
