/*
 * Tells programs from documents by the right to execute, the file type and the first bytes; a
 * ".exe" only has to be a regular file.
 */
#include "platform/linux/programfile.h"

#include "platform/linux/unixfd.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool isProgramFile(const QString &path)
{
    if (path.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        return QFileInfo(path).isFile();
    const QByteArray name = QFile::encodeName(path);
    return !name.isEmpty() && isProgramFileAt(AT_FDCWD, name.constData());
}

bool isProgramFileAt(int folder, const char *name)
{
    // The right to run it first: a document stops there, with one call.
    if (::faccessat(folder, name, X_OK, 0) != 0)
        return false;
    // O_NONBLOCK keeps the open from hanging on a FIFO without a writer. The type is then checked
    // on the descriptor, so it is that of the very file read below.
    const Fd file(::openat(folder, name, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat st {};
    if (file.get() < 0 || ::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    char head[4];
    const ssize_t n = ::read(file.get(), head, sizeof head);
    // A failed read gives -1 and fails both tests; a file of just "#!" passes.
    return (n == 4 && std::memcmp(head,
                                  "\x7f"
                                  "ELF",
                                  4) == 0) ||
           (n >= 2 && head[0] == '#' && head[1] == '!');
}
