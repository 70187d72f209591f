#include "core/script/commands/directorytrees.h"

#include "core/launch/filelisting.h"
#include "core/launch/texthelpers.h"
#include "core/script/commands/fileops.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>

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

// Creates folders, remembering those made or seen so a tree of thousands of
// files asks the file system once per folder.
class FolderMaker {
public:
    void make(const QString &folder)
    {
        if (folder.isEmpty() || m_known.contains(folder))
            return;
        QDir().mkpath(folder);
        m_known.insert(folder);
    }

private:
    QSet<QString> m_known;
};

QStringList listTree(const QString &folder)
{
    QStringList entries;
    ListTree(folder, entries, QStringLiteral("*.*"), true);
    return entries;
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

// The first pass of a sync: files of `a` reach `b`, the newer one wins.
void syncFirstPass(const TreeContext &context, const QString &a, const QString &b, FolderMaker &folders)
{
    folders.make(b);
    const QStringList left = listTree(a);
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
        folders.make(ExtractFilePath(d));
        if (!isFolderEntry(d)) {
            const std::optional<qint64> timeD = fileops::packedTime(context.platform, d);
            if (timeD) {
                const std::optional<qint64> timeL = fileops::packedTime(context.platform, l);
                if (fileops::isNewer(timeL, timeD)) {
                    fileops::deleteFile(d);
                    fileops::copyFile(context.platform, l, d);
                } else if (fileops::isNewer(timeD, timeL)) {
                    fileops::deleteFile(l);
                    fileops::copyFile(context.platform, d, l);
                }
            } else {
                fileops::copyFile(context.platform, l, d);
            }
        }
        processEvents(context);
        progress(context, i + 1, left.size());
    }
}

} // namespace

QStringList CopyDirectoryTree(const TreeContext &context, const QString &from, const QString &to)
{
    FolderMaker folders;
    folders.make(to);
    const QStringList source = listTree(from);
    QStringList failed;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QString target = mapEntry(source[i], from, to);
        if (isFolderEntry(target)) {
            folders.make(target);
        } else {
            if (QFileInfo(target).isFile())
                fileops::deleteFile(target);
            folders.make(ExtractFilePath(target));
            if (!fileops::copyFile(context.platform, source[i], target))
                failed.append(source[i]);
        }
        processEvents(context);
        progress(context, i + 1, source.size());
    }
    return failed;
}

void SyncDirectories(const TreeContext &context, const QString &first, const QString &second)
{
    FolderMaker folders;
    syncFirstPass(context, first, second, folders);
    // Second pass, listed afresh: what only the second folder holds.
    for (const QString &entry : listTree(second)) {
        const QString back = mapEntry(entry, second, first);
        if (isFolderEntry(entry))
            folders.make(back);
        else if (!QFileInfo(back).isFile())
            fileops::copyFile(context.platform, entry, back);
    }
}

void MirrorDirectory(const TreeContext &context, const QString &master, const QString &target)
{
    FolderMaker folders;
    syncFirstPass(context, master, target, folders);
    for (const QString &entry : listTree(target)) {
        const QString back = mapEntry(entry, target, master);
        if (!isFolderEntry(entry)) {
            if (!QFileInfo(back).isFile()) {
                fileops::deleteFile(entry);
                QDir().rmdir(ExtractFilePath(entry)); // only when it is now empty
            }
        } else if (!QFileInfo(back).isDir()) {
            QDir().rmdir(entry);
        }
    }
}

bool DeleteDirectoryTree(const QString &folder)
{
    const QFileInfo info(folder);
    if (info.isSymLink() || !info.isDir())
        return QFile::remove(folder);
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QFileInfo entry = it.fileInfo();
        const bool deleted = (entry.isDir() && !entry.isSymLink()) ? DeleteDirectoryTree(entry.filePath())
                                                                   : fileops::deleteFile(entry.filePath());
        if (!deleted)
            return false;
    }
    return QDir().rmdir(folder);
}

bool IsSameOrInside(const QString &inner, const QString &outer)
{
    const QString a = canonicalOrClean(inner);
    const QString b = canonicalOrClean(outer);
    return a == b || a.startsWith(AddTrailingBackslash(b));
}

bool IsProtectedFolder(const QString &folder)
{
    const QString path = canonicalOrClean(folder);
    if (path == u"/" || path == canonicalOrClean(QDir::homePath()))
        return true;
    const QStorageInfo storage(path);
    return storage.isValid() && QDir::cleanPath(storage.rootPath()) == path;
}
