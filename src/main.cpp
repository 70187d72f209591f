// quilltray: the tray program, and its console modes.
#include "core/app/commandline.h"
#include "core/app/configcommands.h"
#include "core/config/configpath.h"
#include "gui/app/trayapplication.h"
#include "platform/platform.h"

#include <QStringList>

#include <cstdio>

namespace {

// Writes UTF-8 whatever the locale; passing the byte count instead of relying on a terminator
// keeps text after a NUL character.
void print(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    const CommandLine line = parseCommandLine(args);
    // A command line that does not parse ends with status 2 before a platform is created.
    if (!line.error.isEmpty()) {
        print(stderr, QStringLiteral("quilltray: %1\n").arg(line.error));
        return 2;
    }

    // Lives until main returns, because the tray gets it by reference.
    const auto platform = createPlatform();
    // A file given on the command line wins; the platform's path is worked out only without one.
    const QString configFile = line.configFile.isEmpty() ? ConfigFilePath(*platform) : line.configFile;

    switch (line.mode) {
    case CommandLine::Mode::Help:
        print(stdout, usageText());
        return 0;
    case CommandLine::Mode::Version:
        print(stdout, QStringLiteral("quillTray " QUILLTRAY_VERSION "\n"));
        return 0;
    case CommandLine::Mode::Get:
        // Get needs two arguments here and Set three; main itself does not check the count.
        return runGetCommand(configFile, line.arguments[0], line.arguments[1], stdout, stderr);
    case CommandLine::Mode::Set:
        return runSetCommand(configFile, line.arguments[0], line.arguments[1], line.arguments[2], stderr);
    case CommandLine::Mode::Tray:
        break;
    }
    return runTrayApplication(argc, argv, *platform, configFile, line.arguments);
}
