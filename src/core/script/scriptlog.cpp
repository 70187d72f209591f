/*
 * Opens, fills and commits a QSaveFile in one chain that stops at the first failure, so a failed
 * write never reaches commit.
 */
#include "core/script/scriptlog.h"

#include "core/common/apperror.h"
#include "core/common/translation.h"

#include <QSaveFile>

void ScriptLog::writeEntries(const QString &fileName, const std::function<bool(QSaveFile &)> &writeAll)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || !writeAll(file) || !file.commit())
        throw AppError(
            Tr("ScriptLog", "Cannot save the log to \"%1\": %2").arg(fileName, file.errorString()));
}
