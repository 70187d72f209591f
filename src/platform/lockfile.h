#pragma once

#include <QString>

#include <chrono>

// An exclusive lock between processes, held through a lock file. The lock is
// released by the destructor, and by the system when the process ends, so a
// crashed holder leaves no stale lock behind. Implemented by the desktop's
// platform (linux/files/lockfile.cpp), in the file primitives the core calls
// directly; the core's FileLock says what went wrong in the user's words.
class LockFile final {
public:
    enum class Outcome {
        Held,       // the lock is this object's until it is destroyed
        CannotOpen, // the lock file cannot be opened nor made
        Busy,       // another holder kept it for the whole patience
        Failed,     // the system refused the lock
    };

    LockFile() = default;
    ~LockFile();
    LockFile(const LockFile &) = delete;
    LockFile &operator=(const LockFile &) = delete;

    // Opens `path` (made when missing, owned like `ownerFrom`, so that a lock
    // file root makes for a user's file stays usable by that user) and waits
    // up to `patience` for the lock. Anything but Held leaves nothing open;
    // CannotOpen and Failed come with the system's reason in `reason`.
    Outcome acquire(const QString &path, const QString &ownerFrom, std::chrono::milliseconds patience,
                    QString *reason);

private:
    int m_fd = -1;
};
