/*
 * Takes the platform's lock file and turns each failure into an AppError with a translated
 * message, so a constructed FileLock always holds its lock.
 */
#include "core/config/filesafety.h"
#include "core/common/translation.h"

#include "core/common/apperror.h"

FileLock::FileLock(const QString &lockPath, const QString &ownerFrom, std::chrono::milliseconds patience)
{
    QString reason;
    switch (m_lock.acquire(lockPath, ownerFrom, patience, &reason)) {
    case LockFile::Outcome::Held:
        return;
    case LockFile::Outcome::CannotOpen:
        throw AppError(Tr("FileSafety", "Cannot open the lock file \"%1\": %2").arg(lockPath, reason));
    case LockFile::Outcome::Busy:
        // Busy gets the wait in seconds as its reason: 1500 ms reads as 1.5.
        reason = Tr("FileSafety", "another process has held it for %1 seconds")
                     .arg(std::chrono::duration<double>(patience).count());
        break;
    case LockFile::Outcome::Failed:
        break;
    }
    throw AppError(Tr("FileSafety", "Cannot lock \"%1\": %2.").arg(lockPath, reason));
}
