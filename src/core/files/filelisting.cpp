#include "core/files/filelisting.h"

#include "core/common/texthelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <exception>
#include <optional>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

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

// One entry of a folder, its kind as a listing needs it: links followed, and
// whether the entry itself is a link.
struct Entry {
    enum class Kind { File, Folder, Other, Missing, Unknown };
    QString name;
    Kind kind = Kind::Unknown;
    bool symLink = false;
};

Entry::Kind kindOf(const struct stat &st)
{
    if (S_ISDIR(st.st_mode))
        return Entry::Kind::Folder;
    return S_ISREG(st.st_mode) ? Entry::Kind::File : Entry::Kind::Other;
}

// The kind the folder's listing gives, asked of the disk only for links and
// file systems that do not say: a large folder is then one pass of readdir
// instead of a stat per entry.
Entry::Kind kindOf(int folderFd, const dirent &d, bool &symLink)
{
    symLink = d.d_type == DT_LNK;
    switch (d.d_type) {
    case DT_REG:
        return Entry::Kind::File;
    case DT_DIR:
        return Entry::Kind::Folder;
    case DT_LNK:
    case DT_UNKNOWN:
        break;
    default:
        return Entry::Kind::Other;
    }
    struct stat st {};
    if (d.d_type == DT_UNKNOWN) {
        if (fstatat(folderFd, d.d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            return Entry::Kind::Unknown;
        symLink = S_ISLNK(st.st_mode);
        if (!symLink)
            return kindOf(st);
    }
    return fstatat(folderFd, d.d_name, &st, 0) == 0 ? kindOf(st) : Entry::Kind::Missing;
}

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
        if (*x >= 0x80 || *y >= 0x80) {
            const int order = a.toUpper().compare(b.toUpper());
            return order != 0 ? order < 0 : a < b;
        }
        const char16_t upperX = *x >= u'a' && *x <= u'z' ? char16_t(*x - 32) : *x;
        const char16_t upperY = *y >= u'a' && *y <= u'z' ? char16_t(*y - 32) : *y;
        if (upperX != upperY)
            return upperX < upperY;
    }
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

// The folder's entries but "." and "..", by name ignoring case; nothing when
// the folder cannot be read.
std::optional<std::vector<Entry>> readFolder(const QString &folder)
{
    DIR *dir = opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return std::nullopt;
    std::vector<Entry> entries;
    while (const dirent *d = readdir(dir)) {
        if (strcmp(d->d_name, ".") == 0 || strcmp(d->d_name, "..") == 0)
            continue;
        Entry entry;
        entry.name = QFile::decodeName(d->d_name);
        entry.kind = kindOf(dirfd(dir), *d, entry.symLink);
        entries.push_back(std::move(entry));
    }
    closedir(dir);
    std::sort(entries.begin(), entries.end(),
              [](const Entry &a, const Entry &b) { return byNameIgnoringCase(a.name, b.name); });
    return entries;
}

void listFolder(const QString &folder, const Listing &how)
{
    const std::optional<std::vector<Entry>> entries = readFolder(folder);
    if (!entries) {
        if (how.unreadable && QFileInfo::exists(folder))
            how.unreadable->append(folder);
        return;
    }
    for (const Entry &entry : *entries) {
        const QString &name = entry.name;
        if (name.startsWith(u'.'))
            continue; // hidden
        switch (entry.kind) {
        case Entry::Kind::Folder:
            if (!how.recursive || entry.symLink)
                continue;
            if (how.withFolders)
                how.list->append(folder + name + QLatin1Char('/'));
            listFolder(folder + name + QLatin1Char('/'), how);
            break;
        case Entry::Kind::File:
            if (matchesMask(how.withFolders ? name : Trimmed(name), how.upperMask))
                how.list->append(folder + name);
            break;
        case Entry::Kind::Unknown:
            if (how.unreadable)
                how.unreadable->append(folder + name); // named, but its kind cannot be read
            break;
        case Entry::Kind::Other:
        case Entry::Kind::Missing: // a link to nothing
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
        list.clear();
        return false;
    }
}

} // namespace

QFileInfoList SortedByName(QFileInfoList entries)
{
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
