// quilltray-update: the update check on the console. `quilltray
// --check-update` hands over to it, so that the network library is loaded
// only by the mode that needs it.
#include "cli/consoleoutput.h"
#include "cli/update/checkupdatecommand.h"
#include "commandline/commandline.h"
#include "core/common/translation.h"
#include "core/config/configpath.h"
#include "platform/platform.h"
#include "platform/usertext.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    const CommandLine line = parseCommandLine(args);
    if (!line.error.isEmpty() || line.mode != CommandLine::Mode::CheckUpdate) {
        printLine(stderr, QStringLiteral("quilltray-update: check for updates with the command quilltray "
                                         "--check-update"));
        return 2;
    }
    QCoreApplication app(argc, argv);
    // The platform's messages read the translation as the program's own do.
    SetUserTextTranslator([](const char *context, const char *text) { return Tr(context, text); });
    const auto platform = createPlatform();
    const QString configFile = line.configFile.isEmpty() ? ConfigFilePath(*platform) : line.configFile;
    const int status = runCheckUpdateCommand(configFile, DownloadFile::Limits{}, stdout, stderr);
    // The network library's thread may still be inside a read that the
    // server keeps feeding (header lines without end); waiting for it would
    // carry the check past its deadline. Nothing is left to save.
    std::fflush(nullptr);
    std::_Exit(status);
}
