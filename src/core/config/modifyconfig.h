#pragma once

#include <QString>

#include <functional>

class TIniStore;

// The one way to change the configuration file while other processes may
// write it too (--set from a console, the tray, the configuration dialog):
// takes an exclusive lock on it (the lock file "<file>.lock" beside it),
// loads the file afresh under the lock, lets `change` write to the store,
// saves, and releases the lock. Two writers at once therefore both keep
// their changes. The file's folder is made when missing.
//
// Raises AppError when the lock cannot be had within a few seconds, or the
// file cannot be read or saved. When `change` raises, what it wrote so far
// is saved as a released store saves, still under the lock.
//
// Returns the store's backup notice (see TIniStore::backupNotice): empty,
// or the text the caller shows once to say that the file as it was has been
// kept as "<file>.bak".
QString ModifyConfig(const QString &fileName, const std::function<void(TIniStore &store)> &change);
