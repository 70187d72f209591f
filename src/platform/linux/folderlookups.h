#pragma once

#include "platform/filesystem.h"

#include <QByteArray>
#include <QHash>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

// What `name` inside the open folder `folder` (or AT_FDCWD) is.
FileKind fileKindAt(int folder, const char *name);

// Looks names up inside folders it keeps open, so a run of questions about
// files in a few folders walks each folder's path once; a folder asked
// about often is read once, and a name it lacks, or holds as a folder, is
// answered without asking the disk again. Only for a caller that changes
// nothing on disk meanwhile: a folder renamed, replaced or filled after it
// was opened or read is still seen as it was.
class FolderLookups final : public FileLookups {
public:
    FolderLookups() = default;
    ~FolderLookups() override;
    FolderLookups(const FolderLookups &) = delete;
    FolderLookups &operator=(const FolderLookups &) = delete;

    FileKind fileKind(const QString &path) override;
    bool isProgramFile(const QString &file) override;

    // Questions about one folder before it is read: reading a large folder
    // (say /usr/bin) for a few names would cost more than it saves.
    static constexpr int kReadAfter = 8;

private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };
    // A folder's names with the kind its listing gives (a dirent type).
    using Names = std::unordered_map<std::string, unsigned char, NameHash, std::equal_to<>>;

    struct Folder {
        int fd = -1; // open for lookups, or -1 when the folder cannot be opened
        int asked = 0;
        std::shared_ptr<const Names> names; // once read; none when it cannot be
    };
    struct Place {
        int folder; // an open folder, AT_FDCWD, or -1 when the folder cannot be opened
        const char *name;
        const Names *names; // the folder's names, when read
    };
    // Where `path` (encoded) lies: its folder, opened once, and its last name.
    Place placeOf(const QByteArray &path);
    // The dirent type the folder's names give `place.name`, or one of these.
    static constexpr int kNotRead = -1, kMissing = -2;
    static int listedKind(const Place &place);
    // Whether that kind leaves the disk to be asked.
    static bool needsLook(int kind);
    void closeAll();

    QHash<QByteArray, Folder> m_folders; // folder path with its final "/"
};
