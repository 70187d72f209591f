/*
 * Turns the argument list into a CommandLine and offers what depends on it: the option list, the
 * usage text and the words that ask a running instance for a window. parseCommandLine() makes one
 * pass from left to right, looking modes up in `kModes`, and reports a usage error through `error`
 * instead of throwing. Callers must therefore test `error` before they use the other fields.
 * makePathsAbsolute() is a separate step on the parsed line.
 */
#include "commandline/commandline.h"

#include "core/app/windowrequest.h"
#include "core/common/translation.h"

#include <QFileInfo>

namespace {

// `argumentCount` is the number of arguments a mode must have, and `argumentNames` is the wording
// for the message when some are missing.
struct ModeOption {
    const char *name;
    CommandLine::Mode mode;
    int argumentCount;
    const char *argumentNames;
};

// Both the parser and acceptedOptions() read this table, so a mode added here is known to both;
// the usage text is kept by hand. --run is absent because it takes all remaining arguments, and
// the optional SECTION of --ctd is not in its count.
constexpr ModeOption kModes[] = {
    {"--help", CommandLine::Mode::Help, 0, ""},
    {"--version", CommandLine::Mode::Version, 0, ""},
    {"--get", CommandLine::Mode::Get, 2, "SECTION KEY"},
    {"--set", CommandLine::Mode::Set, 3, "SECTION KEY VALUE"},
    {"--run-list", CommandLine::Mode::RunList, 1, "SECTION"},
    {"--launch", CommandLine::Mode::Launch, 1, "LINE"},
    {"--print-menu", CommandLine::Mode::PrintMenu, 0, ""},
    {"--autostart", CommandLine::Mode::Autostart, 1, "on|off"},
    {"--check-update", CommandLine::Mode::CheckUpdate, 0, ""},
    {"--configure", CommandLine::Mode::Configure, 0, ""},
    {"--ctd", CommandLine::Mode::Ctd, 1, "FILE [SECTION]"},
    {"--print-launcher", CommandLine::Mode::PrintLauncher, 0, ""},
    {"--launcher", CommandLine::Mode::Launcher, 0, ""},
    {"--open-form", CommandLine::Mode::OpenForm, 1, "NAME"},
    {"--menu", CommandLine::Mode::Menu, 0, ""},
    {"--export", CommandLine::Mode::Export, 1, "ARCHIVE"},
    {"--import", CommandLine::Mode::Import, 1, "ARCHIVE"},
    {"--rebuild-menu", CommandLine::Mode::RebuildMenu, 0, ""},
};

// Matches the whole argument, with case. The pointer leads into the static table, so it stays
// valid; null means that the argument is no mode of the table.
const ModeOption *findMode(const QString &arg)
{
    for (const ModeOption &m : kModes) {
        if (arg == QLatin1String(m.name))
            return &m;
    }
    return nullptr;
}

// Starts from a fresh CommandLine, so nothing parsed before the error reaches the caller.
CommandLine failed(QString message)
{
    CommandLine line;
    line.error = std::move(message);
    return line;
}

} // namespace

