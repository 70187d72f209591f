#pragma once

#include <QFileInfoList>
#include <QString>
#include <QStringList>

// Folder listings. Hidden entries (names starting with ".") are never listed,
// entries of a folder come by name ignoring case (sortedByName), and the
// mask is a substring test on the upper-cased extension: "*.*" lists every
// file, a mask such as "*.exe *.cmd" lists files whose extension (dot
// included) occurs anywhere in it. Symbolic links to folders are listed but
// not entered. A folder name holding a NUL character lists nothing and fails.

// Appends the full paths of the matching files (of sub-folders too when
// recursive). False, with the list cleared, when the listing failed.
bool ListFiles(const QString &folder, QStringList &list, const QString &mask, bool recursive);

// Like ListFiles, but a recursive listing also appends each sub-folder, with
// a trailing separator, just before its contents. An empty folder name fails.
// Folders that exist but could not be read (and entries whose kind could not
// be read) are appended to `unreadable`: what they hold is unknown, not absent.
bool ListTree(const QString &folder, QStringList &list, const QString &mask, bool recursive,
              QStringList *unreadable = nullptr);

// Entries in the order of the original platform's file system: by name,
// ignoring letter case.
QFileInfoList sortedByName(QFileInfoList entries);
