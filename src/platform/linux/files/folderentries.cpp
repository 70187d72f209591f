#include "platform/folderentries.h"

#include <QFile>

#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

FolderEntry::Kind kindOf(const struct stat &st)
{
    if (S_ISDIR(st.st_mode))
        return FolderEntry::Kind::Folder;
    return S_ISREG(st.st_mode) ? FolderEntry::Kind::File : FolderEntry::Kind::Other;
}

// The kind the folder's listing gives, asked of the disk only for links and
// file systems that do not say: a large folder is then one pass of readdir
// instead of a stat per entry.
FolderEntry::Kind kindOf(int folderFd, const dirent &d, bool &symLink)
{
    symLink = d.d_type == DT_LNK;
    switch (d.d_type) {
    case DT_REG:
        return FolderEntry::Kind::File;
    case DT_DIR:
        return FolderEntry::Kind::Folder;
    case DT_LNK:
    case DT_UNKNOWN:
        break;
    default:
        return FolderEntry::Kind::Other;
    }
    struct stat st {};
    if (d.d_type == DT_UNKNOWN) {
        if (fstatat(folderFd, d.d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            return FolderEntry::Kind::Unknown;
        symLink = S_ISLNK(st.st_mode);
        if (!symLink)
            return kindOf(st);
    }
    return fstatat(folderFd, d.d_name, &st, 0) == 0 ? kindOf(st) : FolderEntry::Kind::Missing;
}

} // namespace

std::optional<std::vector<FolderEntry>> readFolderEntries(const QString &folder)
{
    DIR *dir = opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return std::nullopt;
    std::vector<FolderEntry> entries;
    while (const dirent *d = readdir(dir)) {
        if (strcmp(d->d_name, ".") == 0 || strcmp(d->d_name, "..") == 0)
            continue;
        FolderEntry entry;
        entry.name = QFile::decodeName(d->d_name);
        entry.kind = kindOf(dirfd(dir), *d, entry.symLink);
        entries.push_back(std::move(entry));
    }
    closedir(dir);
    return entries;
}
