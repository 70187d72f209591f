/*
 * Digs the version resource out of a PE file by reading only the pieces it needs. readFromFile
 * follows the headers to the section table and the resource directory, reading through FileWindow,
 * and findEntry descends three directory levels to the data. parseVersionInfo then walks that data
 * as nested Blocks with readBlock and forEachChild. Two kinds of address are in play: RVAs, which
 * rvaToOffset must turn into file offsets, and directory offsets, which are added to the resource
 * root. Headers or directories that do not fit give an empty result, while a damaged child block
 * only ends the walk over its siblings.
 */
#include "core/files/versionresource.h"

#include "core/common/bytereader.h"

#include <QFile>

namespace {

constexpr quint32 kResourceTypeVersion = 16;
constexpr quint32 kFixedFileInfoSignature = 0xFEEF04BD;
constexpr qsizetype kMaxVersionData = 1024 * 1024;
constexpr int kMaxDirectoryEntries = 4096;

// Reads pieces of a file at offsets, never past its end.
class FileWindow {
public:
    explicit FileWindow(QFile &file) : m_file(file), m_size(file.size()) {}
    std::optional<ByteReader> read(qint64 offset, qint64 count)
    {
        // Comparing with what is left after offset, not with offset + count, keeps a huge value
        // from overflowing the sum.
        if (offset < 0 || count < 0 || offset > m_size || count > m_size - offset)
            return std::nullopt;
        if (!m_file.seek(offset))
            return std::nullopt;
        QByteArray bytes = m_file.read(count);
        // A successful read holds exactly count bytes, which is why callers dereference fields
        // inside that span without a check.
        if (bytes.size() != count)
            return std::nullopt;
        return ByteReader(std::move(bytes));
    }

private:
    QFile &m_file;
    qint64 m_size;
};

// Filled by position in readFromFile, so the order here must match the braces there; it differs
// from the order in the section header.
struct Section {
    quint32 virtualAddress, virtualSize, rawSize, rawOffset;
};

std::optional<qint64> rvaToOffset(const std::vector<Section> &sections, quint32 rva)
{
    for (const Section &s : sections) {
        const quint32 extent = qMax(s.virtualSize, s.rawSize);
        if (rva >= s.virtualAddress && rva - s.virtualAddress < extent) {
            const quint32 delta = rva - s.virtualAddress;
            // The tail beyond the raw data exists only in memory, so it has no file offset.
            // Otherwise, with a section at 0x1000 stored at 0x400, RVA 0x1234 gives 0x634.
            if (delta >= s.rawSize)
                return std::nullopt;
            return qint64(s.rawOffset) + delta;
        }
    }
    return std::nullopt;
}

// The OffsetToData of the directory entry with `id`, or of the first entry
// when id is empty. Offsets are relative to the resource root.
std::optional<quint32> findEntry(FileWindow &file, qint64 root, quint32 directory, std::optional<quint32> id)
{
    const auto header = file.read(root + directory, 16);
    if (!header)
        return std::nullopt;
    const int count = *header->u16(12) + *header->u16(14);
    if (count <= 0 || count > kMaxDirectoryEntries)
        return std::nullopt;
    const auto entries = file.read(root + directory + 16, qint64(count) * 8);
    if (!entries)
        return std::nullopt;
    for (int i = 0; i < count; ++i) {
        const quint32 name = *entries->u32(i * 8);
        // A set top bit marks an entry with a text name, which must not match a numeric id.
        if (!id || (!(name & 0x80000000u) && name == *id))
            return *entries->u32(i * 8 + 4);
    }
    return std::nullopt;
}

// One block of the version data: length, value length, type, key, value
// and children, each aligned to four bytes.
struct Block {
    // Offsets count from the start of the whole version data, not of the block or its parent.
    qsizetype start = 0, end = 0;
    quint16 valueLength = 0, type = 0;
    QString key;
    qsizetype valueStart = 0, childrenStart = 0;
};

qsizetype align4(qsizetype offset)
{
    return (offset + 3) & ~qsizetype(3);
}

std::optional<Block> readBlock(const ByteReader &r, qsizetype start, qsizetype limit)
{
    Block b;
    b.start = start;
    const auto length = r.u16(start);
    const auto valueLength = r.u16(start + 2);
    const auto type = r.u16(start + 4);
    // The limit is the parent's end, so a child cannot reach outside its parent; the minimum of 6,
    // the three fixed fields, also makes each walk move forward.
    if (!length || !valueLength || !type || *length < 6 || start + *length > limit)
        return std::nullopt;
    b.end = start + *length;
    b.valueLength = *valueLength;
    b.type = *type;
    qsizetype keyEnd = 0;
    const auto key = r.utf16String(start + 6, &keyEnd);
    if (!key || keyEnd > b.end)
        return std::nullopt;
    b.key = *key;
    b.valueStart = align4(keyEnd);
    // Type 1 is text, whose length counts UTF-16 units: 5 means 10 bytes. For other types it
    // counts bytes.
    const qsizetype valueBytes = b.type == 1 ? 2 * qsizetype(b.valueLength) : b.valueLength;
    if (b.valueStart + valueBytes > b.end)
        return std::nullopt;
    b.childrenStart = align4(b.valueStart + valueBytes);
    return b;
}

// Visits the children in order until visit returns false, a child is damaged or the parent ends. A
// block without children may have childrenStart past its end, which simply gives no turns.
template <typename Visit> void forEachChild(const ByteReader &r, const Block &parent, Visit visit)
{
    qsizetype at = parent.childrenStart;
    for (int guard = 0; at < parent.end && guard < 1024; ++guard) {
        const auto child = readBlock(r, at, parent.end);
        if (!child)
            return;
        if (!visit(*child))
            return;
        at = align4(child->end);
    }
}

std::optional<VersionResource> parseVersionInfo(const ByteReader &r)
{
    const auto root = readBlock(r, 0, r.size());
    if (!root || root->key != u"VS_VERSION_INFO")
        return std::nullopt;
    VersionResource result;
    // The fixed information is 52 bytes long, so with that length confirmed the reads at 8 and 12
    // below stay within the value.
    if (root->valueLength >= 52 && r.u32(root->valueStart) == kFixedFileInfoSignature) {
        const quint32 ms = *r.u32(root->valueStart + 8);
        const quint32 ls = *r.u32(root->valueStart + 12);
        // Each 16-bit half is one part of the version: ms 0x000A0002 gives 10 and 2.
        result.fileVersion = {quint16(ms >> 16), quint16(ms & 0xFFFF), quint16(ls >> 16),
                              quint16(ls & 0xFFFF)};
    }
    forEachChild(r, *root, [&](const Block &info) {
        if (info.key != u"StringFileInfo")
            return true;
        forEachChild(r, info, [&](const Block &table) {
            result.languageCodePage = table.key;
            forEachChild(r, table, [&](const Block &entry) {
                if (entry.key != u"FileDescription")
                    return true;
                const auto text = r.utf16Chars(entry.valueStart, entry.valueLength);
                if (text)
                    result.fileDescription = QString(*text).remove(QChar(0));
                return false;
            });
            return false; // the first table only
        });
        return false;
    });
    return result;
}

std::optional<VersionResource> readFromFile(QFile &qfile)
{
    FileWindow file(qfile);
    const auto dos = file.read(0, 64);
    if (!dos || dos->slice(0, 2) != QByteArray("MZ"))
        return std::nullopt;
    const quint32 peOffset = *dos->u32(0x3C);
    const auto coff = file.read(peOffset, 24);
    if (!coff || coff->slice(0, 4) != QByteArray("PE\0\0", 4))
        return std::nullopt;
    const quint16 sectionCount = *coff->u16(6);
    const quint16 optionalSize = *coff->u16(20);
    const qint64 optionalStart = qint64(peOffset) + 24;
    const auto optional = file.read(optionalStart, optionalSize);
    if (!optional)
        return std::nullopt;
    const auto magic = optional->u16(0);
    if (!magic)
        return std::nullopt;
    const bool pe32plus = *magic == 0x20b;
    if (!pe32plus && *magic != 0x10b)
        return std::nullopt;
    const auto directoryCount = optional->u32(pe32plus ? 108 : 92);
    if (!directoryCount || *directoryCount < 3)
        return std::nullopt;
    // Each directory takes 8 bytes and the resource one is third, hence the + 16 below: offset 128
    // in PE32+, 112 in PE32.
    const qsizetype directories = pe32plus ? 112 : 96;
    const auto resourceRva = optional->u32(directories + 16);
    if (!resourceRva || *resourceRva == 0)
        return std::nullopt;

    const auto table = file.read(optionalStart + optionalSize, qint64(sectionCount) * 40);
    if (!table)
        return std::nullopt;
    std::vector<Section> sections;
    for (int i = 0; i < sectionCount; ++i) {
        const qsizetype at = qsizetype(i) * 40;
        sections.push_back(
            {*table->u32(at + 12), *table->u32(at + 8), *table->u32(at + 16), *table->u32(at + 20)});
    }
    const auto root = rvaToOffset(sections, *resourceRva);
    if (!root)
        return std::nullopt;

    // Type → name → language; the first name and the first language.
    const auto byType = findEntry(file, *root, 0, kResourceTypeVersion);
    // The top bit tells a subdirectory from data: it must be set at the first two levels and clear
    // at the language, and the other bits are the offset from the root.
    if (!byType || !(*byType & 0x80000000u))
        return std::nullopt;
    const auto byName = findEntry(file, *root, *byType & 0x7FFFFFFFu, std::nullopt);
    if (!byName || !(*byName & 0x80000000u))
        return std::nullopt;
    const auto byLanguage = findEntry(file, *root, *byName & 0x7FFFFFFFu, std::nullopt);
    if (!byLanguage || (*byLanguage & 0x80000000u))
        return std::nullopt;
    const auto dataEntry = file.read(*root + *byLanguage, 16);
    if (!dataEntry)
        return std::nullopt;
    const quint32 dataRva = *dataEntry->u32(0);
    const quint32 dataSize = *dataEntry->u32(4);
    if (dataSize == 0 || dataSize > kMaxVersionData)
        return std::nullopt;
    // Unlike the directory offsets, this address is an RVA and may lie in another section than the
    // directory.
    const auto dataOffset = rvaToOffset(sections, dataRva);
    if (!dataOffset)
        return std::nullopt;
    const auto data = file.read(*dataOffset, dataSize);
    if (!data)
        return std::nullopt;
    return parseVersionInfo(*data);
}

} // namespace

std::optional<VersionResource> readVersionResource(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return readFromFile(file);
}
