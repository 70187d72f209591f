/*
 * Passes work from the console command to other processes: to a helper program that takes this
 * process's place, or to a running instance through its channel. A tray start tries the channel
 * first, and only a result of -1 lets the caller go on to execTrayProgram(). The menu rebuild uses
 * the channel alone.
 */
#include "cli/trayprogram.h"

#include "cli/consoleoutput.h"
#include "commandline/commandline.h"
#include "core/app/instancehandover.h"
#include "core/app/windowrequest.h"
#include "core/common/translation.h"
#include "platform/helperprogram.h"
#include "platform/instancechannel.h"

#include <QByteArray>
#include <QString>

#include <cstring>

namespace {

// `name` is the bare program name; the search for its path is left to helperProgramPath(), which
// gives an empty path when it finds none.
int execHelperProgram(const QByteArray &name, char **argv)
{
    const QByteArray path = helperProgramPath(name);
    if (path.isEmpty()) {
        printLine(stderr, QStringLiteral("quilltray: ") +
                              Tr("Console", "cannot find the program %1 beside this "
                                            "program or in ../lib/quilltray/; reinstall quillTray")
                                  .arg(QString::fromLatin1(name)));
        return 1;
    }
    // argv[0] stays as the user typed it: it names the program in the
    // desktop's window list and is list 0's first entry in scripts.
    const int error = replaceProcess(path, argv);
    // Reached only when the replacement failed, since a successful one does not return here.
    // `error` is the system error number that strerror() puts into words.
    printLine(stderr, QStringLiteral("quilltray: ") + Tr("Console", "cannot start %1: %2")
                                                          .arg(QString::fromLocal8Bit(path),
                                                               QString::fromLocal8Bit(std::strerror(error))));
    return 1;
}

} // namespace

int execTrayProgram(char **argv)
{
    return execHelperProgram("quilltray-tray", argv);
}

int execUpdateProgram(char **argv)
{
    return execHelperProgram("quilltray-update", argv);
}

int handOverTrayStart(const CommandLine &line, InstanceChannel &channel, FILE *err)
{
    QString error;
    // Only in tray mode are the arguments scripts. With --open-form the argument is a form's name,
    // which travels in the window request instead.
    const QStringList scripts = line.mode == CommandLine::Mode::Tray ? line.arguments : QStringList();
    switch (handOver(channel, scripts, windowRequestWords(line), &error)) {
    case InstanceChannel::Forward::Delivered:
        return 0;
    case InstanceChannel::Forward::NoAnswer:
        printLine(err, QStringLiteral("quilltray: ") + error);
        return 1;
    case InstanceChannel::Forward::NoInstance:
        break;
    }
    // Negative, so that it cannot be mistaken for an exit status; the caller tests for `status >=
    // 0`.
    return -1;
}

int rebuildRunningMenu(InstanceChannel &channel, FILE *err)
{
    const auto forwarded =
        channel.forwardToRunning(encodeWindowRequest({WindowRequest::Kind::RebuildMenu, QString()}), 10000);
    // No running instance counts as success, because there is no menu to rebuild.
    if (forwarded != InstanceChannel::Forward::NoAnswer)
        return 0;
    printLine(err, QStringLiteral("quilltray: ") +
                       Tr("Console", "quillTray is running but did not answer; its menu "
                                     "shows the new configuration once rebuilt (Rebuild Menu)"));
    return 1;
}
