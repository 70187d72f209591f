#include "core/script/commands/directorytrees.h"

#include "core/common/texthelpers.h"
#include "core/files/filelisting.h"
#include "core/script/commands/fileops.h"
#include "platform/platform.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace {

bool isFolderEntry(const QString &entry)
{
    return entry.endsWith(u'/');
}

// The same place in the other tree: the leading folder replaced.
QString mapEntry(const QString &entry, const QString &from, const QString &to)
{
    return entry.startsWith(from) ? to + QStringView(entry).mid(from.size()) : entry;
}

void report(const TreeContext &context, const QString &text)
{
    if (context.report)
        context.report(text);
}

// Creates folders inside one tree, never through a link, remembering those
// made or seen so a tree of thousands of files asks the file system once
// per folder, and reports each once when it cannot be made.
class FolderMaker {
public:
    FolderMaker(const TreeContext &context, const QString &tree) : m_context(context), m_tree(tree)
    {
        // The tree's own folder is the one the user named: made as named.
        if (!QDir().mkpath(tree))
            fail(tree);
        m_known.insert(tree, QFileInfo(tree).isDir());
    }

    bool make(const QString &folder)
    {
        if (folder.isEmpty())
            return true;
        const auto known = m_known.constFind(folder);
        if (known != m_known.constEnd())
            return *known;
        const bool made = m_context.platform.createFolderIn(m_tree, folder) == 0;
        if (!made)
            fail(folder);
        m_known.insert(folder, made);
        return made;
    }

private:
    void fail(const QString &folder)
    {
        report(m_context, QStringLiteral(" : Failed to Create Folder (") + folder + u')');
    }

    const TreeContext &m_context;
    QString m_tree;
    QHash<QString, bool> m_known;
};

struct TreeListing {
    QStringList entries;
    QStringList unreadable;
};

TreeListing listTree(const TreeContext &context, const QString &folder)
{
    TreeListing listing;
    ListTree(folder, listing.entries, QStringLiteral("*.*"), true, &listing.unreadable);
    for (const QString &entry : listing.unreadable)
        report(context, QStringLiteral(" : Failed to Read (") + entry + u')');
    return listing;
}

bool isInsideAny(const QString &path, const QStringList &entries)
{
    for (const QString &entry : entries) {
        if (path == entry || path.startsWith(AddTrailingBackslash(entry)))
            return true;
    }
    return false;
}

// Copies a file into `tree`, reporting a failure.
bool copy(const TreeContext &context, const QString &tree, const QString &from, const QString &to)
{
    if (fileops::copyFileIn(context.platform, tree, from, to))
        return true;
    report(context, QStringLiteral(" : Failed to Copy (") + from + QStringLiteral(") to (") + to + u')');
    return false;
}

void progress(const TreeContext &context, qint64 done, qint64 total)
{
    if (context.progress)
        context.progress(done, total);
}

void processEvents(const TreeContext &context)
{
    if (context.processEvents)
        context.processEvents();
}

QString canonicalOrClean(const QString &path)
{
    // The longest part that exists, resolved, and the rest as written.
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString rest;
    while (!existing.isEmpty() && !QFileInfo::exists(existing)) {
        const qsizetype slash = existing.lastIndexOf(u'/');
        if (slash <= 0)
            return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
        rest = existing.mid(slash) + rest;
        existing.truncate(slash);
    }
    return QDir::cleanPath(QFileInfo(existing).canonicalFilePath() + rest);
}

// The first pass of a sync: the listed files of `a` reach `b`, the newer one
// wins. The copy that replaces an older file is read in full before the old
// one goes.
void syncFirstPass(const TreeContext &context, const QString &a, const QString &b, const QStringList &left)
{
    FolderMaker folders(context, b);
    QStringList right;
    right.reserve(left.size());
    for (const QString &entry : left) {
        right.append(mapEntry(entry, a, b));
        processEvents(context);
    }
    for (qsizetype i = 0; i < left.size(); ++i) {
        const QString &l = left[i], &d = right[i];
        if (isFolderEntry(d))
            folders.make(d);
        if (!isFolderEntry(d) && folders.make(extractFilePath(d))) {
            const std::optional<qint64> timeD = fileops::packedTime(context.platform, d);
            if (timeD) {
                const std::optional<qint64> timeL = fileops::packedTime(context.platform, l);
                if (fileops::isNewer(timeL, timeD))
                    copy(context, b, l, d);
                else if (fileops::isNewer(timeD, timeL))
                    copy(context, a, d, l);
            } else {
                copy(context, b, l, d);
            }
        }
        processEvents(context);
        progress(context, i + 1, left.size());
    }
}

// Whether a moved file's copy is whole and its source unchanged since: the
// source is still the plain file that was copied, with the copy's size and time.
bool arrivedWhole(Platform &platform, const QString &source, const QString &target)
{
    const QFileInfo from(source), to(target);
    if (from.isSymLink() || !from.isFile() || to.isSymLink() || !to.isFile() || from.size() != to.size())
        return false;
    const std::optional<qint64> time = platform.modificationTime(source);
    return time && time == platform.modificationTime(target);
}

