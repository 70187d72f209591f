/*
 * Lists folders as full paths, depth first, and sorts entries by name in the same way for listings
 * and for QFileInfo lists. Both public listings go through list(), which checks the folder name,
 * upper-cases the mask once and turns exceptions into false; listFolder then calls itself for
 * sub-folders with the same settings. Paths are made by plain joining, so each folder handed down
 * must end in a separator.
 */
#include "core/files/filelisting.h"

#include "core/common/texthelpers.h"
#include "platform/folderentries.h"

#include <QFileInfo>

#include <algorithm>
#include <exception>
#include <optional>
#include <vector>

namespace {

bool matchesMask(const QString &name, const QString &upperMask)
{
    if (upperMask == u"*.*")
        return true;
    // A name without an extension passes only "*.*". The test is for a substring, so "a.c" matches
    // "*.exe *.cmd" through ".CMD".
    const QString extension = extractFileExt(name).toUpper();
    return !extension.isEmpty() && upperMask.contains(extension);
}

struct Listing {
    QStringList *list;
    QString upperMask;
    bool recursive;
    bool withFolders;
    QStringList *unreadable;
};

// Upper-cased, as the original platform's file system orders a folder; names
// that differ only in case keep a fixed order. ASCII names, nearly all of
// them, are compared without making upper-cased copies.
bool byNameIgnoringCase(const QString &a, const QString &b)
{
    const char16_t *x = QStringView(a).utf16(), *y = QStringView(b).utf16();
    const char16_t *const end = x + std::min(a.size(), b.size());
    for (; x != end; ++x, ++y) {
        if (*x == *y && *x < 0x80)
            continue;
        // Once either side has a non-ASCII character, whole upper-cased copies are compared, as
        // upper-casing can change a string's length ("ß" becomes "SS").
        if (*x >= 0x80 || *y >= 0x80) {
            const int order = a.toUpper().compare(b.toUpper());
            return order != 0 ? order < 0 : a < b;
        }
        // Folding to upper case puts "_" (95) after the letters: "ab" comes before "a_", as "B" is
        // 66.
        const char16_t upperX = *x >= u'a' && *x <= u'z' ? char16_t(*x - 32) : *x;
        const char16_t upperY = *y >= u'a' && *y <= u'z' ? char16_t(*y - 32) : *y;
        if (upperX != upperY)
            return upperX < upperY;
    }
    // Reached when one name is the start of the other, case aside: the shorter comes first, and
    // equal lengths fall back to the exact order, so "A" precedes "a".
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

// The folder's entries but "." and "..", by name ignoring case; nothing when
// the folder cannot be read.
std::optional<std::vector<FolderEntry>> readFolder(const QString &folder)
{
    std::optional<std::vector<FolderEntry>> entries = readFolderEntries(folder);
    if (entries)
        std::sort(entries->begin(), entries->end(), [](const FolderEntry &a, const FolderEntry &b) {
            return byNameIgnoringCase(a.name, b.name);
        });
    return entries;
}

void listFolder(const QString &folder, const Listing &how)
{
    const std::optional<std::vector<FolderEntry>> entries = readFolder(folder);
    if (!entries) {
        // A folder that has vanished meanwhile is not reported.
        if (how.unreadable && QFileInfo::exists(folder))
            how.unreadable->append(folder);
        return;
    }
    for (const FolderEntry &entry : *entries) {
        const QString &name = entry.name;
        if (name.startsWith(u'.'))
            continue; // hidden
        switch (entry.kind) {
        case FolderEntry::Kind::Folder:
            // Not entering links keeps a link to a parent folder from recursing without end.
            if (!how.recursive || entry.symLink)
                continue;
            if (how.withFolders)
                how.list->append(folder + name + QLatin1Char('/'));
            listFolder(folder + name + QLatin1Char('/'), how);
            break;
        case FolderEntry::Kind::File:
            if (matchesMask(how.withFolders ? name : trimmed(name), how.upperMask))
                how.list->append(folder + name);
            break;
        case FolderEntry::Kind::Unknown:
            if (how.unreadable)
                how.unreadable->append(folder + name); // named, but its kind cannot be read
            break;
        case FolderEntry::Kind::Other:
        case FolderEntry::Kind::Missing: // a link to nothing
            break;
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
        // Clears also what the caller had in the list before the call.
        list.clear();
        return false;
    }
}

} // namespace

QFileInfoList sortedByName(QFileInfoList entries)
{
    // Each name is fetched once and kept beside its entry, instead of anew in each comparison.
    std::vector<std::pair<QString, QFileInfo>> named;
    named.reserve(size_t(entries.size()));
    for (QFileInfo &info : entries)
        named.emplace_back(info.fileName(), std::move(info));
    std::sort(named.begin(), named.end(),
              [](const auto &a, const auto &b) { return byNameIgnoringCase(a.first, b.first); });
    entries.clear();
    for (auto &[name, info] : named)
        entries.append(std::move(info));
    return entries;
}

bool ListFiles(const QString &folder, QStringList &list, const QString &mask, bool recursive)
{
    // The "::" is needed because the parameter `list` hides the function.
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
