#include "core/config/modifyconfig.h"

#include "core/common/apperror.h"
#include "core/config/filesafety.h"
#include "core/config/inistore.h"

#include <QDir>
#include <QFileInfo>

namespace {
// Writers hold the lock for one load and save; waiting longer than this
// means the holder is stuck, and the user hears about it.
constexpr std::chrono::seconds kLockPatience{10};
} // namespace

QString ModifyConfig(const QString &fileName, const std::function<void(TIniStore &store)> &change)
{
    const QString folder = QFileInfo(fileName).absolutePath();
    if (!QDir().mkpath(folder))
        throw AppError(QStringLiteral("Cannot create the folder \"%1\".").arg(folder));
    const FileLock lock(fileName + QStringLiteral(".lock"), fileName, kLockPatience);
    TIniStore store(fileName);
    change(store);
    store.UpdateFile();
    return store.backupNotice();
}
