#include "platform/fake/fakeplatform.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

std::optional<QString> FakePlatform::userFolder(QStringView shellName)
{
    const auto it = userFolders.constFind(shellName.toString().toLower());
    if (it == userFolders.constEnd())
        return std::nullopt;
    return *it;
}

bool FakePlatform::isProgramFile(const QString &file)
{
    const QFileInfo info(file);
    return info.isFile() && info.isExecutable();
}

int FakePlatform::runProgramAndWait(const QString &program, const QStringList &arguments,
                                    const WhileWaiting &whileWaiting)
{
    const int result = RecordingPlatform::runProgramAndWait(program, arguments, whileWaiting);
    if (whileWaiting)
        whileWaiting(); // as a real wait does, at least once
    return result;
}

namespace {

int copyWithTime(const QString &from, const QString &to)
{
    if (!QFileInfo(from).isFile())
        return ENOENT;
    QFile::remove(to);
    if (!QFile::copy(from, to))
        return EIO;
    QFile target(to);
    if (target.open(QIODevice::ReadWrite))
        target.setFileTime(QFileInfo(from).lastModified(), QFileDevice::FileModificationTime);
    return 0;
}

// The permissions of a Unix mode less the usual umask (022), as a real
// write gets them; Qt's owner and user bits both take the owner's.
QFileDevice::Permissions permissionsOf(unsigned mode)
{
    mode &= 0777u & ~0022u;
    const int owner = int(mode >> 6) & 7, group = int(mode >> 3) & 7, other = int(mode) & 7;
    return QFileDevice::Permissions::fromInt(owner << 12 | owner << 8 | group << 4 | other);
}

} // namespace

int FakePlatform::copyFile(const QString &from, const QString &to)
{
    RecordingPlatform::copyFile(from, to);
    return copyWithTime(from, to);
}

int FakePlatform::createFolderIn(const QString &tree, const QString &folder)
{
    RecordingPlatform::createFolderIn(tree, folder);
    return QDir().mkpath(folder) ? 0 : EACCES;
}

int FakePlatform::copyFileIn(const QString &tree, const QString &from, const QString &to)
{
    RecordingPlatform::copyFileIn(tree, from, to);
    if (QFileInfo(from).canonicalFilePath() == QFileInfo(to).canonicalFilePath())
        return EINVAL;
    return copyWithTime(from, to);
}

int FakePlatform::writeFileIn(const QString &tree, const QString &to, unsigned mode,
                              std::optional<qint64> modified, const FileSource &read)
{
    RecordingPlatform::writeFileIn(tree, to, mode, modified, read);
    QSaveFile file(to);
    if (!file.open(QIODevice::WriteOnly))
        return EACCES;
    char buffer[64 * 1024];
    for (;;) {
        const qint64 n = read(buffer, sizeof buffer);
        if (n < 0)
            return ECANCELED;
        if (n == 0)
            break;
        if (file.write(buffer, n) != n)
            return EIO;
    }
    if (!file.commit())
        return EIO;
    QFile written(to);
    written.setPermissions(permissionsOf(mode));
    if (modified && written.open(QIODevice::ReadWrite))
        written.setFileTime(QDateTime::fromSecsSinceEpoch(*modified), QFileDevice::FileModificationTime);
    return 0;
}

std::optional<qint64> FakePlatform::modificationTime(const QString &file)
{
    const QFileInfo info(file);
    if (!info.isFile())
        return std::nullopt;
    return info.lastModified().toMSecsSinceEpoch();
}
