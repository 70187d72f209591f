#include "core/script/commands/fileops.h"

#include "platform/platform.h"

#include <QFile>
#include <QFileInfo>

namespace fileops {

bool isReadOnly(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isSymLink())
        return false;
    return !(info.permissions() &
             (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther));
}

bool copyFile(Platform &platform, const QString &from, const QString &to)
{
    if (isReadOnly(to))
        return false;
    return platform.copyFile(from, to) == 0;
}

bool copyFileIn(Platform &platform, const QString &tree, const QString &from, const QString &to)
{
    // The platform leaves a read-only target alone: it looks at the target
    // only when the copy finds its name taken, which in a copy into a new
    // folder is never.
    return platform.copyFileIn(tree, from, to) == 0;
}

bool deleteFile(const QString &path)
{
    if (isReadOnly(path))
        return false;
    return QFile::remove(path);
}

std::optional<qint64> packedTime(Platform &platform, const QString &path)
{
    const std::optional<qint64> ms = platform.modificationTime(path);
    if (!ms)
        return std::nullopt;
    return *ms / 2000;
}

bool isNewer(const std::optional<qint64> &a, const std::optional<qint64> &b)
{
    return a && (!b || *a > *b);
}

} // namespace fileops