// What keeps a folder: its first file by name, else what keeps its first
// sub-folder, else the folder itself.
QString firstLeftIn(const QString &folder)
{
    const QFileInfoList entries = sortedByName(
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    for (const QFileInfo &entry : entries) {
        if (!entry.isDir() || entry.isSymLink())
            return entry.filePath();
    }
    return entries.isEmpty() ? folder : firstLeftIn(entries.first().filePath());
}

} // namespace

CopiedTree CopyDirectoryTree(const TreeContext &context, const QString &from, const QString &to)
{
    const TreeWrites writes(context.platform);
    FolderMaker folders(context, to);
    const TreeListing source = listTree(context, from);
    CopiedTree result;
    result.failed = source.unreadable;
    for (qsizetype i = 0; i < source.entries.size(); ++i) {
        const QString &entry = source.entries[i];
        const QString target = mapEntry(entry, from, to);
        if (isFolderEntry(target)) {
            folders.make(target);
            result.folders.append(entry);
        } else if (folders.make(extractFilePath(target)) && copy(context, to, entry, target)) {
            result.files.append(entry);
        } else {
            result.failed.append(entry);
        }
        processEvents(context);
        progress(context, i + 1, source.entries.size());
    }
    return result;
}

QString moveDirectoryTree(const TreeContext &context, const QString &from, const QString &to)
{
    const CopiedTree copied = CopyDirectoryTree(context, from, to);
    for (const QString &file : copied.files) {
        if (arrivedWhole(context.platform, file, mapEntry(file, from, to)) && !fileops::deleteFile(file))
            report(context, QStringLiteral(" : Failed to Delete (") + file + u')');
    }
    // Deepest first: each folder goes only when nothing is left in it.
    for (auto folder = copied.folders.crbegin(); folder != copied.folders.crend(); ++folder)
        QDir().rmdir(*folder);
    if (!QDir().rmdir(from) && QFileInfo::exists(from))
        return copied.failed.isEmpty() ? firstLeftIn(from) : copied.failed.first();
    return QString();
}

void SyncDirectories(const TreeContext &context, const QString &first, const QString &second)
{
    const TreeWrites writes(context.platform);
    syncFirstPass(context, first, second, listTree(context, first).entries);
    // Second pass, listed afresh: what only the second folder holds.
    FolderMaker folders(context, first);
    for (const QString &entry : listTree(context, second).entries) {
        const QString back = mapEntry(entry, second, first);
        if (isFolderEntry(entry))
            folders.make(back);
        else if (!QFileInfo(back).isFile())
            copy(context, first, entry, back);
    }
}

bool MirrorDirectory(const TreeContext &context, const QString &master, const QString &target)
{
    if (!QFileInfo(master).isDir())
        return false;
    const TreeWrites writes(context.platform);
    const TreeListing left = listTree(context, master);
    if (left.unreadable.contains(master))
        return false;
    syncFirstPass(context, master, target, left.entries);
    // The first pass changes no name in the master, so its listing says what
    // it holds without asking the disk once more for every file.
    const QSet<QString> inMaster(left.entries.cbegin(), left.entries.cend());
    for (const QString &entry : listTree(context, target).entries) {
        const QString back = mapEntry(entry, target, master);
        // What the master holds there is unknown: its counterpart stays.
        if (isInsideAny(back, left.unreadable))
            continue;
        if (!isFolderEntry(entry)) {
            if (!inMaster.contains(back)) {
                if (!fileops::deleteFile(entry))
                    report(context, QStringLiteral(" : Failed to Delete (") + entry + u')');
                QDir().rmdir(extractFilePath(entry)); // only when it is now empty
            }
        } else if (!inMaster.contains(back)) {
            QDir().rmdir(entry);
        }
    }
    return true;
}

QString deleteDirectoryTree(const QString &folder)
{
    const QFileInfo info(folder);
    if (info.isSymLink() || !info.isDir())
        return QFile::remove(folder) ? QString() : folder;
    const QFileInfoList entries = sortedByName(
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    for (const QFileInfo &entry : entries) {
        if (entry.isDir() && !entry.isSymLink()) {
            const QString stopped = deleteDirectoryTree(entry.filePath());
            if (!stopped.isEmpty())
                return stopped;
        } else if (!fileops::deleteFile(entry.filePath())) {
            return entry.filePath();
        }
    }
    return QDir().rmdir(folder) ? QString() : folder;
}

bool isSameOrInside(const QString &inner, const QString &outer)
{
    const QString a = canonicalOrClean(inner);
    const QString b = canonicalOrClean(outer);
    return a == b || a.startsWith(AddTrailingBackslash(b));
}

bool isProtectedFolder(Platform &platform, const QString &folder)
{
    const QString path = canonicalOrClean(folder);
    return path == u"/" || isSameOrInside(QDir::homePath(), path) || platform.storageOf(path).fileSystemRoot;
}
