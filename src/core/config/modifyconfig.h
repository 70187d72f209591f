#pragma once

#include "core/config/filesafety.h"

#include <QString>

#include <functional>
#include <memory>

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
QString modifyConfig(const QString &fileName, const std::function<void(TIniStore &store)> &change);

// modifyConfig for a writer that changes the file again and again (the
// configuration dialog saves on every keystroke): it keeps the file as it
// loaded or saved it last, with that file's identity. Under the lock, the
// file is loaded again only when its identity is no longer the one kept,
// so a change by any other writer is still read before this one's. The
// lock, the atomic replace and its flush to the disk stay on every change.
class ConfigWriter final {
public:
    explicit ConfigWriter(QString fileName);
    ~ConfigWriter();
    ConfigWriter(const ConfigWriter &) = delete;
    ConfigWriter &operator=(const ConfigWriter &) = delete;

    // As modifyConfig.
    QString modify(const std::function<void(TIniStore &store)> &change);
    // Lets the kept file go; the next change loads it again.
    void forget();

private:
    QString m_fileName;
    std::unique_ptr<TIniStore> m_store;
    FileIdentity m_identity; // of the file m_store holds; unsettled when unknown
};
