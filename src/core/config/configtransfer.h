#pragma once

#include <QString>
#include <QStringList>

class Platform;

// Moving the configuration to another computer or account: one ZIP archive
// holding "QuillTray.cfg" and the launch scripts it names that lie in the
// configuration's folder (or below it).

// Writes the archive and returns the names stored in it. Raises AppError
// when there is no configuration or the archive cannot be written.
QStringList ExportConfiguration(const QString &configFile, const QString &archive);

// Checks the whole archive, keeps the current configuration beside it as
// "QuillTray.cfg.bak" (the configuration file's name plus ".bak"), then
// installs the archive's files in the configuration's folder. Paths the
// configuration gives for its scripts under the folder it was exported from
// are changed to this folder. Returns the names installed. Raises AppError,
// having changed nothing, for a damaged archive, one without a
// "QuillTray.cfg" the store can read, or one with a name that would land
// outside the folder ("..", an absolute name) or a symbolic link.
QStringList ImportConfiguration(Platform &platform, const QString &configFile, const QString &archive);
