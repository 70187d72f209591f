#include "core/launch/filelisting.h"

#include "core/launch/texthelpers.h"

#include <QDirIterator>
#include <QFileInfo>

#include <exception>

namespace {

bool matchesMask(const QString &name, const QString &upperMask)
{
    if (upperMask == u"*.*")
        return true;
    const QString extension = ExtractFileExt(name).toUpper();
    return !extension.isEmpty() && upperMask.contains(extension);
}

bool listFolder(const QString &folder, QStringList &list, const QString &upperMask, bool recursive,
                bool withFolders)
{
    try {
        QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        while (it.hasNext()) {
            it.next();
            const QFileInfo info = it.fileInfo();
            const QString name = info.fileName();
            if (info.isDir()) {
                if (!recursive || info.isSymLink())
                    continue;
                if (withFolders)
                    list.append(folder + name + QLatin1Char('/'));
                // A failing sub-listing clears the list; this level goes on.
                listFolder(folder + name + QLatin1Char('/'), list, upperMask, recursive, withFolders);
            } else if (matchesMask(withFolders ? name : Trimmed(name), upperMask)) {
                list.append(folder + name);
            }
        }
        return true;
    } catch (const std::exception &) {
        list.clear();
        return false;
    }
}

} // namespace

bool ListFiles(const QString &folder, QStringList &list, const QString &mask, bool recursive)
{
    return listFolder(AddTrailingBackslash(folder), list, mask.toUpper(), recursive, false);
}

bool ListTree(const QString &folder, QStringList &list, const QString &mask, bool recursive)
{
    if (folder.isEmpty()) {
        list.clear();
        return false;
    }
    return listFolder(AddTrailingBackslash(folder), list, mask.toUpper(), recursive, true);
}
