#pragma once

#include <QString>

#include <optional>

// What tells one version of a file from the next without reading it: the
// device and inode (a replace makes a new one), the size and the
// modification time to the nanosecond (a write in place). Timestamps come
// from a clock that ticks every few milliseconds, so a write in the same
// tick as the last one can leave the time as it was: `settled` says the
// clock had already moved past the modification time when the identity was
// taken, so any later write carries a later time. Only a settled identity
// may stand for the file's contents.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedSeconds = 0;
    qint64 modifiedNanoseconds = 0;
    bool settled = false;

    // The same version of the same file, as far as the identity can tell.
    bool sameVersion(const FileIdentity &other) const
    {
        return device == other.device && inode == other.inode && size == other.size &&
               modifiedSeconds == other.modifiedSeconds && modifiedNanoseconds == other.modifiedNanoseconds;
    }
};

// The identity of the file `path` names (a link is followed); nothing when
// it cannot be had (a missing file). Implemented by the desktop's platform
// (linux/files/fileidentity.cpp), in the file primitives the core calls
// directly.
std::optional<FileIdentity> identityOf(const QString &path);
