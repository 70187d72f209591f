#include "platform/folderstorage.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <sys/stat.h>
#include <sys/statvfs.h>

namespace folderstorage {
namespace {

// A folder whose parent lies on another device, or that is its own parent.
bool isOwnFileSystem(const QByteArray &folder, const struct stat &st)
{
    struct stat parent {};
    if (::stat((folder + "/..").constData(), &parent) != 0)
        return false;
    return parent.st_dev != st.st_dev || parent.st_ino == st.st_ino;
}

} // namespace

FolderStorage query(const QString &path, const QStringList &mountPoints)
{
    FolderStorage storage;
    const QString asked = QDir::cleanPath(QDir(path).absolutePath());
    QString existing = asked;
    struct stat st {};
    for (;;) {
        if (::stat(QFile::encodeName(existing).constData(), &st) == 0)
            break;
        // Only a missing part is looked past; anything else (no permission,
        // a loop of links) is the answer.
        if ((errno != ENOENT && errno != ENOTDIR) || existing == u"/") {
            storage.error = errno;
            return storage;
        }
        existing = QDir::cleanPath(existing + QStringLiteral("/.."));
    }
    const QByteArray native = QFile::encodeName(existing);
    struct statvfs fs {};
    if (::statvfs(native.constData(), &fs) == 0)
        storage.bytesFree = qint64(fs.f_bavail) * qint64(fs.f_frsize);
    else
        storage.error = errno;
    storage.fileSystemRoot = existing == asked && S_ISDIR(st.st_mode) &&
                             (isOwnFileSystem(native, st) || mountPoints.contains(asked));
    return storage;
}

} // namespace folderstorage
