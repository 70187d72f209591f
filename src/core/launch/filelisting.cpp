#include "core/launch/filelisting.h"

#include "core/common/texthelpers.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <exception>

namespace {

bool matchesMask(const QString &name, const QString &upperMask)
{
    if (upperMask == u"*.*")
        return true;
    const QString extension = ExtractFileExt(name).toUpper();
    return !extension.isEmpty() && upperMask.contains(extension);
}

struct Listing {
    QStringList *list;
    QString upperMask;
    bool recursive;
    bool withFolders;
    QStringList *unreadable;
};

void listFolder(const QString &folder, const Listing &how)
{
    // "." and ".." are asked for too: a folder that can be opened always
    // holds them, so an empty answer means it could not be read.
    const QFileInfoList entries = SortedByName(
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Unsorted));
    if (entries.isEmpty()) {
        if (how.unreadable && QFileInfo::exists(folder))
            how.unreadable->append(folder);
        return;
    }
    for (const QFileInfo &info : entries) {
        const QString name = info.fileName();
        if (name.startsWith(u'.'))
            continue; // hidden, and "." and ".."
        if (info.isDir()) {
            if (!how.recursive || info.isSymLink())
                continue;
            if (how.withFolders)
                how.list->append(folder + name + QLatin1Char('/'));
            listFolder(folder + name + QLatin1Char('/'), how);
        } else if (info.isFile()) {
            if (matchesMask(how.withFolders ? name : Trimmed(name), how.upperMask))
                how.list->append(folder + name);
        } else if (!info.exists() && !info.isSymLink() && how.unreadable) {
            how.unreadable->append(folder + name); // named, but its kind cannot be read
        }
    }
}

bool list(const QString &folder, QStringList &list, const QString &mask, bool recursive, bool withFolders,
          QStringList *unreadable)
{
    // A NUL would end the name the system sees while the listing goes on
    // building longer paths from it, without end.
    if (folder.contains(QChar(0))) {
        list.clear();
        return false;
    }
    try {
        listFolder(AddTrailingBackslash(folder), {&list, mask.toUpper(), recursive, withFolders, unreadable});
        return true;
    } catch (const std::exception &) {
        list.clear();
        return false;
    }
}

} // namespace

QFileInfoList SortedByName(QFileInfoList entries)
{
    // Upper-cased, as the original platform's file system orders a folder;
    // names that differ only in case keep a fixed order.
    std::vector<std::pair<QString, QFileInfo>> keyed;
    keyed.reserve(size_t(entries.size()));
    for (QFileInfo &info : entries)
        keyed.emplace_back(info.fileName().toUpper(), std::move(info));
    std::sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) {
        const int order = a.first.compare(b.first);
        return order != 0 ? order < 0 : a.second.fileName() < b.second.fileName();
    });
    entries.clear();
    for (auto &[key, info] : keyed)
        entries.append(std::move(info));
    return entries;
}

bool ListFiles(const QString &folder, QStringList &list, const QString &mask, bool recursive)
{
    return ::list(folder, list, mask, recursive, false, nullptr);
}

bool ListTree(const QString &folder, QStringList &list, const QString &mask, bool recursive,
              QStringList *unreadable)
{
    if (folder.isEmpty()) {
        list.clear();
        return false;
    }
    return ::list(folder, list, mask, recursive, true, unreadable);
}
