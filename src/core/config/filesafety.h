#pragma once

#include <QByteArrayView>
#include <QString>

#include <chrono>
#include <optional>

// Writing the configuration so that nothing is lost: a whole-file replace
// that readers see either before or after, and a lock between the processes
// that write it.

// What tells one version of a file from the next without reading it: the
// device and inode (a replace makes a new one), the size and the
// modification time to the nanosecond (a write in place). Timestamps come
// from a clock that ticks every few milliseconds, so a write in the same
// tick as the last one can leave the time as it was: `settled` says the
// clock had already moved past the modification time when the identity was
// taken, so any later write carries a later time. Only a settled identity
// may stand for the file's contents.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedSeconds = 0;
    qint64 modifiedNanoseconds = 0;
    bool settled = false;

    // The same version of the same file, as far as the identity can tell.
    bool sameVersion(const FileIdentity &other) const
    {
        return device == other.device && inode == other.inode && size == other.size &&
               modifiedSeconds == other.modifiedSeconds && modifiedNanoseconds == other.modifiedNanoseconds;
    }
};

// The identity of the file `path` names (a link is followed); nothing when
// it cannot be had (a missing file).
std::optional<FileIdentity> identityOf(const QString &path);

// Replaces `path` with `data`. The data goes to a temporary file beside it,
// is flushed to the disk and renamed over it. A link is followed: the file it
// names is replaced and the link stays. The new file takes the owner and
// mode of `ownerFrom` when that exists (root changing a user's file leaves
// it the user's), else the owner of its folder. On failure returns false with
// the system's reason in `reason`; the old file is then as it was and no
// temporary file remains. When `written` is given it receives the identity
// of the new file, taken before it was renamed into place.
bool replaceFile(const QString &path, QByteArrayView data, const QString &ownerFrom, QString *reason,
                 FileIdentity *written = nullptr);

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
