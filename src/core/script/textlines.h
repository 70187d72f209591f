#pragma once

#include <QString>
#include <QStringList>

// Reads a text file's lines (CR LF, LF or CR; a byte-order mark picks the
// encoding, else UTF-8). Raises AppError naming the file when it cannot be read.
QStringList readTextLines(const QString &fileName);
