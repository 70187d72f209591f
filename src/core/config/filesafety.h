#pragma once

#include <QByteArrayView>
#include <QString>

#include <chrono>

// Writing the configuration so that nothing is lost: a whole-file replace
// that readers see either before or after, and a lock between the processes
// that write it.

// Replaces `path` with `data`. The data goes to a temporary file beside it,
// is flushed to the disk and renamed over it. A link is followed: the file it
// names is replaced and the link stays. The new file takes the owner and
// mode of `ownerFrom` when that exists (root changing a user's file leaves
// it the user's), else the owner of its folder. On failure returns false with
// the system's reason in `reason`; the old file is then as it was and no
// temporary file remains.
bool ReplaceFile(const QString &path, QByteArrayView data, const QString &ownerFrom, QString *reason);

// An exclusive lock on a file, held through the lock file `lockPath` (made
// when missing, owned like `ownerFrom`). The lock is released by the
// destructor, and by the system when the process ends, so a crashed writer
// leaves no stale lock behind.
class FileLock final {
public:
    // Waits up to `patience` for the lock; raises AppError when it cannot be
    // had in that time or the lock file cannot be opened.
    FileLock(const QString &lockPath, const QString &ownerFrom, std::chrono::milliseconds patience);
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

private:
    int m_fd = -1;
};
