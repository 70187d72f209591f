#pragma once

#include <QString>

#include <cstdio>

class LaunchHost;
class Platform;

// --run-list: runs the list by the run-list rules, prints its count.
int runRunListCommand(const QString &configFile, const QString &section, Platform &platform, LaunchHost &host,
                      FILE *out, FILE *err);
// --launch: one launch item line by the tray entry's rules.
int runLaunchCommand(const QString &line, Platform &platform, LaunchHost &host, FILE *err);
