#pragma once

#include <QByteArrayView>

// Walking the lines of a loaded INI file. Lines end at CR LF, LF or CR.
struct ScannedLine {
    QByteArrayView text; // without its line break
    const char *next;    // where the following line starts
};

// The line starting at `p` (p < end).
ScannedLine scanLine(const char *p, const char *end);

// The lines a loaded file keeps: an empty line or an end-of-file mark (^Z)
// alone is dropped.
inline bool isKeptLine(QByteArrayView line)
{
    return !line.isEmpty() && !(line.size() == 1 && line[0] == '\x1a');
}

inline bool isSectionHeader(QByteArrayView line)
{
    return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}
