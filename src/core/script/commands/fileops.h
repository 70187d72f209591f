#pragma once

#include <QString>

#include <optional>

class Platform;

// The single-file steps the file and folder commands are made of.
namespace fileops {

// A file whose permissions allow nobody to write it. Like a read-only
// attribute, this holds for every user, so such a file is neither replaced
// nor deleted by a command.
bool isReadOnly(const QString &path);

// Copies a file over any existing target (not a read-only one), keeping the
// source's modification time; the target's folder must exist.
bool copyFile(Platform &platform, const QString &from, const QString &to);

// The same inside the folder tree `tree`: no link below it is followed, and
// the old target stays whole until the copy is complete.
bool copyFileIn(Platform &platform, const QString &tree, const QString &from, const QString &to);

// Deletes a file unless it is read-only.
bool deleteFile(const QString &path);

// The modification time at the two-second resolution files are compared at;
// nothing for a missing file.
std::optional<qint64> packedTime(Platform &platform, const QString &path);

// Whether time `a` is strictly newer than `b`; a missing file is never newer.
bool isNewer(const std::optional<qint64> &a, const std::optional<qint64> &b);

} // namespace fileops
