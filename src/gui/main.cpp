// quilltray-tray: the tray program. `quilltray` hands its tray modes over to
// it; the console modes never load the libraries it needs.
#include "commandline/commandline.h"
#include "core/common/translation.h"
#include "gui/app/trayapplication.h"
#include "platform/platform.h"
#include "platform/usertext.h"

#include <QStringList>

#include <cstdio>

int main(int argc, char *argv[])
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    CommandLine line = parseCommandLine(args);
    makePathsAbsolute(line);
    using Mode = CommandLine::Mode;
    if (!line.error.isEmpty() ||
        (line.mode != Mode::Tray && line.mode != Mode::Launcher && line.mode != Mode::OpenForm &&
         line.mode != Mode::Configure && line.mode != Mode::Menu)) {
        std::fputs("quilltray-tray: start quillTray with the command quilltray\n", stderr);
        return 2;
    }
    // The platform's messages read the translation as the program's own do.
    SetUserTextTranslator([](const char *context, const char *text) { return Tr(context, text); });
    const auto platform = createPlatform();
    return runTrayApplication(argc, argv, *platform, line.configFile,
                              line.mode == Mode::Tray ? line.arguments : QStringList(),
                              windowRequestWords(line));
}
