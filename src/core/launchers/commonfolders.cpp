/*
 * Holds the fixed table behind the common-folders panel and takes the drive root out of a drive
 * box entry. A row carries a function instead of a path, so a folder is looked up, through the
 * Platform passed in, when its target is called and not when the table is built.
 */
#include "core/launchers/commonfolders.h"

#include "core/app/fileimages.h"
#include "core/app/scanfolder.h"
#include "core/common/shellqueries.h"

#include <QDir>

const std::vector<CommonFolderRow> &commonFolderRows()
{
    // Built on the first call and kept until the program ends, so references to the rows stay
    // valid.
    static const std::vector<CommonFolderRow> rows{
        {QStringLiteral("rowDocuments"), QStringLiteral(QT_TRANSLATE_NOOP("CommonFolders", "Documents")), 42,
         true, [](Platform &p) { return GetShellFolder(p, u"Personal"); }},
        {QStringLiteral("rowPictures"), QStringLiteral(QT_TRANSLATE_NOOP("CommonFolders", "Pictures")), 23,
         true, [](Platform &p) { return GetShellFolder(p, u"My Pictures"); }},
        {QStringLiteral("rowVideos"), QStringLiteral(QT_TRANSLATE_NOOP("CommonFolders", "Videos")), 24, true,
         [](Platform &p) { return GetShellFolder(p, u"My Video"); }},
        {QStringLiteral("rowMusic"), QStringLiteral(QT_TRANSLATE_NOOP("CommonFolders", "Music")), 24, true,
         [](Platform &p) { return GetShellFolder(p, u"My Music"); }},
        // The system's own folder is a place to look around in: the window stays.
        {QStringLiteral("rowWindows"), QStringLiteral(QT_TRANSLATE_NOOP("CommonFolders", "System")),
         images::Folder, false, [](Platform &p) { return GetWindowsFolder(p); }},
        {QStringLiteral("rowAutoScanDir"),
         QStringLiteral(QT_TRANSLATE_NOOP("CommonFolders", "Auto Scan Dir")), images::ScanFolder, true,
         [](Platform &p) {
             const QString folder = ScanFolderPath(p);
             // The path is returned whether or not the folder could be made.
             QDir().mkpath(folder);
             return folder;
         }},
    };
    return rows;
}

QString driveRootOf(const QString &entry)
{
    // Cutting at the last separator keeps one inside the root: "/media/a - b - Removable Drive"
    // gives "/media/a - b".
    const qsizetype cut = entry.lastIndexOf(QLatin1String(" - "));
    return (cut < 0 ? entry : entry.left(cut)).trimmed();
}
