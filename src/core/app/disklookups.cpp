#include "core/app/disklookups.h"

#include "core/app/itemcaptions.h"
#include "core/common/apperror.h"

#include "platform/platform.h"

#include <QFileInfo>

DiskLookups::DiskLookups(Platform &platform) : m_files(platform)
{}

OnDisk DiskLookups::lookAt(const QString &command)
{
    if (command.isEmpty())
        return {};
    const auto known = m_commands.constFind(command);
    if (known != m_commands.cend())
        return *known;
    const OnDisk result = ask(command);
    m_commands.insert(command, result);
    return result;
}

OnDisk DiskLookups::ask(const QString &command)
{
    const qsizetype slash = command.lastIndexOf(u'/');
    const QString folder = slash > 0 ? command.left(slash) : QString();
    if (!folder.isEmpty() && m_missingFolders.contains(folder))
        return {};
    // One look for both questions; QFileInfo would ask two or three times.
    switch (m_files.fileKind(command)) {
    case FileKind::Folder:
        return {true, false, false};
    case FileKind::File:
        return kKnownFile;
    case FileKind::RunnableFile:
        return {false, true, true};
    case FileKind::None:
        break;
    }
    // Nothing is below a folder that is not there either; a folder that is
    // there is asked about once per command as before.
    if (!folder.isEmpty() && m_files.fileKind(folder) == FileKind::None)
        m_missingFolders.insert(folder);
    return {};
}

QString captionOrFileName(Platform &platform, const QString &command, OnDisk onDisk, QStringList *problems)
{
    try {
        return ItemCaptionFor(platform, command, onDisk.file);
    } catch (const AppError &error) {
        if (problems)
            problems->append(error.message());
        return QFileInfo(command).fileName();
    }
}
