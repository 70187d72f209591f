#include "core/files/ziparchive.h"

#include "core/common/apperror.h"
#include "core/common/texthelpers.h"
#include "core/common/translation.h"
#include "core/files/deflatecodec.h"
#include "core/files/libzip.h"
#include "core/files/zipspans.h"
#include "core/files/zipwriter.h"
#include "platform/inputfile.h"
#include "platform/platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace {

struct ZipCloser {
    void operator()(zip_t *archive) const { libzip().zip_discard(archive); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipCloser>;

struct ZipFileCloser {
    void operator()(zip_file_t *file) const { libzip().zip_fclose(file); }
};
using ZipFileHandle = std::unique_ptr<zip_file_t, ZipFileCloser>;

QString zipError(zip_t *archive)
{
    return QString::fromLocal8Bit(libzip().zip_strerror(archive));
}

QString entryNameFor(const QString &file, const QString &base)
{
    if (!base.isEmpty() && file.startsWith(base) && file.size() > base.size())
        return file.mid(base.size());
    QString name = file;
    while (name.startsWith(u'/'))
        name.remove(0, 1);
    return name;
}

// The Unix permissions kept in an entry's external attributes; read and
// write for everyone (less the umask) when it keeps none.
unsigned entryMode(zip_t *archive, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (libzip().zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0 ||
        system != ZIP_OPSYS_UNIX || ((attributes >> 16) & 0777) == 0)
        return 0666;
    return (attributes >> 16) & 0777;
}

// Deflate cannot shrink data by more than about 1:1032; an entry that
// declares more is not what it says.
constexpr quint64 kDeflateRatio = 1032;

// Entries up to this size (packed and unpacked) are read and inflated whole;
// larger ones stream through libzip, so memory stays bounded.
constexpr quint64 kWholeEntryLimit = 16 * 1024 * 1024;

struct EntryToWrite {
    zip_uint64_t index = 0;
    QString path;
    qint64 size = 0;
    unsigned mode = 0666;
    std::optional<qint64> modified;
    // Set for an entry unpacked whole: read straight from the archive file.
    bool whole = false;
    bool deflated = false;
    quint64 headerOffset = 0;
    quint64 nameLength = 0;
    quint64 packedSize = 0;
    quint32 crc = 0;
};

QString readErrorOf(const EntryToWrite &entry, const QString &archiveName, const QString &reason)
{
    return Tr("ZipArchive", "Cannot read \"%1\" from %2: %3").arg(entry.path, archiveName, reason);
}

QString longerErrorOf(const EntryToWrite &entry, const QString &archiveName)
{
    return Tr("ZipArchive", "\"%1\" in %2 holds more than the %L3 bytes it declares; it was not kept")
        .arg(entry.path, archiveName)
        .arg(entry.size);
}

QString shorterErrorOf(const EntryToWrite &entry, const QString &archiveName)
{
    return readErrorOf(entry, archiveName,
                       Tr("ZipArchive", "it holds less than the %L1 bytes it declares").arg(entry.size));
}

// Whether an entry can be unpacked whole: stored or deflated, not encrypted,
// its sizes and check sum known and small enough to hold.
bool unpacksWhole(const zip_stat_t &st)
{
    const zip_uint64_t needed = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC;
    return (st.valid & needed) == needed &&
           (st.comp_method == ZIP_CM_DEFLATE || st.comp_method == ZIP_CM_STORE) &&
           (!(st.valid & ZIP_STAT_ENCRYPTION_METHOD) || st.encryption_method == ZIP_EM_NONE) &&
           st.size <= kWholeEntryLimit && st.comp_size <= kWholeEntryLimit;
}

ZipHandle openForReading(const QString &archive)
{
    if (!libzip().problem.isEmpty())
        throw AppError(
            Tr("ZipArchive", "Cannot open the archive \"%1\": %2.").arg(archive, libzip().problem));
    int error = 0;
    ZipHandle zip(libzip().zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &error));
    if (!zip) {
        zip_error_t e;
        libzip().zip_error_init_with_code(&e, error);
        const QString reason = QString::fromLocal8Bit(libzip().zip_error_strerror(&e));
        libzip().zip_error_fini(&e);
        throw AppError(Tr("ZipArchive", "Cannot open the archive \"%1\": %2").arg(archive, reason));
    }
    return zip;
}

// An entry's packed data, somewhere in the buffer that holds it.
struct PackedData {
    std::unique_ptr<char[]> buffer;
    const char *data = nullptr;
};

// One worker's way into the archive: the file itself for entries unpacked
// whole (libzip would read the whole directory again for each worker), and
// libzip, opened when first needed, for the others.
class ArchiveReader {
public:
    explicit ArchiveReader(const QString &archive) : m_archive(archive), m_file(archive) {}

