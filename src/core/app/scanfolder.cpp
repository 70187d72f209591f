#include "core/app/scanfolder.h"

#include "core/launch/filelisting.h"
#include "core/launch/shellqueries.h"
#include "core/launch/texthelpers.h"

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
