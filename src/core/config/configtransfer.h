#pragma once

#include <QString>
#include <QStringList>

class Platform;

// Moving the configuration to another computer or account: one ZIP archive
// holding "QuillTray.cfg" and the launch scripts it names that lie in the
// configuration's folder (or below it).

// Writes the archive and returns the names stored in it. Raises AppError
// when there is no configuration, when the archive would replace a file the
// export reads (the configuration, its ".bak", its lock or a script, however
// it is reached), or when the archive cannot be written (with the system's
// reason).
QStringList exportConfiguration(const QString &configFile, const QString &archive);

// The largest "QuillTray.cfg" an archive may bring, checked against what the
// archive declares before anything is unpacked.
inline constexpr qint64 kMaxImportedConfigBytes = 64LL * 1024 * 1024;

struct ImportResult {
    QStringList names; // installed, in the archive's order
    QString keptIn;    // the new folder holding what the import replaced; empty when it replaced nothing
};

// All or nothing, under the configuration's lock: checks the whole archive
// and every file it would replace, keeps the current configuration beside it
// as "QuillTray.cfg.bak" (the configuration file's name plus ".bak"), then
// installs the archive's files in the configuration's folder. Every file it
// replaces (the old ".bak" too) is first kept in a new dated folder there,
// named in the result. An installed file takes the mode of the file it
// replaces; a new one 0666 less the umask. Paths the configuration gives
// for its scripts under the folder it was exported from are changed to this
// folder. Raises AppError, having changed nothing, for anything that is not
// a readable ZIP archive, one without a "QuillTray.cfg" the store can read
// or with one larger than kMaxImportedConfigBytes, one with a name that
// would land outside the folder ("..", an absolute name), a symbolic link,
// a reserved name (a lock, a ".bak", a staging folder) or a file where a
// folder stands (or the other way round); and when a file cannot be
// installed, having put back what it had replaced. The staging folder it
// unpacks in never outlives it; one left by a killed import is removed.
ImportResult importConfiguration(Platform &platform, const QString &configFile, const QString &archive);
