#include "core/script/commands/fileops.h"

#include "platform/platform.h"

#include <QDateTime>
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

bool deleteFile(const QString &path)
{
    if (isReadOnly(path))
        return false;
    return QFile::remove(path);
}

std::optional<qint64> packedTime(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    return info.lastModified().toSecsSinceEpoch() / 2;
}

bool isNewer(const QString &a, const QString &b)
{
    const std::optional<qint64> timeA = packedTime(a);
    if (!timeA)
        return false;
    const std::optional<qint64> timeB = packedTime(b);
    return !timeB || *timeA > *timeB;
}

} // namespace fileops
