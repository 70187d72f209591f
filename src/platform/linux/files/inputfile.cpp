/*
 * Reads a file through a raw descriptor that the object owns from a successful open until its
 * destruction. Opening must come first, since status and read use that descriptor unchecked.
 * Failures come back as errno values, 0 meaning success. A separate helper tests whether a path
 * names a regular file that can be opened for reading.
 */
#include "platform/inputfile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

InputFile::~InputFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

int InputFile::open(const QString &path)
{
    Q_ASSERT(m_fd < 0); // one file per object
    m_fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    return m_fd < 0 ? errno : 0;
}

int InputFile::status(Status *status) const
{
    struct stat st {};
    if (::fstat(m_fd, &st) != 0)
        return errno;
    status->size = quint64(st.st_size);
    status->unixMode = unsigned(st.st_mode);
    status->modifiedSeconds = qint64(st.st_mtim.tv_sec);
    return 0;
}

int InputFile::read(char *buffer, quint64 size, quint64 *got)
{
    *got = 0;
    // A single read may return fewer bytes than asked, so this repeats until the buffer is full.
    // Success with *got below size means the end was reached.
    while (*got < size) {
        const ssize_t n = ::read(m_fd, buffer + *got, size - *got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            break; // the file ended before `size`
        *got += quint64(n);
    }
    return 0;
}

std::optional<qint64> readableFileSize(const QString &file)
{
    const QByteArray path = QFile::encodeName(file);
    struct stat st {};
    if (::stat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    // Opened without waiting, so that a pipe put in the file's place since
    // cannot hold the caller.
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    ::close(fd);
    return qint64(st.st_size);
}
