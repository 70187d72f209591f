#pragma once

#include <QString>

#include <optional>
#include <vector>

// Where an entry of a ZIP archive lies, as its central directory says.
struct ZipEntrySpan {
    quint64 headerOffset = 0;   // of its local header
    quint64 compressedSize = 0; // of its packed data
    quint64 nameLength = 0;     // of its name in the directory
};

// The entries' spans, in the directory's order, up to the first that cannot
// be read; nothing when the directory cannot be found (the ZIP library then
// judges the archive alone).
std::optional<std::vector<ZipEntrySpan>> readZipEntrySpans(const QString &archive);

// Whether two entries claim the same bytes of the archive: the mark of a
// "zip bomb" whose few kilobytes extract to gigabytes. No real archive does
// this.
bool zipEntriesOverlap(const std::vector<ZipEntrySpan> &spans);
