#pragma once

#include <QString>
#include <QStringList>

// Folder listings. Hidden entries (names starting with ".") are never listed,
// entries come in the order the file system gives them, and the mask is a
// substring test on the upper-cased extension: "*.*" lists every file, a
// mask such as "*.exe *.cmd" lists files whose extension (dot included)
// occurs anywhere in it. Symbolic links to folders are listed but not entered.

// Appends the full paths of the matching files (of sub-folders too when
// recursive). False, with the list cleared, when the listing failed.
bool ListFiles(const QString &folder, QStringList &list, const QString &mask, bool recursive);

// Like ListFiles, but a recursive listing also appends each sub-folder, with
// a trailing separator, just before its contents. An empty folder name fails.
bool ListTree(const QString &folder, QStringList &list, const QString &mask, bool recursive);
