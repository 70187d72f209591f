#pragma once

#include <QString>
#include <QStringList>

class Platform;

// Runs the tray program until the user exits it; returns the exit status.
// A second start hands its scripts to the running instance and ends at once.
int runTrayApplication(int &argc, char **argv, Platform &platform, const QString &configFile,
                       const QStringList &scripts);
