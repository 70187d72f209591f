/*
 * Holds the parts of FileSystem that need no desktop of their own: naming a desktop entry,
 * classifying a path and making a lookup object that passes questions on.
 */
#include "platform/platform.h"

#include "platform/desktopentry.h"

#include <QFileInfo>

QString FileSystem::desktopEntryName(const QString &file)
{
    const DesktopEntry entry = readDesktopEntry(file, currentMessagesLocale());
    return entry.valid ? entry.name : QString();
}

FileKind FileSystem::fileKind(const QString &path)
{
    const QFileInfo info(path);
    if (path.isEmpty())
        return FileKind::None;
    if (info.isDir())
        return FileKind::Folder;
    // QFileInfo follows links, so a broken link ends here as None, as do sockets and pipes.
    if (!info.isFile())
        return FileKind::None;
    // One execute bit of the three is enough, even if it does not apply to the current user.
    const auto runnable = QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    return info.permissions() & runnable ? FileKind::RunnableFile : FileKind::File;
}

namespace {

// Asks the file system every time.
class DirectLookups final : public FileLookups {
public:
    explicit DirectLookups(FileSystem &files) : m_files(files) {}
    FileKind fileKind(const QString &path) override { return m_files.fileKind(path); }
    bool isProgramFile(const QString &file) override { return m_files.isProgramFile(file); }

private:
    // Not owned: the file system must outlive the lookups made from it.
    FileSystem &m_files;
};

} // namespace

std::unique_ptr<FileLookups> FileSystem::unchangingLookups()
{
    return std::make_unique<DirectLookups>(*this);
}
