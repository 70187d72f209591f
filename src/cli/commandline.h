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
QString usageText();
