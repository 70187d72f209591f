#pragma once

#include <QString>

class LaunchHost;
class Platform;
class TIniStore;

// How one place of the program turns a launch item line into an action.
// Every entry point (run lists, the tray menu, the launcher window, launcher
// forms) uses the same dispatch; these rules are where they differ.
struct LaunchRules {
    enum class BareLine { Skip, OpenDocument, OpenDocumentWithNotice };
    enum class Existence { FileOrFolder, FileOnly, None };
    enum class CurrentDir { WhenExists, Always };
    enum class Scripts { Run, ShellOpen };
    enum class Folders { ShellOpen, OpenDocument };
    enum class Form { NotUsed, WhenCommandExists, Always };

    BareLine bareLine;       // a line without "|"
    int minFields;           // fewer fields launch nothing
    bool trimPayload;        // trim the line first; an empty one does nothing
    bool dividerDoesNothing; // a "-" command does nothing at all
    Existence existence;     // what counts as an existing command
    CurrentDir currentDir;   // when the current directory moves to the command's folder
    Scripts scripts;         // ".qtx" and ".pnsc" commands
    Folders folders;         // existing folders
    Form form;               // when the item's launcher form opens
    bool ranNotice;          // the "Ran : " balloon after every line
};

namespace launchrules {
extern const LaunchRules RunList;
extern const LaunchRules TrayEntry;
extern const LaunchRules LauncherSingleClick;
extern const LaunchRules LauncherDoubleClick;
extern const LaunchRules FormButton;
extern const LaunchRules FormMenuEntry;
} // namespace launchrules

// What became of one launch.
enum class LaunchOutcome {
    Launched,  // started, opened or handed to the script runner
    Skipped,   // nothing to do by the rules (a divider, too few fields)
    NotFound,  // the command names no file, folder or recognised link
    NotOpened, // the desktop could not open it
};

// Launches one line by the given rules. A program that cannot be started
// raises AppError; errors opening the launcher form are swallowed.
LaunchOutcome dispatchLaunchLine(const LaunchRules &rules, const QString &line, Platform &platform,
                                 LaunchHost &host);

// The canonical rules, for a command, its parameters and a form name.
LaunchOutcome RunLaunchItem(Platform &platform, LaunchHost &host, const QString &command,
                            const QString &parameters, const QString &form);

// Runs every entry of a run list (as the configuration's numbered list holds
// them); returns the number of entries (skipped entries and dividers
// included). Entries that named nothing or could not be opened are added to
// `notLaunched`.
int RunLaunchList(const QStringList &entries, Platform &platform, LaunchHost &host,
                  QStringList *notLaunched = nullptr);
// Whether a run list passes over this entry without launching anything (a
// line of fewer than three fields: empty, a bare path, "command|parameters").
bool runListSkips(const QString &entry);