    const QString &name() const { return m_archive; }

    zip_t *zip()
    {
        if (!m_zip)
            m_zip = openForReading(m_archive);
        return m_zip.get();
    }

    // The packed data of an entry unpacked whole, found through its local
    // header; no data when no local header is where the directory says. One
    // read takes the header, the name and the data when the header's extra
    // field is no longer than usual; a second read otherwise.
    PackedData packedData(const EntryToWrite &entry)
    {
        if (!m_file.isOpen() && !m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            throw AppError(readErrorOf(entry, m_archive, m_file.errorString()));
        constexpr qint64 kLocalHeader = 30, kUsualExtra = 64;
        const qint64 span = kLocalHeader + qint64(entry.nameLength) + kUsualExtra + qint64(entry.packedSize);
        PackedData packed{std::make_unique_for_overwrite<char[]>(size_t(span)), nullptr};
        char *const header = packed.buffer.get();
        const qint64 got = m_file.seek(qint64(entry.headerOffset)) ? m_file.read(header, span) : -1;
        if (got < kLocalHeader || std::memcmp(header, "PK\3\4", 4) != 0)
            return {}; // not where the directory says: libzip finds it or tells why not
        const auto u16 = [&](int at) {
            return qint64(quint8(header[at])) | qint64(quint8(header[at + 1])) << 8;
        };
        const qint64 dataAt = kLocalHeader + u16(26) + u16(28);
        if (dataAt + qint64(entry.packedSize) <= got) {
            packed.data = header + dataAt;
            return packed;
        }
        packed.buffer = std::make_unique_for_overwrite<char[]>(entry.packedSize + 1);
        packed.data = packed.buffer.get();
        if (!m_file.seek(qint64(entry.headerOffset) + dataAt) ||
            m_file.read(packed.buffer.get(), qint64(entry.packedSize)) != qint64(entry.packedSize))
            throw AppError(readErrorOf(entry, m_archive, Tr("ZipArchive", "its data is cut short")));
        return packed;
    }

private:
    QString m_archive;
    QFile m_file;
    ZipHandle m_zip;
};

// The entry's data, inflated in one call; raises AppError when it is damaged
// or holds other than it declares.
PackedData unpackWhole(ArchiveReader &reader, const EntryToWrite &entry, DeflateDecompressor &inflater)
{
    PackedData packed = reader.packedData(entry);
    if (!packed.data)
        return packed;
    if (!entry.deflated) {
        if (Crc32(packed.data, size_t(entry.size)) != entry.crc)
            throw AppError(
                readErrorOf(entry, reader.name(), Tr("ZipArchive", "its data does not match its check sum")));
        return packed;
    }
    PackedData data{std::make_unique_for_overwrite<char[]>(size_t(entry.size) + 1), nullptr};
    data.data = data.buffer.get();
    switch (
        inflater.decompress(packed.data, size_t(entry.packedSize), data.buffer.get(), size_t(entry.size))) {
    case DeflateDecompressor::Result::Whole:
        break;
    case DeflateDecompressor::Result::Longer:
        throw AppError(longerErrorOf(entry, reader.name()));
    case DeflateDecompressor::Result::Shorter:
        throw AppError(shorterErrorOf(entry, reader.name()));
    case DeflateDecompressor::Result::Damaged:
        throw AppError(readErrorOf(entry, reader.name(), Tr("ZipArchive", "its compressed data is damaged")));
    }
    if (Crc32(data.data, size_t(entry.size)) != entry.crc)
        throw AppError(
            readErrorOf(entry, reader.name(), Tr("ZipArchive", "its data does not match its check sum")));
    return data;
}

// Writes one entry through the platform, never more bytes than it declares.
void extractEntry(Platform &platform, ArchiveReader &reader, const QString &target, const EntryToWrite &entry,
                  DeflateDecompressor &inflater)
{
    const QString &archiveName = reader.name();
    const PackedData data = entry.whole ? unpackWhole(reader, entry, inflater) : PackedData{};
    if (data.data) {
        qint64 written = 0;
        const int error = platform.writeFileIn(target, entry.path, entry.mode, entry.modified,
                                               [&](char *buffer, qint64 size) -> qint64 {
                                                   const qint64 n = std::min(size, entry.size - written);
                                                   std::memcpy(buffer, data.data + written, size_t(n));
                                                   written += n;
                                                   return n;
                                               });
        if (error)
            throw AppError(
                Tr("ZipArchive", "Cannot write \"%1\": %2").arg(entry.path, qt_error_string(error)));
        return;
    }
    zip_t *archive = reader.zip();
    ZipFileHandle file(libzip().zip_fopen_index(archive, entry.index, 0));
    if (!file)
        throw AppError(readErrorOf(entry, archiveName, zipError(archive)));
    QString readError;
    qint64 written = 0;
    const int error = platform.writeFileIn(
        target, entry.path, entry.mode, entry.modified, [&](char *buffer, qint64 size) -> qint64 {
            const zip_int64_t n = libzip().zip_fread(file.get(), buffer, zip_uint64_t(size));
            if (n < 0) {
                readError = readErrorOf(entry, archiveName,
                                        QString::fromLocal8Bit(libzip().zip_file_strerror(file.get())));
                return -1;
            }
            written += n;
            if (written > entry.size) {
                readError = longerErrorOf(entry, archiveName);
                return -1;
            }
            if (n == 0 && written < entry.size) {
                readError = shorterErrorOf(entry, archiveName);
                return -1;
            }
            return n;
        });
    if (!readError.isEmpty())
        throw AppError(readError);
    if (error)
        throw AppError(Tr("ZipArchive", "Cannot write \"%1\": %2").arg(entry.path, qt_error_string(error)));
}

// Below this much data one core is enough.
constexpr qint64 kParallelUnzipFrom = 4 * 1024 * 1024;

struct Extraction {
    QStringList folders;             // each once
    std::vector<EntryToWrite> files; // in archive order
    quint64 total = 0;               // bytes declared
};

// Every entry is weighed before anything is written: unsafe names are
// skipped (and reported at once), a name given twice is written once, from
// its last entry, and the whole archive must be what it says and fit.
Extraction planExtraction(const QString &archive, const QString &target,
                          const std::function<void(const QString &name)> &skipped)
{
    ZipHandle zip = openForReading(archive);
    Extraction plan;
    QMap<QString, zip_uint64_t> fileEntries; // by path, the last entry of that name
    const zip_int64_t count = libzip().zip_get_num_entries(zip.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char *rawName = libzip().zip_get_name(zip.get(), zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        const QString name = rawName ? QString::fromUtf8(rawName) : QString();
        if (!isSafeEntryName(name)) {
            if (skipped)
                skipped(name);
            continue;
        }
        const QString path = target + name.split(u'/', Qt::SkipEmptyParts).join(u'/');
        if (name.endsWith(u'/')) {
            plan.folders.append(path);
            continue;
        }
        plan.folders.append(extractFilePath(path));
        fileEntries.insert(path, zip_uint64_t(i));
    }
    plan.folders.removeDuplicates();
    const std::optional<std::vector<ZipEntrySpan>> spans = readZipEntrySpans(archive);
    // Entries are read straight from the file only where the directory read
    // here agrees with libzip's.
    const bool spansKnown = spans && spans->size() == size_t(count);
    for (auto it = fileEntries.cbegin(); it != fileEntries.cend(); ++it) {
        zip_stat_t st;
        if (libzip().zip_stat_index(zip.get(), it.value(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
            throw AppError(Tr("ZipArchive", "Cannot read \"%1\" from %2: %3")
                               .arg(it.key(), archive, zipError(zip.get())));
        if ((st.valid & ZIP_STAT_COMP_METHOD) && (st.valid & ZIP_STAT_COMP_SIZE) &&
            ((st.comp_method == ZIP_CM_STORE && st.size != st.comp_size) ||
             (st.comp_method == ZIP_CM_DEFLATE && st.size > st.comp_size * kDeflateRatio + 1024)))
            throw AppError(Tr("ZipArchive", "Cannot extract %1: \"%2\" declares more data than it can hold; "
                                            "nothing was extracted.")
                               .arg(archive, it.key()));
        EntryToWrite entry;
        entry.index = it.value();
        entry.path = it.key();
        entry.size = qint64(st.size);
        entry.mode = entryMode(zip.get(), it.value());
        if (st.valid & ZIP_STAT_MTIME)
            entry.modified = qint64(st.mtime);
        if (spansKnown && unpacksWhole(st) && (*spans)[it.value()].compressedSize == st.comp_size) {
            entry.whole = true;
            entry.deflated = st.comp_method == ZIP_CM_DEFLATE;
            entry.headerOffset = (*spans)[it.value()].headerOffset;
            entry.nameLength = (*spans)[it.value()].nameLength;
            entry.packedSize = st.comp_size;
            entry.crc = st.crc;
        }
        plan.files.push_back(entry);
        plan.total += st.size;
    }
    std::sort(plan.files.begin(), plan.files.end(),
              [](const EntryToWrite &a, const EntryToWrite &b) { return a.index < b.index; });
    if (spans && zipEntriesOverlap(*spans))
        throw AppError(Tr("ZipArchive",
                          "Cannot extract %1: its entries overlap, as in a damaged or hostile archive; "
                          "nothing was extracted.")
                           .arg(archive));
    return plan;
}

// The declared total must fit the destination's free space. A file system
// that does not say is reported, and the extraction goes on within the other
// bounds: no entry may hold more than it declares or than deflate can hold.
void checkFreeSpace(Platform &platform, const QString &archive, const QString &target, quint64 total,
                    const std::function<void(const QString &reason)> &spaceUnknown)
{
    const FolderStorage storage = platform.storageOf(target);
    if (!storage.bytesFree) {
        const QString reason = qt_error_string(storage.error);
        if (spaceUnknown)
            spaceUnknown(reason);
        else
            qWarning("Extracting %s without knowing the free space in \"%s\": %s", qUtf8Printable(archive),
                     qUtf8Printable(target), qUtf8Printable(reason));
        return;
    }
    if (total > quint64(*storage.bytesFree))
        throw AppError(Tr("ZipArchive",
                          "Cannot extract %1: it holds %L2 bytes and only %L3 are free in \"%4\"; "
                          "nothing was extracted.")
                           .arg(archive)
                           .arg(total)
                           .arg(*storage.bytesFree)
                           .arg(target));
}

// The files are written by one or two workers, each reading the archive
// on its own; no two write the same file.
void writeFiles(Platform &platform, const QString &archive, const QString &target, const Extraction &plan,
                const ZipProgress &progress)
{
    const std::vector<EntryToWrite> &files = plan.files;
    const quint64 total = plan.total;
    const size_t workers =
        (total >= quint64(kParallelUnzipFrom) && files.size() >= 2 && QThread::idealThreadCount() >= 2) ? 2
                                                                                                        : 1;
    std::atomic<qint64> done{0};
    std::atomic<int> finished{0};
    std::mutex errorLock;
    QString firstError;
    std::atomic<bool> failed{false};
    std::vector<std::thread> threads;
    for (size_t w = 0; w < workers; ++w) {
        threads.emplace_back([&, w] {
            try {
                ArchiveReader reader(archive);
                DeflateDecompressor inflater;
                for (size_t k = w; k < files.size() && !failed.load(); k += workers) {
                    extractEntry(platform, reader, target, files[k], inflater);
                    done += files[k].size;
                }
            } catch (const AppError &error) {
                const std::lock_guard<std::mutex> guard(errorLock);
                if (firstError.isNull())
                    firstError = error.message();
                failed = true;
            }
            ++finished;
        });
    }
    while (size_t(finished.load()) < workers) {
        if (progress)
            progress(qsizetype(done.load()), qsizetype(total));
        QThread::msleep(20);
    }
    for (std::thread &t : threads)
        t.join();
    if (!firstError.isNull())
        throw AppError(firstError);
    if (progress)
        progress(qsizetype(total), qsizetype(total));
}

} // namespace

std::vector<ZipEntryInfo> listZipEntries(const QString &archive)
{
    ZipHandle zip = openForReading(archive);
    std::vector<ZipEntryInfo> entries;
    const zip_int64_t count = libzip().zip_get_num_entries(zip.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char *rawName = libzip().zip_get_name(zip.get(), zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (!rawName)
            throw AppError(
                Tr("ZipArchive", "Cannot read the archive \"%1\": %2").arg(archive, zipError(zip.get())));
        ZipEntryInfo entry{QString::fromUtf8(rawName)};
        entry.folder = entry.name.endsWith(u'/');
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        if (libzip().zip_file_get_external_attributes(zip.get(), zip_uint64_t(i), 0, &system, &attributes) ==
                0 &&
            system == ZIP_OPSYS_UNIX)
            entry.link = ((attributes >> 16) & 0170000) == 0120000;
        zip_stat_t st;
        if (libzip().zip_stat_index(zip.get(), zip_uint64_t(i), 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE))
            entry.size =
                qint64(qMin<zip_uint64_t>(st.size, zip_uint64_t(std::numeric_limits<qint64>::max())));
        entries.push_back(entry);
    }
    return entries;
}

bool isSafeEntryName(const QString &name)
{
    if (name.isEmpty() || name.startsWith(u'/') || name.contains(QChar(0)))
        return false;
    const QStringList parts = name.split(u'/');
    for (const QString &part : parts) {
        if (part == u".." || part == u".")
            return false;
    }
    return true;
}

bool ZipFileList(Platform &platform, const QString &archive, const QString &baseFolder,
                 const QStringList &files, const ZipProgress &progress, QStringList *leftOut)
{
    const QString base = AddTrailingBackslash(baseFolder);
    platform.setCurrentDirectory(base);
    std::vector<ZipItem> items;
    for (const QString &file : files) {
        // What can be read is stored, whether or not it could be written.
        const std::optional<qint64> size = readableFileSize(file);
        if (!size) {
            if (leftOut)
                leftOut->append(file);
            continue;
        }
        items.push_back({file, entryNameFor(file, base).toUtf8(), *size});
    }
    // Progress goes by bytes; callers count it as done of total.
    return writeZip(archive, items, [&](qint64 done, qint64 total) {
        if (progress)
            progress(qsizetype(done), qsizetype(total));
    });
}

void UnzipArchive(Platform &platform, const QString &archive, const QString &folder,
                  const std::function<void(const QString &name)> &skipped, const ZipProgress &progress,
                  const std::function<void(const QString &reason)> &spaceUnknown)
{
    if (!QFileInfo(archive).isFile())
        return;
    const QString target = AddTrailingBackslash(folder);
    if (!QDir().mkpath(target))
        throw AppError(Tr("ZipArchive", "Cannot create the folder \"%1\".").arg(target));
    const Extraction plan = planExtraction(archive, target, skipped);
    checkFreeSpace(platform, archive, target, plan.total, spaceUnknown);
    const TreeWrites writes(platform);
    for (const QString &path : plan.folders) {
        if (const int error = platform.createFolderIn(target, path))
            throw AppError(
                Tr("ZipArchive", "Cannot create the folder \"%1\": %2").arg(path, qt_error_string(error)));
    }
    writeFiles(platform, archive, target, plan, progress);
}
