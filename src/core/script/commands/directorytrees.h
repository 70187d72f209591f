#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class Platform;

// What the folder-tree operations need besides the file system: the
// platform's copy, a chance to process pending GUI events, a progress
// report (entries done of the total) and a sink for failures, each given as
// the text that follows the line number (" : Failed to Copy (a) to (b)").
struct TreeContext {
    Platform &platform;
    std::function<void()> processEvents;
    std::function<void(qint64 done, qint64 total)> progress;
    std::function<void(const QString &text)> report;
};

// Folder paths are taken with a trailing separator. An entry of one tree maps
// to the other by replacing the leading folder, so a sub-folder whose path
// repeats the source's never moves elsewhere. Files and folders are created
// without following links inside the tree they are written to, and a file is
// replaced only once its new copy is complete. Every file that could not be
// read, copied or created is reported.

// What a copy of a tree did, by source path.
struct CopiedTree {
    QStringList files;   // copied
    QStringList failed;  // not copied, or in a folder that could not be read
    QStringList folders; // listed, each before the folders inside it
};

// Copies every listed (not hidden) file of `from` into `to`, replacing files
// there whatever their date; files only in `to` stay.
CopiedTree CopyDirectoryTree(const TreeContext &context, const QString &from, const QString &to);

// Copies the tree, then deletes from `from` only the files that arrived whole
// (same size and time on both sides, the source unchanged) and the folders
// that this empties. Returns the first thing left behind in `from` (a file
// that failed, a hidden file, a link, a file written meanwhile), or nothing
// when `from` is gone.
QString moveDirectoryTree(const TreeContext &context, const QString &from, const QString &to);

// Both ways: a file only on one side is copied to the other, a file on both
// ends up in its newer version on both; nothing else is deleted.
void SyncDirectories(const TreeContext &context, const QString &first, const QString &second);

// `target` follows `master`: newer files travel as for a sync, then files and
// emptied folders of the target that the master lacks are removed. Nothing
// is removed whose counterpart in the master could not be read. False, with
// nothing done, when the master is missing or cannot be read.
bool MirrorDirectory(const TreeContext &context, const QString &master, const QString &target);

// Deletes a folder with everything in it, hidden files included, depth
// first; stops at the first entry that cannot be deleted and returns it
// (nothing when the folder is gone).
QString deleteDirectoryTree(const QString &folder);

// Whether `inner` is `outer` itself or lies inside it (links resolved).
bool isSameOrInside(const QString &inner, const QString &outer);

// A folder no command deletes: a file-system root, or one that is or
// contains the home folder.
bool isProtectedFolder(Platform &platform, const QString &folder);
