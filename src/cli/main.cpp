// quilltray: the command users type. The console modes run here, on Qt Core
// alone; the tray modes hand over to the tray program, which loads the
// desktop's libraries.
#include "cli/configcommands.h"
#include "cli/consolelaunchhost.h"
#include "cli/consoleoutput.h"
#include "cli/consolescripthost.h"
#include "cli/ctdcommands.h"
#include "cli/dryrunlaunchhost.h"
#include "cli/launchcommands.h"
#include "cli/launchercommands.h"
#include "cli/menucommands.h"
#include "cli/transfercommands.h"
#include "cli/trayprogram.h"
#include "commandline/commandline.h"
#include "core/common/datafolder.h"
#include "core/common/translation.h"
#include "core/config/configpath.h"
#include "platform/dryrun/dryrunplatform.h"
#include "platform/instancechannel.h"
#include "platform/platform.h"
#include "platform/usertext.h"

#include <QFileInfo>
#include <QStringList>

#include <cstdio>

namespace {

int runLaunchMode(const CommandLine &line, Platform &realPlatform, const QString &configFile,
                  const char *programPath)
{
    // A dry run's actions are many short lines: written in blocks.
    const auto report = [](const QString &action) { bufferLine(stdout, action); };
    DryRunPlatform dryPlatform(realPlatform, report);
    DryRunLaunchHost dryHost(report);
    ConsoleLaunchHost consoleHost(realPlatform, QString::fromLocal8Bit(programPath));
    Platform &platform = line.dryRun ? static_cast<Platform &>(dryPlatform) : realPlatform;
    LaunchHost &host = line.dryRun ? static_cast<LaunchHost &>(dryHost) : consoleHost;
    if (line.mode == CommandLine::Mode::RunList)
        return runRunListCommand(configFile, line.arguments[0], platform, host, stdout, stderr);
    return runLaunchCommand(line.arguments[0], platform, host, stderr);
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    CommandLine line = parseCommandLine(args);
    if (!line.error.isEmpty()) {
        printLine(stderr, QStringLiteral("quilltray: %1").arg(line.error));
        return 2;
    }
    makePathsAbsolute(line);

    // Answered before anything else is set up: they are what scripts ask most.
    if (line.mode == CommandLine::Mode::Help) {
        printText(stdout, usageText());
        return 0;
    }
    if (line.mode == CommandLine::Mode::Version) {
        printLine(stdout, QStringLiteral("quillTray " QUILLTRAY_VERSION));
        return 0;
    }

    // The platform's messages read the translation as the program's own do.
    SetUserTextTranslator([](const char *context, const char *text) { return Tr(context, text); });
    const auto platform = createPlatform();
    const QString configFile = line.configFile.isEmpty() ? ConfigFilePath(*platform) : line.configFile;

    switch (line.mode) {
    case CommandLine::Mode::Help:
    case CommandLine::Mode::Version:
        break; // answered above
    case CommandLine::Mode::Get:
        return runGetCommand(configFile, line.arguments[0], line.arguments[1], stdout, stderr);
    case CommandLine::Mode::Set:
        return runSetCommand(configFile, line.arguments[0], line.arguments[1], line.arguments[2], stderr);
    case CommandLine::Mode::RunList:
    case CommandLine::Mode::Launch:
        return runLaunchMode(line, *platform, configFile, argv[0]);
    case CommandLine::Mode::Run:
        return runScriptCommand(line.arguments, QString::fromLocal8Bit(argv[0]), *platform, stdout, stderr);
    case CommandLine::Mode::PrintMenu:
        return runPrintMenuCommand(configFile, *platform, stdout, stderr);
    case CommandLine::Mode::Autostart:
        return runAutostartCommand(line.arguments[0] == u"on", QString::fromLocal8Bit(argv[0]), *platform,
                                   stdout, stderr);
    case CommandLine::Mode::CheckUpdate:
        return execUpdateProgram(argv); // the network library is loaded there alone
    case CommandLine::Mode::Ctd:
        return runCtdCommand(line.arguments,
                             programDataFolder(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath()),
                             stdout, stderr);
    case CommandLine::Mode::PrintLauncher:
        return runPrintLauncherCommand(configFile, *platform, stdout, stderr);
    case CommandLine::Mode::Tray:
    case CommandLine::Mode::Launcher:
    case CommandLine::Mode::OpenForm:
    case CommandLine::Mode::Configure:
    case CommandLine::Mode::Menu:
        break; // the tray program's own
    case CommandLine::Mode::RebuildMenu:
        return rebuildRunningMenu(*createInstanceChannel(), stderr);
    case CommandLine::Mode::Export:
        return runExportCommand(configFile, line.arguments[0], stdout, stderr);
    case CommandLine::Mode::Import:
        if (const int status = runImportCommand(configFile, line.arguments[0], *platform, stdout, stderr))
            return status;
        // The running instance shows the new menu at once.
        return rebuildRunningMenu(*createInstanceChannel(), stderr);
    }
    // A running instance is handed the start at once; the tray program,
    // with the GUI libraries, starts only when none runs.
    if (!line.dryRun) {
        if (const int status = handOverTrayStart(line, *createInstanceChannel(), stderr); status >= 0)
            return status;
    }
    return execTrayProgram(argv);
}
