#include "core/app/disklookups.h"

#include "core/app/itemcaptions.h"
#include "core/common/apperror.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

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
    // One stat for both questions; QFileInfo would ask two or three times.
    struct stat st {};
    if (::stat(QFile::encodeName(command).constData(), &st) == 0)
        return {S_ISDIR(st.st_mode), S_ISREG(st.st_mode),
                S_ISREG(st.st_mode) && (st.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0};
    if (errno == ENOENT && !folder.isEmpty() && ::stat(QFile::encodeName(folder).constData(), &st) != 0)
        m_missingFolders.insert(folder);
    return {};
}

QString CaptionOrFileName(Platform &platform, const QString &command, OnDisk onDisk, QStringList *problems)
{
    try {
        return ItemCaptionFor(platform, command, onDisk.file);
    } catch (const AppError &error) {
        if (problems)
            problems->append(error.message());
        return QFileInfo(command).fileName();
    }
}
