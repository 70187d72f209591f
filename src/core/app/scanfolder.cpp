/*
 * Locates the drop folder below the application data folder and lists its files, creating the
 * folder before the listing so that it is there from the first run.
 */
#include "core/app/scanfolder.h"

#include "core/common/shellqueries.h"
#include "core/common/texthelpers.h"
#include "core/files/filelisting.h"

#include <QDir>

QString ScanFolderPath(Platform &platform)
{
    return AddTrailingBackslash(GetShellFolder(platform, u"AppData")) +
           QStringLiteral("Quill/QuillTrayAuto/");
}

QStringList ListScanFolder(Platform &platform)
{
    const QString folder = ScanFolderPath(platform);
    QDir().mkpath(folder);
    QStringList files;
    ListFiles(folder, files, QStringLiteral("*.*"), false);
    return files;
}
