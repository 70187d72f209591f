#pragma once

#include <QString>

namespace bench {

// Writes a tree of `files` files of mixed sizes and kinds (text that
// compresses well, random bytes that do not) in sub-folders of `root`, about
// `totalBytes` in all. The same arguments give the same tree.
void generateTree(const QString &root, int files, qint64 totalBytes);

} // namespace bench
