#pragma once

#include <QString>

#include <optional>

// What the file system says of a path at one look: its kind, its
// permissions and what tells the file from every other on the machine.
struct FileStatus {
    enum class Kind { File, Folder, SymLink, Pipe, Device, Socket, Other };
    Kind kind = Kind::Other;
    unsigned permissions = 0; // the permission bits, set-id and sticky bits included (07777)
    quint64 device = 0;
    quint64 inode = 0;

    // The same file, whatever names lead to it (links, bind mounts).
    bool sameFile(const FileStatus &other) const { return device == other.device && inode == other.inode; }
};

enum class FollowLinks { Yes, No };

// The status of `path`, of the file a link names unless `follow` says No
// (then a link is a SymLink); nothing, with the system's error number in
// `error` when given, when it cannot be had. Implemented by the desktop's
// platform (linux/files/filestatus.cpp), in the file primitives the core
// calls directly.
std::optional<FileStatus> fileStatus(const QString &path, FollowLinks follow, int *error = nullptr);
