#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class Platform;

// What the folder-tree operations need besides the file system: the
// platform's copy, a chance to process pending GUI events, and a progress
// report (entries done of the total).
struct TreeContext {
    Platform &platform;
    std::function<void()> processEvents;
    std::function<void(qint64 done, qint64 total)> progress;
};

// Folder paths are taken with a trailing separator. An entry of one tree maps
// to the other by replacing the leading folder, so a sub-folder whose path
// repeats the source's never moves elsewhere.

// Copies every listed (not hidden) file of `from` into `to`, replacing files
// there whatever their date; files only in `to` stay. Returns the files that
// could not be copied.
QStringList CopyDirectoryTree(const TreeContext &context, const QString &from, const QString &to);

// Both ways: a file only on one side is copied to the other, a file on both
// ends up in its newer version on both; nothing else is deleted.
void SyncDirectories(const TreeContext &context, const QString &first, const QString &second);

// `target` follows `master`: newer files travel as for a sync, then files and
// emptied folders of the target that the master lacks are removed.
void MirrorDirectory(const TreeContext &context, const QString &master, const QString &target);

// Deletes a folder with everything in it, hidden files included, depth
// first; stops at the first entry that cannot be deleted. Returns whether the
// folder is gone.
bool DeleteDirectoryTree(const QString &folder);

// Whether `inner` is `outer` itself or lies inside it (links resolved).
bool IsSameOrInside(const QString &inner, const QString &outer);

// A folder no command deletes: a file-system root or the home folder.
bool IsProtectedFolder(const QString &folder);
