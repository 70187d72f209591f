// quilltray-tray: the tray program. `quilltray` hands its tray modes over to
// it; the console modes never load the libraries it needs.
#include "cli/commandline.h"
#include "cli/consoleoutput.h"
#include "gui/app/singleinstance.h"
#include "gui/app/trayapplication.h"
#include "platform/platform.h"

#include <QStringList>

int main(int argc, char *argv[])
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    const CommandLine line = parseCommandLine(args);
    const bool configure = line.mode == CommandLine::Mode::Configure;
    if (!line.error.isEmpty() || (line.mode != CommandLine::Mode::Tray && !configure)) {
        printLine(stderr, QStringLiteral("quilltray-tray: start quillTray with the command quilltray"));
        return 2;
    }
    const auto platform = createPlatform();
    return runTrayApplication(argc, argv, *platform, line.configFile, line.arguments,
                              configure ? SingleInstance::kConfigureRequest.toString() : QString());
}
