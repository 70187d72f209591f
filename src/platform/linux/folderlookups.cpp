#include "platform/linux/folderlookups.h"

#include "platform/linux/programfile.h"

#include <QFile>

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
    for (const int fd : std::as_const(m_folders))
        if (fd >= 0)
            ::close(fd);
    m_folders.clear();
}

FolderLookups::Place FolderLookups::placeOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    // A relative name stays relative to the current folder, which may move.
    if (slash < 0 || !path.startsWith('/'))
        return {AT_FDCWD, path.constData()};
    // "/a/b/" names the folder itself: "." inside it.
    const char *name = slash + 1 < path.size() ? path.constData() + slash + 1 : ".";
    const auto found = m_folders.constFind(QByteArray::fromRawData(path.constData(), slash + 1));
    if (found != m_folders.constEnd())
        return {*found, name};
    if (m_folders.size() >= kMaxOpenFolders)
        closeAll();
    // O_PATH: looking names up needs the right to search the folder, as a
    // lookup by the whole path does, not to read it.
    const QByteArray folder = path.left(slash + 1); // a copy of its own, ended by a NUL
    const int fd = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    m_folders.insert(folder, fd);
    return {fd, name};
}

FileKind FolderLookups::fileKind(const QString &path)
{
    const QByteArray name = encoded(path);
    if (name.isEmpty())
        return FileKind::None;
    const Place place = placeOf(name);
    return fileKindAt(place.folder, place.name);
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
    return place.folder != -1 && isProgramFileAt(place.folder, place.name);
}
