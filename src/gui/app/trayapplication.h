#pragma once

#include <QString>
#include <QStringList>

class DialogService;
class Platform;
class TfrmMain;

// Hands the tray the program's windows, made from the tray's lifecycle and
// menu pictures. The tray program does this once at start; a test that wants
// the real windows does the same.
void giveTrayItsWindows(TfrmMain &tray, Platform &platform, DialogService &dialogs);

// Runs the tray program until the user exits it; returns the exit status.
// A second start hands its scripts to the running instance and ends at once.
// A window request (see WindowRequest) goes to the running instance in the
// same way, or is carried out once this start has become the instance.
int runTrayApplication(int &argc, char **argv, Platform &platform, const QString &configFile,
                       const QStringList &scripts, const QStringList &windowRequest = {});
