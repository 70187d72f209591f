#include "core/files/ziparchive.h"

#include "core/common/apperror.h"
#include "core/common/texthelpers.h"
#include "core/common/translation.h"
#include "core/files/libzip.h"
#include "core/files/zipspans.h"
#include "core/files/zipwriter.h"
#include "platform/platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <limits>
#include <memory>
#include <mutex>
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

struct EntryToWrite {
    zip_uint64_t index;
    QString path;
    qint64 size;
};

// Writes one entry through the platform, never more bytes than it declares.
void extractEntry(Platform &platform, zip_t *archive, const QString &target, const EntryToWrite &entry,
                  const QString &archiveName)
{
    ZipFileHandle file(libzip().zip_fopen_index(archive, entry.index, 0));
    if (!file)
        throw AppError(Tr("ZipArchive", "Cannot read \"%1\" from %2: %3")
                           .arg(entry.path, archiveName, zipError(archive)));
    zip_stat_t st;
    std::optional<qint64> modified;
    if (libzip().zip_stat_index(archive, entry.index, 0, &st) == 0 && (st.valid & ZIP_STAT_MTIME))
        modified = qint64(st.mtime);
    QString readError;
    qint64 written = 0;
    const int error = platform.writeFileIn(
        target, entry.path, entryMode(archive, entry.index), modified,
        [&](char *buffer, qint64 size) -> qint64 {
            const zip_int64_t n = libzip().zip_fread(file.get(), buffer, zip_uint64_t(size));
            if (n < 0) {
                readError = Tr("ZipArchive", "Cannot read \"%1\" from %2: %3")
                                .arg(entry.path, archiveName,
                                     QString::fromLocal8Bit(libzip().zip_file_strerror(file.get())));
                return -1;
            }
            written += n;
            if (written > entry.size) {
                readError = Tr("ZipArchive",
                               "\"%1\" in %2 holds more than the %L3 bytes it declares; it was not kept")
                                .arg(entry.path, archiveName)
                                .arg(entry.size);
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
        if (!IsSafeEntryName(name)) {
            if (skipped)
                skipped(name);
            continue;
        }
        const QString path = target + name.split(u'/', Qt::SkipEmptyParts).join(u'/');
        if (name.endsWith(u'/')) {
            plan.folders.append(path);
            continue;
        }
        plan.folders.append(ExtractFilePath(path));
        fileEntries.insert(path, zip_uint64_t(i));
    }
    plan.folders.removeDuplicates();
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
        plan.files.push_back({it.value(), it.key(), qint64(st.size)});
        plan.total += st.size;
    }
    std::sort(plan.files.begin(), plan.files.end(),
              [](const EntryToWrite &a, const EntryToWrite &b) { return a.index < b.index; });
    if (ZipEntriesOverlap(archive))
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
// through a handle of its own; no two write the same file.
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
    std::vector<std::thread> threads;
    for (size_t w = 0; w < workers; ++w) {
        threads.emplace_back([&, w] {
            try {
                ZipHandle own = openForReading(archive);
                for (size_t k = w; k < files.size(); k += workers) {
                    {
                        const std::lock_guard<std::mutex> guard(errorLock);
                        if (!firstError.isNull())
                            break;
                    }
                    extractEntry(platform, own.get(), target, files[k], archive);
                    done += files[k].size;
                }
            } catch (const AppError &error) {
                const std::lock_guard<std::mutex> guard(errorLock);
                if (firstError.isNull())
                    firstError = error.message();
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

std::vector<ZipEntryInfo> ListZipEntries(const QString &archive)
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

bool IsSafeEntryName(const QString &name)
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
        QFile readable(file);
        if (!QFileInfo(file).isFile() || !readable.open(QIODevice::ReadOnly)) {
            if (leftOut)
                leftOut->append(file);
            continue;
        }
        items.push_back({file, entryNameFor(file, base).toUtf8(), readable.size()});
    }
    // Progress goes by bytes; callers count it as done of total.
    return WriteZip(archive, items, [&](qint64 done, qint64 total) {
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
    for (const QString &path : plan.folders) {
        if (const int error = platform.createFolderIn(target, path))
            throw AppError(
                Tr("ZipArchive", "Cannot create the folder \"%1\": %2").arg(path, qt_error_string(error)));
    }
    writeFiles(platform, archive, target, plan, progress);
}
