#pragma once

#include <QStringList>

class Clock;
class DialogService;
class Platform;

// What every script run under the tray shares: the desktop, the dialogs, the
// clock and the program's own command line.
struct ScriptEnvironment {
    Platform &platform;
    DialogService &dialogs;
    Clock &clock;
    QStringList programCommandLine;
};
