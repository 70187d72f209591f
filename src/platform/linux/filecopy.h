#pragma once

#include <QByteArray>

namespace filecopy {

// Copies a regular file with copy_file_range (read and write where the file
// systems cannot), keeping its modification time and permissions. A failed
// copy leaves no partial target. Returns 0 or an errno.
int copyFile(const QByteArray &from, const QByteArray &to);

} // namespace filecopy
