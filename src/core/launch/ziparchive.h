#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class Platform;

// Called after each file with the count done and the total, for progress.
using ZipProgress = std::function<void(qsizetype done, qsizetype total)>;

// Writes a new ZIP archive (deflate, ZIP64 where needed) holding the listed
// files, named by their paths relative to `baseFolder` ("sub/file.txt"); a
// file outside it is stored under its full path without the leading "/".
// Missing and locked files are left out. Changes the current directory to
// the base folder. Never raises: false when the archive could not be written.
bool ZipFileList(Platform &platform, const QString &archive, const QString &baseFolder,
                 const QStringList &files, const ZipProgress &progress = {});

// Extracts every entry into `folder` (created when missing), keeping the
// entries' relative paths, times and execute bits and overwriting existing
// files. An entry whose name is absolute or climbs out of the folder with
// ".." is skipped, never written. Nothing happens when the archive does not
// exist. Raises AppError for a damaged archive or a file that cannot be
// written. Returns the names of the entries it skipped.
QStringList UnzipArchive(const QString &archive, const QString &folder, const ZipProgress &progress = {});

// Whether an entry name stays inside the folder it is extracted to.
bool IsSafeEntryName(const QString &name);
