#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for. Parsing does nothing else: main() acts on it.
struct CommandLine {
    enum class Mode {
        Tray,
        Help,
        Version,
        Get,
        Set,
        RunList,
        Launch,
        Run,
        PrintMenu,
        Autostart,
        CheckUpdate,
        Configure,
        Ctd,
        PrintLauncher,
        Launcher,
        OpenForm,
        Menu,
        Export,
        Import,
        RebuildMenu
    };

    Mode mode = Mode::Tray;
    QString configFile;    // --config FILE; empty: the usual place
    bool dryRun = false;   // --dry-run: print actions instead of doing them
    QStringList arguments; // the mode's own arguments (scripts for the tray)
    QString error;         // a usage error, one line; empty when the line is good
};

CommandLine parseCommandLine(const QStringList &args); // without the program name
// Resolves the configuration file and the tray's scripts against the folder
// quillTray was started in, once: every launch later changes the process's
// current folder to the launched program's, and a running instance handed
// the scripts lives in a folder of its own.
void makePathsAbsolute(CommandLine &line);
QString usageText();
// Every option the parser accepts, as it is typed ("--config=" for the
// joined form); what --help and the README must both name.
QStringList acceptedOptions();
// The words a tray mode's window request travels as through the
// single-instance socket; none for a plain start (its arguments are scripts).
QStringList windowRequestWords(const CommandLine &line);
