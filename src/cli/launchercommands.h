#pragma once

#include <QString>

#include <cstdio>

class Platform;

// --print-launcher: the launcher window's tree as the window builds it, as JSON.
int runPrintLauncherCommand(const QString &configFile, Platform &platform, FILE *out, FILE *err);
