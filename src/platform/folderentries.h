#pragma once

#include <QString>

#include <optional>
#include <vector>

// One entry of a folder, its kind as a listing needs it: links followed, and
// whether the entry itself is a link.
struct FolderEntry {
    enum class Kind {
        File,    // a regular file
        Folder,  // a folder
        Other,   // a device, a pipe, a socket
        Missing, // a link to nothing
        Unknown, // named, but its kind cannot be read
    };
    QString name;
    Kind kind = Kind::Unknown;
    bool symLink = false;
};

// The entries of `folder` but "." and "..", in the order the file system
// gives them; nothing when the folder cannot be read. A kind is asked of the
// disk only where the folder's listing does not say it (links, some file
// systems), so a large folder is one pass. Implemented by the desktop's
// platform (linux/files/folderentries.cpp), in the file primitives the core
// calls directly.
std::optional<std::vector<FolderEntry>> readFolderEntries(const QString &folder);
