#include "platform/fake/fakeplatform.h"

#include "platform/filecopy.h"
#include "platform/folderstorage.h"

#include <QFileInfo>

std::optional<QString> FakePlatform::userFolder(QStringView shellName)
{
    const auto it = userFolders.constFind(shellName.toString().toLower());
    if (it == userFolders.constEnd())
        return std::nullopt;
    return *it;
}

bool FakePlatform::isProgramFile(const QString &file)
{
    const QFileInfo info(file);
    return info.isFile() && info.isExecutable();
}

int FakePlatform::runProgramAndWait(const QString &program, const QStringList &arguments,
                                    const WhileWaiting &whileWaiting)
{
    const int result = RecordingPlatform::runProgramAndWait(program, arguments, whileWaiting);
    if (whileWaiting)
        whileWaiting(); // as a real wait does, at least once
    return result;
}

// The file actions are recorded, then done by the platform's own file code.
int FakePlatform::copyFile(const QString &from, const QString &to)
{
    RecordingPlatform::copyFile(from, to);
    return filecopy::copyFile(from, to);
}

int FakePlatform::createFolderIn(const QString &tree, const QString &folder)
{
    RecordingPlatform::createFolderIn(tree, folder);
    return filecopy::createFolders(tree, folder);
}

int FakePlatform::copyFileIn(const QString &tree, const QString &from, const QString &to)
{
    RecordingPlatform::copyFileIn(tree, from, to);
    return filecopy::copyFileIn(tree, from, to);
}

int FakePlatform::writeFileIn(const QString &tree, const QString &to, unsigned mode,
                              std::optional<qint64> modified, const FileSource &read)
{
    RecordingPlatform::writeFileIn(tree, to, mode, modified, read);
    return filecopy::writeFileIn(tree, to, mode, modified, read);
}

void FakePlatform::endTreeWrites()
{
    filecopy::closeKeptFolders();
}

std::optional<qint64> FakePlatform::modificationTime(const QString &file)
{
    const QFileInfo info(file);
    if (!info.isFile())
        return std::nullopt;
    return info.lastModified().toMSecsSinceEpoch();
}

FolderStorage FakePlatform::storageOf(const QString &path)
{
    if (storage)
        return *storage;
    // The file system's own answer, as the desktop gets it: the mount table,
    // which a chroot or a container may not describe, is not asked.
    return folderstorage::query(path, {});
}
