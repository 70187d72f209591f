/*
 * Asks the system about one path and translates the answer into a platform-neutral status. The
 * caller chooses whether a final symbolic link is followed; the mode bits then yield both the kind
 * and the permissions.
 */
#include "platform/filestatus.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>

namespace {

FileStatus::Kind kindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return FileStatus::Kind::File;
    if (S_ISDIR(mode))
        return FileStatus::Kind::Folder;
    if (S_ISLNK(mode))
        return FileStatus::Kind::SymLink;
    if (S_ISFIFO(mode))
        return FileStatus::Kind::Pipe;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return FileStatus::Kind::Device;
    if (S_ISSOCK(mode))
        return FileStatus::Kind::Socket;
    return FileStatus::Kind::Other;
}

} // namespace

std::optional<FileStatus> fileStatus(const QString &path, FollowLinks follow, int *error)
{
    struct stat st {};
    const QByteArray name = QFile::encodeName(path);
    // Only lstat can report SymLink: stat describes the link's target and fails when that target
    // is missing.
    if ((follow == FollowLinks::Yes ? ::stat(name.constData(), &st) : ::lstat(name.constData(), &st)) != 0) {
        if (error)
            *error = errno;
        return std::nullopt;
    }
    FileStatus status;
    status.kind = kindOf(st.st_mode);
    // Drops the file type bits, so 0100644 becomes 0644.
    status.permissions = unsigned(st.st_mode & 07777);
    status.device = quint64(st.st_dev);
    status.inode = quint64(st.st_ino);
    return status;
}
