#include "platform/linux/folderlookups.h"

#include "platform/linux/programfile.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Folders kept open at most, well below the usual limit of 1,024 descriptors.
constexpr qsizetype kMaxOpenFolders = 256;

// The name the system sees: QFile::encodeName's bytes, made in place for an
// all-ASCII path (nearly every one), which the general conversion makes
// several times slower.
QByteArray encoded(const QString &path)
{
    QByteArray bytes(path.size(), Qt::Uninitialized);
    char *out = bytes.data();
    for (const QChar c : path) {
        if (c.unicode() >= 0x80 || c.unicode() == 0)
            return QFile::encodeName(path);
        *out++ = char(c.unicode());
    }
    return bytes;
}

} // namespace

FileKind fileKindAt(int folder, const char *name)
{
    struct stat st {};
    if (folder == -1 || ::fstatat(folder, name, &st, 0) != 0)
        return FileKind::None;
    if (S_ISDIR(st.st_mode))
        return FileKind::Folder;
    if (!S_ISREG(st.st_mode))
        return FileKind::None;
    return st.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH) ? FileKind::RunnableFile : FileKind::File;
}

FolderLookups::~FolderLookups()
{
    closeAll();
}

void FolderLookups::closeAll()
{
    for (const Folder &folder : std::as_const(m_folders))
        if (folder.fd >= 0)
            ::close(folder.fd);
    m_folders.clear();
}

namespace {

// The names in the open folder `fd` with their kinds; nothing when the
// folder may be searched but not read.
template <typename Names> std::shared_ptr<const Names> readNames(int fd)
{
    const int readable = ::openat(fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (readable < 0)
        return nullptr;
    DIR *dir = ::fdopendir(readable);
    if (!dir) {
        ::close(readable);
        return nullptr;
    }
    auto names = std::make_shared<Names>();
    while (const dirent *entry = ::readdir(dir))
        names->emplace(entry->d_name, entry->d_type);
    ::closedir(dir);
    return names;
}

} // namespace

FolderLookups::Place FolderLookups::placeOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    // A relative name stays relative to the current folder, which may move.
    if (slash < 0 || !path.startsWith('/'))
        return {AT_FDCWD, path.constData(), nullptr};
    // "/a/b/" names the folder itself: "." inside it.
    const char *name = slash + 1 < path.size() ? path.constData() + slash + 1 : ".";
    auto found = m_folders.find(QByteArray::fromRawData(path.constData(), slash + 1));
    if (found == m_folders.end()) {
        if (m_folders.size() >= kMaxOpenFolders)
            closeAll();
        // O_PATH: looking names up needs the right to search the folder, as a
        // lookup by the whole path does, not to read it.
        const QByteArray folder = path.left(slash + 1); // a copy of its own, ended by a NUL
        found =
            m_folders.insert(folder, {::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC), 0, {}});
    }
    Folder &folder = *found;
    if (folder.fd >= 0 && ++folder.asked == kReadAfter)
        folder.names = readNames<Names>(folder.fd);
    return {folder.fd, name, folder.names.get()};
}

int FolderLookups::listedKind(const Place &place)
{
    if (!place.names)
        return kNotRead;
    const auto found = place.names->find(std::string_view(place.name));
    return found == place.names->end() ? kMissing : found->second;
}

bool FolderLookups::needsLook(int kind)
{
    // A file's mode says whether it may be run; a link leads elsewhere; some
    // file systems give no kinds.
    return kind == kNotRead || kind == DT_REG || kind == DT_LNK || kind == DT_UNKNOWN;
}

FileKind FolderLookups::fileKind(const QString &path)
{
    const QByteArray name = encoded(path);
    if (name.isEmpty())
        return FileKind::None;
    const Place place = placeOf(name);
    const int kind = listedKind(place);
    if (needsLook(kind))
        return fileKindAt(place.folder, place.name);
    // A folder, or nothing there; a device, a pipe or a socket is no file either.
    return kind == DT_DIR ? FileKind::Folder : FileKind::None;
}

bool FolderLookups::isProgramFile(const QString &file)
{
    if (file.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) {
        const FileKind kind = fileKind(file);
        return kind == FileKind::File || kind == FileKind::RunnableFile;
    }
    const QByteArray name = encoded(file);
    if (name.isEmpty())
        return false;
    const Place place = placeOf(name);
    return place.folder != -1 && needsLook(listedKind(place)) && isProgramFileAt(place.folder, place.name);
}
