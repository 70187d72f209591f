#include "core/config/filesafety.h"
#include "core/common/translation.h"

#include "core/common/apperror.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <time.h>
#include <unistd.h>

namespace {

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The owner and mode a new file takes: those of `ownerFrom` when that
// exists, else the owner of the new file's folder, the mode left to umask.
struct Ownership {
    struct stat st {};
    bool keepMode = false;
    bool known = false;
};

Ownership ownershipFor(const QString &folder, const QString &ownerFrom)
{
    Ownership o;
    if (::stat(QFile::encodeName(ownerFrom).constData(), &o.st) == 0) {
        o.known = o.keepMode = true;
    } else {
        o.known = ::stat(QFile::encodeName(folder).constData(), &o.st) == 0;
    }
    return o;
}

// Gives an open file its owner and mode. Only root may give a file away;
// anyone else's new file is their own.
bool applyOwnership(int fd, const Ownership &o)
{
    if (!o.known)
        return true;
    if (o.keepMode && ::fchmod(fd, o.st.st_mode & 07777) != 0)
        return false;
    return ::geteuid() != 0 || ::fchown(fd, o.st.st_uid, o.st.st_gid) == 0;
}

bool writeAll(int fd, QByteArrayView data)
{
    const char *p = data.data();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

// A new file beside `target` that no one else has opened; -1 on failure.
int createTemporary(const QByteArray &target, QByteArray *name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        *name = target + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
        const int fd = ::open(name->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

FileIdentity identityFrom(const struct stat &st)
{
    FileIdentity id;
    id.device = quint64(st.st_dev);
    id.inode = quint64(st.st_ino);
    id.size = qint64(st.st_size);
    id.modifiedSeconds = qint64(st.st_mtim.tv_sec);
    id.modifiedNanoseconds = qint64(st.st_mtim.tv_nsec);
    // File times are taken from the coarse clock; once it has passed the
    // modification time, a later write cannot be stamped with that time.
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    id.settled = now.tv_sec > st.st_mtim.tv_sec ||
                 (now.tv_sec == st.st_mtim.tv_sec && now.tv_nsec > st.st_mtim.tv_nsec);
    return id;
}

} // namespace

std::optional<FileIdentity> identityOf(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return identityFrom(st);
}

bool replaceFile(const QString &path, QByteArrayView data, const QString &ownerFrom, QString *reason,
                 FileIdentity *written)
{
    const QFileInfo info(path);
    QString target = path;
    if (info.exists())
        target = info.canonicalFilePath();
    else if (info.isSymLink())
        target = info.symLinkTarget();
    const Ownership ownership = ownershipFor(QFileInfo(target).absolutePath(), ownerFrom);

    const QByteArray file = QFile::encodeName(target);
    QByteArray temporary;
    const int fd = createTemporary(file, &temporary);
    if (fd < 0) {
        *reason = systemReason(errno);
        return false;
    }
    bool ok = writeAll(fd, data) && applyOwnership(fd, ownership) && ::fsync(fd) == 0;
    int error = errno;
    if (ok && written) {
        struct stat st {};
        ok = ::fstat(fd, &st) == 0;
        error = errno;
        if (ok)
            *written = identityFrom(st);
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temporary.constData(), file.constData()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temporary.constData());
        *reason = systemReason(error);
    }
    return ok;
}

FileLock::FileLock(const QString &lockPath, const QString &ownerFrom, std::chrono::milliseconds patience)
{
    const QByteArray name = QFile::encodeName(lockPath);
    m_fd = ::open(name.constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
    if (m_fd < 0)
        throw AppError(
            Tr("FileSafety", "Cannot open the lock file \"%1\": %2").arg(lockPath, systemReason(errno)));
    // Made by root for a user's file, it must stay usable by that user.
    applyOwnership(m_fd, ownershipFor(QFileInfo(lockPath).absolutePath(), ownerFrom));

    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error == EINTR)
            continue;
        if (error != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
            ::close(m_fd);
            const QString why = error == EWOULDBLOCK
                                    ? Tr("FileSafety", "another process has held it for %1 seconds")
                                          .arg(std::chrono::duration<double>(patience).count())
                                    : systemReason(error);
            throw AppError(Tr("FileSafety", "Cannot lock \"%1\": %2.").arg(lockPath, why));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

FileLock::~FileLock()
{
    ::close(m_fd); // releases the lock
}
