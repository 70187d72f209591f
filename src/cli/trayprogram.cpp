#include "cli/trayprogram.h"

#include "cli/consoleoutput.h"

#include <QByteArray>
#include <QString>

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace {

// Where the tray program lies: beside this program in a build folder, in
// lib/quilltray/ beside bin/ when installed.
QByteArray trayProgramPath()
{
    char self[4096];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return {};
    const QByteArray exe(self, n);
    const QByteArray folder = exe.left(exe.lastIndexOf('/') + 1);
    const QByteArray candidates[] = {folder + "quilltray-tray", folder + "../lib/quilltray/quilltray-tray"};
    for (const QByteArray &candidate : candidates) {
        if (::access(candidate.constData(), X_OK) == 0)
            return candidate;
    }
    return {};
}

} // namespace

int execTrayProgram(char **argv)
{
    const QByteArray path = trayProgramPath();
    if (path.isEmpty()) {
        printLine(stderr, QStringLiteral("quilltray: cannot find the tray program quilltray-tray beside this "
                                         "program or in ../lib/quilltray/; reinstall quillTray"));
        return 1;
    }
    // argv[0] stays as the user typed it: it names the program in the
    // desktop's window list and is list 0's first entry in scripts.
    ::execv(path.constData(), argv);
    printLine(stderr, QStringLiteral("quilltray: cannot start %1: %2")
                          .arg(QString::fromLocal8Bit(path), QString::fromLocal8Bit(std::strerror(errno))));
    return 1;
}
