#include "platform/fileidentity.h"
#include "platform/linux/files/identityfromstat.h"

#include <QFile>

#include <time.h>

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

std::optional<FileIdentity> identityOf(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return identityFrom(st);
}
