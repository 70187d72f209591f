#pragma once

#include <QByteArray>
#include <QString>

namespace bench {

// Writes a file, making its folder.
void writeFile(const QString &path, const QByteArray &bytes);

// A configuration of `categories` × 50 entries in configHome/QuillTray/
// QuillTray.cfg: existing files (captioned from their names, made under
// configHome/files), missing programs, links, dividers and programs with
// parameters; and `scanFiles` files in the scan folder. With
// `damagedCounts`, every list's "Count" says 2147483647 instead.
void generateConfiguration(const QString &configHome, int categories, int scanFiles,
                           bool damagedCounts = false);

} // namespace bench
