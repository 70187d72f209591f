#pragma once

#include "platform/filesystem.h"

#include <QByteArray>
#include <QHash>

// What `name` inside the open folder `folder` (or AT_FDCWD) is.
FileKind fileKindAt(int folder, const char *name);

// Looks names up inside folders it keeps open, so a run of questions about
// files in a few folders walks each folder's path once. Only for a caller
// that changes nothing on disk meanwhile: a folder renamed or replaced
// after it was opened is still seen as it was.
class FolderLookups final : public FileLookups {
public:
    FolderLookups() = default;
    ~FolderLookups() override;
    FolderLookups(const FolderLookups &) = delete;
    FolderLookups &operator=(const FolderLookups &) = delete;

    FileKind fileKind(const QString &path) override;
    bool isProgramFile(const QString &file) override;

private:
    struct Place {
        int folder; // an open folder, AT_FDCWD, or -1 when the folder cannot be opened
        const char *name;
    };
    // Where `path` (encoded) lies: its folder, opened once, and its last name.
    Place placeOf(const QByteArray &path);
    void closeAll();

    QHash<QByteArray, int> m_folders; // folder path with its final "/" → descriptor or -1
};
