/*
 * Picks the file or folder whose owner a new file should copy, then applies that to an open
 * descriptor.
 */
#include "platform/linux/files/ownership.h"

#include <QFile>

#include <cstring>
#include <unistd.h>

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

bool applyOwnership(int fd, const Ownership &o)
{
    // With neither source readable there is nothing to copy, which counts as success.
    if (!o.known)
        return true;
    if (o.keepMode && ::fchmod(fd, o.st.st_mode & 07777) != 0)
        return false;
    return ::geteuid() != 0 || ::fchown(fd, o.st.st_uid, o.st.st_gid) == 0;
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}
