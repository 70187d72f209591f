#pragma once

#include <QString>

#include <functional>
#include <optional>

// Copying and writing real files, the plain file code behind FileSystem's
// copies and writes inside trees: implemented once per desktop
// (linux/files/filecopy.cpp, in the file primitives' library), called by that
// desktop's platform and by the tests' fake, which both act on real files.
namespace filecopy {

// Copies a regular file with copy_file_range (read and write where the file
// systems cannot), keeping its modification time and permissions. A failed
// copy leaves no partial target. Returns 0 or an errno.
int copyFile(const QString &from, const QString &to);

// Writing inside a folder tree: below `tree` (a folder path ending in "/"),
// every component is opened without following links, so a link in the way
// fails (ELOOP or ENOTDIR) and nothing is written through it. A file is
// written without a name and linked in when complete, beside the target
// under a temporary name and renamed over it when the name is taken (where
// the file system cannot make unnamed files, it is written under a temporary
// name). A killed write thus never leaves a partial file.

// Creates `folder` and its missing parents below `tree`.
int createFolders(const QString &tree, const QString &folder);

// Copies `from` to `to` (below `tree`, its folder existing), keeping the
// source's modification time and permissions. An existing target is
// compared with the source by device and inode before anything changes: the
// same file fails with EINVAL; a target no one may write to fails with EACCES.
int copyFileIn(const QString &tree, const QString &from, const QString &to);

// Writes `to` (below `tree`, its folder existing) with what `read` gives
// (bytes into the buffer, 0 at the end, negative to give up: ECANCELED), with
// the permissions `mode` less the umask and, when given, the modification
// time in seconds since 1970.
int writeFileIn(const QString &tree, const QString &to, unsigned mode, std::optional<qint64> modified,
                const std::function<qint64(char *buffer, qint64 size)> &read);
// Closes the folders the calls above keep open between calls.
void closeKeptFolders();

} // namespace filecopy
