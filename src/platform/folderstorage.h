#pragma once

#include "platform/filesystem.h"

#include <QString>
#include <QStringList>

namespace folderstorage {

// Asks the file system itself (statvfs) rather than the mount table, which
// a chroot or a container may not describe. A path that does not exist is
// answered for its nearest existing folder. `mountPoints` are the mount
// table's, which alone tell a bind mount within one file system.
FolderStorage query(const QString &path, const QStringList &mountPoints);

} // namespace folderstorage
