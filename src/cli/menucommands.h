#pragma once

#include <QString>

#include <cstdio>

class Platform;

// --print-menu: the tray menu as the tray builds it, as JSON.
int runPrintMenuCommand(const QString &configFile, Platform &platform, FILE *out, FILE *err);

// --autostart on|off: the session starts quillTray (an entry in the user's
// autostart folder), or no longer does.
int runAutostartCommand(bool on, const QString &program, Platform &platform, FILE *out, FILE *err);