CommandLine parseCommandLine(const QStringList &args)
{
    CommandLine line;
    bool modeSeen = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        if (arg == u"--config" || arg.startsWith(u"--config=")) {
            // "--config" has 8 characters, so a longer argument is the form with "=", whose value
            // starts at index 9: "--config=a.cfg" gives "a.cfg". "--config=" alone gives an empty
            // value, which is refused below.
            if (arg.size() > 8) {
                line.configFile = arg.mid(9);
            } else if (i + 1 < args.size()) {
                // The next argument is taken whatever it looks like, even if it starts with a
                // dash, and the index moves past it. When the option is repeated, the last FILE
                // wins.
                line.configFile = args[++i];
            } else {
                return failed(QStringLiteral("--config needs a FILE"));
            }
            if (line.configFile.isEmpty())
                return failed(QStringLiteral("--config needs a FILE"));
            continue;
        }
        if (arg == u"--dry-run") {
            line.dryRun = true;
            continue;
        }
        // Drops all that was parsed so far and ignores what follows, so "a.qtx -h" shows the help,
        // while "a.qtx --help" is refused as a mix of script and mode.
        if (arg == u"-h")
            return parseCommandLine({QStringLiteral("--help")});
        // Scripts for the tray do not mix with a mode.
        const bool scriptsGiven = !modeSeen && !line.arguments.isEmpty();
        // Arguments collected before any mode can only be scripts. For "a.qtx --get S K" the
        // message names "a.qtx", the argument that does not belong.
        if ((arg == u"--run" || findMode(arg)) && scriptsGiven)
            return failed(
                Tr("Console", "unexpected argument \"%1\" (see --help)").arg(line.arguments.first()));
        if (arg == u"--run") {
            // Everything after the script belongs to the script.
            if (modeSeen)
                return failed(QStringLiteral("--run cannot be combined with another mode"));
            if (i + 1 >= args.size())
                return failed(QStringLiteral("--run needs a SCRIPT"));
            line.mode = CommandLine::Mode::Run;
            // The script comes first and its arguments follow unparsed: "--run a.qtx --dry-run"
            // passes "--dry-run" to the script. Options for quilltray itself must therefore stand
            // before --run.
            line.arguments = args.mid(i + 1);
            // Leaves only the loop; the checks after it still apply, so "--dry-run --run a.qtx" is
            // refused there.
            break;
        }
        if (const ModeOption *mode = findMode(arg)) {
            if (modeSeen)
                return failed(QStringLiteral("%1 cannot be combined with another mode").arg(arg));
            modeSeen = true;
            line.mode = mode->mode;
            // Counts what is left after the mode: in "--set S K" two arguments follow where three
            // are needed, so the message asks for "SECTION KEY VALUE".
            if (args.size() - i - 1 < mode->argumentCount)
                return failed(QStringLiteral("%1 needs %2").arg(arg, QLatin1String(mode->argumentNames)));
            // Taken as they stand, so a value may look like an option: "--set S K --help" sets the
            // value "--help".
            line.arguments = args.mid(i + 1, mode->argumentCount);
            // Skips the arguments just taken; the loop's own step then moves past the mode itself.
            i += mode->argumentCount;
            continue;
        }
        // A lone "-" passes as a plain argument, while "-x" and "--" are refused.
        if (arg.startsWith(u"--") || (arg.startsWith(u'-') && arg.size() > 1))
            return failed(Tr("Console", "unknown option %1 (see --help)").arg(arg));
        // Holds for one extra argument only: once SECTION is added the size is 2, and another
        // argument falls through to the error below. Because the option check comes first, a
        // SECTION such as "-x" cannot be given.
        if (modeSeen && line.mode == CommandLine::Mode::Ctd && line.arguments.size() == 1) {
            line.arguments.append(arg); // the optional SECTION
            continue;
        }
        if (modeSeen)
            return failed(Tr("Console", "unexpected argument \"%1\" (see --help)").arg(arg));
        line.arguments.append(arg); // a script for the tray to run
    }
    // The table ensures that there is an argument, but not which one. The caller tests only for
    // "on", so without this check any other word would switch autostart off.
    if (line.mode == CommandLine::Mode::Autostart && line.arguments.value(0) != u"on" &&
        line.arguments.value(0) != u"off")
        return failed(QStringLiteral("--autostart takes on or off"));
    // Checked after the loop, so --dry-run may stand before or after the mode's own arguments.
    if (line.dryRun && line.mode != CommandLine::Mode::RunList && line.mode != CommandLine::Mode::Launch)
        return failed(QStringLiteral("--dry-run goes with --run-list or --launch"));
    return line;
}

QStringList acceptedOptions()
{
    // These are the options that parseCommandLine() handles outside the table; another one handled
    // there must be added here by hand.
    QStringList options{QStringLiteral("-h"), QStringLiteral("--config"), QStringLiteral("--config="),
                        QStringLiteral("--dry-run"), QStringLiteral("--run")};
    for (const ModeOption &m : kModes)
        options << QLatin1String(m.name);
    return options;
}

// Resolves against the current folder, so it must run before that folder changes. Script paths may
// be handed to a running instance, whose current folder can be another one.
void makePathsAbsolute(CommandLine &line)
{
    const auto absolute = [](const QString &path) { return QFileInfo(path).absoluteFilePath(); };
    // An empty path must stay empty, because the callers take it to mean that the default
    // configuration is used.
    if (!line.configFile.isEmpty())
        line.configFile = absolute(line.configFile);
    // In other modes the arguments may be section names, values or launch lines, which must not be
    // turned into paths.
    if (line.mode == CommandLine::Mode::Tray) {
        for (QString &script : line.arguments)
            script = absolute(script);
    }
}

