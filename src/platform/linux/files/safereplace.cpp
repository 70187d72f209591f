/*
 * Replaces a file's contents by writing a temporary file beside it and renaming that over the
 * target, so readers see either the old file or the new one. Ownership and data are settled before
 * the rename; a failure at any step removes the temporary file and reports the reason.
 */
#include "platform/safereplace.h"
#include "platform/linux/files/identityfromstat.h"
#include "platform/linux/files/ownership.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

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
        // A write may take only part: if 4 of 10 bytes go out, the next round starts at the fifth
        // with 6 left.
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

} // namespace

bool replaceFile(const QString &path, QByteArrayView data, const QString &ownerFrom, QString *reason,
                 FileIdentity *written)
{
    const QFileInfo info(path);
    QString target = path;
    // Links are resolved first, because rename would otherwise replace the link itself. A dangling
    // link has no canonical path, so its stated target is used.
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
    // Saved at once, as the later close and unlink may overwrite errno.
    int error = errno;
    if (ok && written) {
        struct stat st {};
        ok = ::fstat(fd, &st) == 0;
        error = errno;
        if (ok)
            *written = identityFrom(st);
    }
    // The descriptor is closed in either case, but a close error counts only when nothing failed
    // earlier, so the first cause is the one reported.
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
