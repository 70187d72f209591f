/*
 * Works out from a ZIP archive's central directory which bytes each entry claims, and tells
 * whether two claims collide; no entry is unpacked for it. readZipEntrySpans locates the directory
 * through findDirectory, loads it into memory and steps from record to record, with sizeAndOffset
 * supplying the numbers that may sit in a ZIP64 field. Its list is the input of zipEntriesOverlap,
 * which touches no file. Failed reads travel as empty optionals, so damaged input ends the walk or
 * the search instead of raising.
 */
#include "core/files/zipspans.h"

#include "core/common/bytereader.h"

#include <QFile>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr quint32 kEndOfDirectory = 0x06054b50;
constexpr quint32 kZip64Locator = 0x07064b50;
constexpr quint32 kZip64End = 0x06064b50;
constexpr quint32 kDirectoryEntry = 0x02014b50;
// A 32-bit size or offset holding this value means that the real one is in the entry's ZIP64 extra
// field.
constexpr quint32 kInZip64Field = 0xFFFFFFFF;
constexpr qint64 kLocalHeaderSize = 30;
// Bounds the memory taken by the directory, whose size is whatever the archive declares.
constexpr qint64 kLargestDirectory = 256 * 1024 * 1024;

std::optional<quint64> u64(const ByteReader &bytes, qsizetype at)
{
    const auto low = bytes.u32(at), high = bytes.u32(at + 4);
    if (!low || !high)
        return std::nullopt;
    return quint64(*high) << 32 | *low;
}

struct Directory {
    quint64 offset = 0;
    quint64 size = 0;
};

std::optional<Directory> findDirectory(QFile &file)
{
    // The end record is 22 bytes plus a comment of up to 65535, and a ZIP64 locator of 20 bytes
    // may precede it, so the search needs no more than this tail.
    const qint64 tailSize = std::min<qint64>(file.size(), 65535 + 22 + 20);
    if (!file.seek(file.size() - tailSize))
        return std::nullopt;
    const ByteReader tail(file.read(tailSize));
    // Runs backwards, so the signature nearest the end of the file wins; starting 22 bytes before
    // the end keeps the fixed fields read below inside the tail.
    for (qsizetype at = tail.size() - 22; at >= 0; --at) {
        if (tail.u32(at) != kEndOfDirectory)
            continue;
        Directory directory{*tail.u32(at + 16), *tail.u32(at + 12)};
        // ZIP64: a locator just before points to the record with the real values.
        if (at >= 20 && tail.u32(at - 20) == kZip64Locator) {
            const std::optional<quint64> recordAt = u64(tail, at - 20 + 8);
            if (!recordAt || !file.seek(qint64(*recordAt)))
                return std::nullopt;
            const ByteReader record(file.read(56));
            const auto size = u64(record, 40), offset = u64(record, 48);
            // A locator without a valid record fails the whole search; the 32-bit values are not
            // used instead.
            if (record.u32(0) != kZip64End || !size || !offset)
                return std::nullopt;
            directory = {*offset, *size};
        }
        return directory;
    }
    return std::nullopt;
}

// The compressed size and the local header's offset of the entry at `at`,
// taken from its ZIP64 field where the directory says so.
std::optional<std::pair<quint64, quint64>> sizeAndOffset(const ByteReader &directory, qsizetype at)
{
    const auto uncompressed = directory.u32(at + 24);
    const auto compressed = directory.u32(at + 20), offset = directory.u32(at + 42);
    const auto nameLength = directory.u16(at + 28), extraLength = directory.u16(at + 30);
    if (!uncompressed || !compressed || !offset || !nameLength || !extraLength)
        return std::nullopt;
    std::pair<quint64, quint64> result{*compressed, *offset};
    if (*compressed != kInZip64Field && *offset != kInZip64Field)
        return result;
    const qsizetype extraEnd = at + 46 + *nameLength + *extraLength;
    for (qsizetype field = at + 46 + *nameLength; field + 4 <= extraEnd;) {
        const auto id = directory.u16(field), length = directory.u16(field + 2);
        if (!id || !length)
            return std::nullopt;
        if (*id == 1) {
            // The field holds only the values marked in the record, in the order uncompressed,
            // compressed, offset. With all three marked, the compressed size is at field + 12 and
            // the offset at field + 20.
            qsizetype value = field + 4 + (*uncompressed == kInZip64Field ? 8 : 0);
            if (*compressed == kInZip64Field) {
                const auto size = u64(directory, value);
                if (!size)
                    return std::nullopt;
                result.first = *size;
                value += 8;
            }
            if (*offset == kInZip64Field) {
                const auto place = u64(directory, value);
                if (!place)
                    return std::nullopt;
                result.second = *place;
            }
            return result;
        }
        field += 4 + *length;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::vector<ZipEntrySpan>> readZipEntrySpans(const QString &archive)
{
    QFile file(archive);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const std::optional<Directory> where = findDirectory(file);
    if (!where || where->size > quint64(kLargestDirectory) || !file.seek(qint64(where->offset)))
        return std::nullopt;
    const ByteReader directory(file.read(qint64(where->size)));
    std::vector<ZipEntrySpan> spans;
    for (qsizetype at = 0; directory.u32(at) == kDirectoryEntry;) {
        const auto nameLength = directory.u16(at + 28), extraLength = directory.u16(at + 30),
                   commentLength = directory.u16(at + 32);
        const auto entry = sizeAndOffset(directory, at);
        if (!entry || !nameLength || !extraLength || !commentLength)
            break; // the entries before a damaged one are still weighed
        // The pair holds size then offset, the span offset then size, hence the swap.
        spans.push_back({entry->second, entry->first, *nameLength});
        at += 46 + *nameLength + *extraLength + *commentLength;
    }
    return spans;
}

bool zipEntriesOverlap(const std::vector<ZipEntrySpan> &entries)
{
    // Each entry's local header and data: [offset, offset + header + name + compressed size).
    std::vector<std::pair<quint64, quint64>> spans;
    spans.reserve(entries.size());
    for (const ZipEntrySpan &entry : entries)
        spans.emplace_back(entry.headerOffset,
                           entry.headerOffset + kLocalHeaderSize + entry.nameLength + entry.compressedSize);
    std::sort(spans.begin(), spans.end());
    // Once sorted by start, comparing neighbours is enough. Ends are exclusive: an entry at 0 with
    // a 5-byte name and 100 packed bytes ends at 135, so the next may start at 135 but not at 134.
    for (size_t i = 1; i < spans.size(); ++i) {
        if (spans[i].first < spans[i - 1].second)
            return true;
    }
    return false;
}
