#pragma once

#include "platform/fileidentity.h"
#include "platform/lockfile.h"
#include "platform/safereplace.h"

#include <QString>

#include <chrono>

// Writing the configuration so that nothing is lost: a whole-file replace
// that readers see either before or after (replaceFile), the identity that
// tells whether the file changed (identityOf), and a lock between the
// processes that write it. The first two are the platform's file
// primitives; the lock says in the user's words why it cannot be had.

// An exclusive lock on a file, held through the lock file `lockPath` (made
// when missing, owned like `ownerFrom`). The lock is released by the
// destructor, and by the system when the process ends, so a crashed writer
// leaves no stale lock behind.
class FileLock final {
public:
    // Waits up to `patience` for the lock; raises AppError when it cannot be
    // had in that time or the lock file cannot be opened.
    FileLock(const QString &lockPath, const QString &ownerFrom, std::chrono::milliseconds patience);
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

private:
    LockFile m_lock;
};
