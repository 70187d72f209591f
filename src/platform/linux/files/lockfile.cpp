/*
 * Holds an exclusive flock on a file, created if need be, for as long as the object keeps its
 * descriptor open. Acquiring polls until the lock is free or the caller's patience runs out.
 */
#include "platform/lockfile.h"
#include "platform/linux/files/ownership.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

LockFile::~LockFile()
{
    if (m_fd >= 0)
        ::close(m_fd); // releases the lock
}

LockFile::Outcome LockFile::acquire(const QString &path, const QString &ownerFrom,
                                    std::chrono::milliseconds patience, QString *reason)
{
    Q_ASSERT(m_fd < 0); // one lock per object
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        *reason = systemReason(errno);
        return Outcome::CannotOpen;
    }
    // Made by root for a user's file, it must stay usable by that user.
    applyOwnership(fd, ownershipFor(QFileInfo(path).absolutePath(), ownerFrom));

    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error == EINTR)
            continue;
        // The deadline is checked after a failed try, so zero patience still makes one attempt.
        // Busy leaves *reason untouched; only the other failures fill it.
        if (error != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
            ::close(fd);
            if (error == EWOULDBLOCK)
                return Outcome::Busy;
            *reason = systemReason(error);
            return Outcome::Failed;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Stored only once the lock is held; the failure paths close the descriptor themselves,
    // leaving the object empty.
    m_fd = fd;
    return Outcome::Held;
}
