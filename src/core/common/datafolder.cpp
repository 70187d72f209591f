/*
 * Looks for the shipped files in three places in turn; one of two marker files is enough to accept
 * a folder, and the executable's own folder comes first.
 */
#include "core/common/datafolder.h"

#include "core/common/texthelpers.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool holdsProgramData(const QString &folder)
{
    return QFileInfo::exists(folder + QStringLiteral("/QTX Files.ctd")) ||
           QFileInfo::exists(folder + QStringLiteral("/help/index.html"));
}

} // namespace

QString programDataFolder(const QString &executableFolder)
{
    const QString candidates[] = {executableFolder, executableFolder + QStringLiteral("/../share/quilltray"),
                                  executableFolder + QStringLiteral("/../../share/quilltray")};
    for (const QString &folder : candidates) {
        if (holdsProgramData(folder))
            return AddTrailingBackslash(QDir::cleanPath(folder));
    }
    return AddTrailingBackslash(executableFolder);
}
