/*
 * Finds a helper executable beside the running program or under ../lib/quilltray, and replaces the
 * current process with a given program.
 */
#include "platform/helperprogram.h"

#include <cerrno>

#include <unistd.h>

QByteArray helperProgramPath(const QByteArray &name)
{
    char self[4096];
    // readlink writes no terminating zero; the returned length n alone bounds the text.
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return {};
    const QByteArray exe(self, n);
    const QByteArray folder = exe.left(exe.lastIndexOf('/') + 1);
    const QByteArray candidates[] = {folder + name, folder + "../lib/quilltray/" + name};
    for (const QByteArray &candidate : candidates) {
        if (::access(candidate.constData(), X_OK) == 0)
            return candidate;
    }
    return {};
}

int replaceProcess(const QByteArray &path, char **argv)
{
    ::execv(path.constData(), argv);
    // Reached only when execv failed, since success does not return.
    return errno;
}
