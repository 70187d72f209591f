/*
 * Thin wrappers that turn Qt paths into native names and make one system call for each change to a
 * file or folder. Results pass through a shared helper, so callers get 0 or an errno value; the
 * one exception returns permission bits.
 */
#include "platform/fileoperations.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int resultOf(int returned)
{
    // The encoded path temporaries live until the caller's full expression ends, so freeing them
    // cannot disturb errno before it is read here.
    return returned == 0 ? 0 : errno;
}

} // namespace

int renameFile(const QString &from, const QString &to)
{
    return resultOf(::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()));
}

int hardLinkFile(const QString &existing, const QString &link)
{
    return resultOf(::link(QFile::encodeName(existing).constData(), QFile::encodeName(link).constData()));
}

int removeFile(const QString &path)
{
    return resultOf(::unlink(QFile::encodeName(path).constData()));
}

int createFolder(const QString &path, unsigned permissions)
{
    return resultOf(::mkdir(QFile::encodeName(path).constData(), mode_t(permissions)));
}

int removeEmptyFolder(const QString &path)
{
    return resultOf(::rmdir(QFile::encodeName(path).constData()));
}

int setFilePermissions(const QString &path, unsigned permissions)
{
    return resultOf(::chmod(QFile::encodeName(path).constData(), mode_t(permissions & 07777)));
}

unsigned newFilePermissions()
{
    // The umask can only be read by setting it; it is put back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // With a umask of 022 this gives 0644.
    return 0666 & ~unsigned(mask);
}
