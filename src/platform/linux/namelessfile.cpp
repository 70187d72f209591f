/*
 * Makes a temporary log file that has no name left in its folder, and empties it for reuse.
 */
#include "platform/namelessfile.h"

#include <QDir>
#include <QFile>

#include <cerrno>

#include <unistd.h>

FILE *createNamelessFile(const QString &folder, int *error)
{
    QByteArray path = QFile::encodeName(QDir(folder).filePath(QStringLiteral("quilltray-log-XXXXXX")));
    const int fd = ::mkstemp(path.data());
    FILE *file = nullptr;
    if (fd >= 0) {
        ::unlink(path.constData());
        file = ::fdopen(fd, "w+");
    }
    // errno is read before close, which may overwrite it.
    if (!file) {
        *error = errno;
        if (fd >= 0)
            ::close(fd);
    }
    return file;
}

bool emptyFile(FILE *file)
{
    // Bytes still buffered would otherwise reach the file after the cut.
    std::fflush(file);
    if (::ftruncate(::fileno(file), 0) != 0)
        return false;
    // Otherwise the next write would land at the old offset, leaving a gap.
    std::rewind(file);
    return true;
}
