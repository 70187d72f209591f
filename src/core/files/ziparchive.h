#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class Platform;

// Called after each file with the count done and the total, for progress.
using ZipProgress = std::function<void(qsizetype done, qsizetype total)>;

// Writes a new ZIP archive (deflate, ZIP64 where needed) holding the listed
// files, named by their paths relative to `baseFolder` ("sub/file.txt"); a
// file outside it is stored under its full path without the leading "/".
// Files that are missing or cannot be read are left out and appended to
// `leftOut`. Changes the current directory to the base folder. Never raises:
// false when the archive could not be written.
bool ZipFileList(Platform &platform, const QString &archive, const QString &baseFolder,
                 const QStringList &files, const ZipProgress &progress = {}, QStringList *leftOut = nullptr);

// Extracts every entry into `folder` (created when missing), keeping the
// entries' relative paths, times and permissions (less the umask) and
// replacing existing files; nothing inside `folder` is written through a
// link. An entry whose name is absolute or holds a "." or ".." part is
// skipped, never written, and handed to `skipped` before anything else
// happens. A name that occurs twice is written once, from its last entry.
// Nothing happens when the archive does not exist. Raises AppError, having
// written nothing, for an archive whose entries overlap, that declares more
// than the destination's free space or more than its compressed data can
// hold; and, keeping no partial file, for an entry that holds more than it
// declares, a damaged archive or a file that cannot be written. When the
// destination's file system does not tell its free space, `spaceUnknown` gets
// the system's reason (a warning is printed without it) and the extraction
// goes on within the other bounds.
void UnzipArchive(Platform &platform, const QString &archive, const QString &folder,
                  const std::function<void(const QString &name)> &skipped, const ZipProgress &progress = {},
                  const std::function<void(const QString &reason)> &spaceUnknown = {});

// An entry as the archive's directory lists it.
struct ZipEntryInfo {
    QString name;
    bool folder = false;
    bool link = false; // a symbolic link stored by a Unix zip tool
    qint64 size = -1;  // the size it declares unpacked; -1 when it declares none
};
// Every entry of an archive, in order. Raises AppError for an archive that
// cannot be opened or read.
std::vector<ZipEntryInfo> listZipEntries(const QString &archive);

// Whether an entry name stays inside the folder it is extracted to and names
// something in it: not absolute, no "." or ".." part.
bool isSafeEntryName(const QString &name);
