#pragma once

#include <QString>

// Whether two entries of a ZIP archive claim the same bytes of it, as read
// from its central directory: the mark of a "zip bomb" whose few kilobytes
// extract to gigabytes. No real archive does this. An archive whose
// directory cannot be read here is left to the ZIP library to judge.
bool ZipEntriesOverlap(const QString &archive);
