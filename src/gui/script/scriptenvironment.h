#pragma once

#include "gui/script/soundplayer.h"

#include <QStringList>

#include <functional>

class Clock;
class DialogService;
class Platform;

// What every script run under the tray shares: the desktop, the dialogs, the
// clock, the program's own command line and the one sound player.
struct ScriptEnvironment {
    Platform &platform;
    DialogService &dialogs;
    Clock &clock;
    QStringList programCommandLine;
    SoundPlayer sound;
    // Told once when an error ends a run (the script's name, line and error).
    std::function<void(const QString &)> scriptFailed;
};