QString usageText()
{
    return QStringLiteral(
        "Usage:\n"
        "  quilltray [--config FILE] [SCRIPT ...]       start the tray and run the first SCRIPT;\n"
        "                                               when quillTray already runs, hand every\n"
        "                                               SCRIPT to it and end (exit 1 when a SCRIPT\n"
        "                                               does not exist)\n"
        "  quilltray [--config FILE] --run SCRIPT [ARG ...]\n"
        "                                               run a QTX script here, its log on standard output\n"
        "                                               (exit 1 when it stops on an error)\n"
        "  quilltray [--config FILE] --print-menu       print the tray menu as JSON\n"
        "  quilltray [--config FILE] --get SECTION KEY  print a setting (exit 1 when it is missing)\n"
        "  quilltray [--config FILE] --set SECTION KEY VALUE\n"
        "                                               change a setting and save the file\n"
        "  quilltray [--config FILE] [--dry-run] --run-list SECTION\n"
        "                                               run a run list now and print its count\n"
        "  quilltray [--config FILE] [--dry-run] --launch LINE\n"
        "                                               launch one item line as the tray menu does\n"
        "  quilltray [--config FILE] --print-launcher   print the launcher window's tree as JSON\n"
        "  quilltray [--config FILE] --launcher         open the launcher window (starting the tray if "
        "needed)\n"
        "  quilltray [--config FILE] --open-form NAME   open a launcher form (starting the tray if needed)\n"
        "  quilltray [--config FILE] --menu             open the tray menu at the pointer (starting the "
        "tray\n"
        "                                               if needed); for a keyboard shortcut of the desktop\n"
        "  quilltray [--config FILE] --export ARCHIVE   write the configuration and the scripts it names\n"
        "                                               in its folder into one ZIP archive\n"
        "  quilltray [--config FILE] --import ARCHIVE   check such an archive, keep the configuration as\n"
        "                                               QuillTray.cfg.bak, install the archive's files and\n"
        "                                               have a running quillTray rebuild its menu\n"
        "  quilltray --rebuild-menu                     have a running quillTray rebuild its menu from the\n"
        "                                               configuration (after --set); nothing when none runs\n"
        "  quilltray --autostart on|off                 start quillTray with the desktop session, or not\n"
        "  quilltray [--config FILE] --check-update     compare this version with the published one and\n"
        "                                               print the release notes (exit 0 up to date,\n"
        "                                               10 a newer version is published, 1 on failure)\n"
        "  quilltray [--config FILE] --configure        open the configuration dialog of the running\n"
        "                                               quillTray, or start quillTray with it open\n"
        "  quilltray --ctd FILE [SECTION]               print a CTD document's section names, or one\n"
        "                                               section's lines\n"
        "  quilltray -h | --help | --version\n"
        "\n"
        "Options:\n"
        "  --config FILE, --config=FILE\n"
        "                  use FILE instead of ~/.config/QuillTray/QuillTray.cfg\n"
        "  --dry-run       start and open nothing; print each action as one tab-separated line\n"
        "\n"
        "Exit status:\n"
        "  0   done\n"
        "  1   the command failed (a missing file, setting or section, a script that stopped on\n"
        "      an error, a running quillTray that does not answer); the reason is on standard error\n"
        "  2   usage error: one line on standard error\n"
        "  10  --check-update: a newer version is published\n"
        "  130 --run: stopped by Ctrl-C\n");
}

// Gives the encoded request for the modes that open a window or menu. It relies on the parser for
// --open-form's NAME.
QStringList windowRequestWords(const CommandLine &line)
{
    using Mode = CommandLine::Mode;
    switch (line.mode) {
    case Mode::Launcher:
        return encodeWindowRequest({WindowRequest::Kind::Launcher, QString()});
    case Mode::OpenForm:
        return encodeWindowRequest({WindowRequest::Kind::OpenForm, line.arguments.value(0)});
    case Mode::Configure:
        return encodeWindowRequest({WindowRequest::Kind::Configure, QString()});
    case Mode::Menu:
        return encodeWindowRequest({WindowRequest::Kind::Menu, QString()});
    // A plain tray start asks for no window, so the list is empty and only its scripts are handed
    // over.
    default:
        return {};
    }
}
