/*
 * Packs files into a ZIP archive and unpacks archives into a folder. Packing filters the file
 * list, names the entries and leaves the writing to WriteZip. Unpacking takes two passes: the
 * calling thread first walks the entries, drops refused names and makes the folders; one or two
 * threads then write the files while the calling thread reports progress. The threads share the
 * file list, unchanged by then, two atomic counters and an error text under a mutex; the first
 * error is raised after they are joined.
 */
#include "core/launch/ziparchive.h"

#include "core/common/apperror.h"
#include "core/launch/shellqueries.h"
#include "core/launch/texthelpers.h"
#include "core/launch/zipwriter.h"
#include "platform/platform.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QThread>

#include <zip.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// zip_discard closes without writing anything back, which suits archives opened only for reading.
struct ZipCloser {
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipCloser>;

struct ZipFileCloser {
    void operator()(zip_file_t *file) const { zip_fclose(file); }
};
using ZipFileHandle = std::unique_ptr<zip_file_t, ZipFileCloser>;

QString zipError(zip_t *archive)
{
    return QString::fromLocal8Bit(zip_strerror(archive));
}

// A file under the base keeps its path below it, any other loses its leading slashes: with base
// "/data/", "/data/a/b.txt" becomes "a/b.txt" and "/etc/x" becomes "etc/x". The base must end with
// a slash, or "/data2/x" would match "/data".
QString entryNameFor(const QString &file, const QString &base)
{
    if (!base.isEmpty() && file.startsWith(base) && file.size() > base.size())
        return file.mid(base.size());
    QString name = file;
    while (name.startsWith(u'/'))
        name.remove(0, 1);
    return name;
}

// Unix permissions kept in an entry's external attributes, if any.
std::optional<QFileDevice::Permissions> entryPermissions(zip_t *archive, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0 ||
        system != ZIP_OPSYS_UNIX)
        return std::nullopt;
    // The Unix mode sits in the upper 16 bits; the mask drops the file type and special bits.
    // 0x81A40000 gives 0644: the owner reads and writes, group and others read.
    const unsigned mode = (attributes >> 16) & 0777;
    if (mode == 0)
        return std::nullopt;
    QFileDevice::Permissions p;
    if (mode & 0400)
        p |= QFileDevice::ReadOwner | QFileDevice::ReadUser;
    if (mode & 0200)
        p |= QFileDevice::WriteOwner | QFileDevice::WriteUser;
    if (mode & 0100)
        p |= QFileDevice::ExeOwner | QFileDevice::ExeUser;
    if (mode & 0040)
        p |= QFileDevice::ReadGroup;
    if (mode & 0020)
        p |= QFileDevice::WriteGroup;
    if (mode & 0010)
        p |= QFileDevice::ExeGroup;
    if (mode & 0004)
        p |= QFileDevice::ReadOther;
    if (mode & 0002)
        p |= QFileDevice::WriteOther;
    if (mode & 0001)
        p |= QFileDevice::ExeOther;
    return p;
}

void extractEntry(zip_t *archive, zip_uint64_t index, const QString &target, const QString &archiveName)
{
    ZipFileHandle entry(zip_fopen_index(archive, index, 0));
    if (!entry)
        throw AppError(
            QStringLiteral("Cannot read \"%1\" from %2: %3").arg(target, archiveName, zipError(archive)));
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        throw AppError(QStringLiteral("Cannot write \"%1\": %2").arg(target, out.errorString()));
    // One buffer for each thread, reused for every entry it extracts, so the two workers never
    // share it.
    static thread_local std::unique_ptr<char[]> buffer(new char[256 * 1024]);
    for (;;) {
        const zip_int64_t n = zip_fread(entry.get(), buffer.get(), 256 * 1024);
        if (n < 0)
            throw AppError(
                QStringLiteral("Cannot read \"%1\" from %2: %3")
                    .arg(target, archiveName, QString::fromLocal8Bit(zip_file_strerror(entry.get()))));
        if (n == 0)
            break;
        if (out.write(buffer.get(), n) != n)
            throw AppError(QStringLiteral("Cannot write \"%1\": %2").arg(target, out.errorString()));
    }
    // The time is set once all data is written, since a later write would change it, and before
    // the close because setFileTime needs an open file.
    zip_stat_t st;
    if (zip_stat_index(archive, index, 0, &st) == 0 && (st.valid & ZIP_STAT_MTIME))
        out.setFileTime(QDateTime::fromSecsSinceEpoch(st.mtime), QFileDevice::FileModificationTime);
    out.close();
    if (const auto permissions = entryPermissions(archive, index))
        QFile::setPermissions(target, *permissions);
}

// Below this much data one core is enough.
constexpr qint64 kParallelUnzipFrom = 4 * 1024 * 1024;

struct EntryToWrite {
    zip_uint64_t index;
    QString path;
    qint64 size;
};

ZipHandle openForReading(const QString &archive)
{
    int error = 0;
    ZipHandle zip(zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &error));
    if (!zip) {
        // A failed zip_open leaves no archive to ask, so the text is made from the code, and
        // copied before zip_error_fini frees it.
        zip_error_t e;
        zip_error_init_with_code(&e, error);
        const QString reason = QString::fromLocal8Bit(zip_error_strerror(&e));
        zip_error_fini(&e);
        throw AppError(QStringLiteral("Cannot open the archive \"%1\": %2").arg(archive, reason));
    }
    return zip;
}

} // namespace

bool IsSafeEntryName(const QString &name)
{
    if (name.isEmpty() || name.startsWith(u'/'))
        return false;
    // Only a whole part of two dots is refused: "a/../b" fails, "a..b" passes. A folder's final
    // slash leaves an empty last part, which passes.
    const QStringList parts = name.split(u'/');
    for (const QString &part : parts) {
        if (part == u"..")
            return false;
    }
    return true;
}

bool ZipFileList(Platform &platform, const QString &archive, const QString &baseFolder,
                 const QStringList &files, const ZipProgress &progress)
{
    const QString base = AddTrailingBackslash(baseFolder);
    platform.setCurrentDirectory(base);
    std::vector<ZipItem> items;
    for (const QString &file : files) {
        const QFileInfo info(file);
        // Folders, missing files and locked files are left out without a report, so a true result
        // does not mean that every file was stored.
        if (!info.isFile() || IsFileLocked(platform, file))
            continue;
        items.push_back({file, entryNameFor(file, base).toUtf8(), info.size()});
    }
    // Progress goes by bytes; callers count it as done of total.
    return WriteZip(archive, items, [&](qint64 done, qint64 total) {
        if (progress)
            progress(qsizetype(done), qsizetype(total));
    });
}

QStringList UnzipArchive(const QString &archive, const QString &folder, const ZipProgress &progress)
{
    QStringList skipped;
    if (!QFileInfo(archive).isFile())
        return skipped;
    const QString target = AddTrailingBackslash(folder);
    if (!QDir().mkpath(target))
        throw AppError(QStringLiteral("Cannot create the folder \"%1\".").arg(target));
    ZipHandle zip = openForReading(archive);

    // Folders are made here first; the files are then written by one or two
    // workers, each reading the archive through a handle of its own.
    std::vector<EntryToWrite> files;
    QSet<QString> folders;
    qint64 total = 0;
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char *rawName = zip_get_name(zip.get(), zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        // A name that cannot be read becomes empty, which IsSafeEntryName refuses, so it is listed
        // as an empty string among the skipped.
        const QString name = rawName ? QString::fromUtf8(rawName) : QString();
        if (!IsSafeEntryName(name)) {
            skipped.append(name);
            continue;
        }
        const QString path = target + name;
        const QString folderOfEntry = name.endsWith(u'/') ? path : QFileInfo(path).path();
        // Many entries can share a folder; the set saves repeated mkpath calls for it.
        if (!folders.contains(folderOfEntry)) {
            if (!QDir().mkpath(folderOfEntry))
                throw AppError(QStringLiteral("Cannot create the folder \"%1\".").arg(folderOfEntry));
            folders.insert(folderOfEntry);
        }
        if (name.endsWith(u'/'))
            continue;
        zip_stat_t st;
        // An unknown size counts as 0; this touches only the progress and the choice of workers,
        // not what is extracted.
        const qint64 size = zip_stat_index(zip.get(), zip_uint64_t(i), 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE)
                                ? qint64(st.size)
                                : 0;
        files.push_back({zip_uint64_t(i), path, size});
        total += size;
    }
    zip.reset();

    const size_t workers = (total >= kParallelUnzipFrom && files.size() >= 2 && QThread::idealThreadCount() >= 2) ? 2 : 1;
    std::atomic<qint64> done{0};
    std::atomic<int> finished{0};
    std::mutex errorLock;
    QString firstError;
    std::vector<std::thread> threads;
    for (size_t w = 0; w < workers; ++w) {
        threads.emplace_back([&, w] {
            try {
                // A libzip handle must not be used by two threads at once, hence one for each
                // worker.
                ZipHandle own = openForReading(archive);
                // The files are dealt out in turn: of five, worker 0 takes 0, 2 and 4 and worker 1
                // takes 1 and 3, so the list needs no lock.
                for (size_t k = w; k < files.size(); k += workers) {
                    {
                        const std::lock_guard<std::mutex> guard(errorLock);
                        if (!firstError.isNull())
                            break;
                    }
                    extractEntry(own.get(), files[k].index, files[k].path, archive);
                    done += files[k].size;
                }
            } catch (const AppError &error) {
                const std::lock_guard<std::mutex> guard(errorLock);
                if (firstError.isNull())
                    firstError = error.message();
            }
            // Counted after the catch, so a worker that stopped on an AppError is also seen as
            // finished and the wait below ends.
            ++finished;
        });
    }
    // progress is called only in this thread; the workers just add to done, a whole file at a
    // time.
    while (size_t(finished.load()) < workers) {
        if (progress)
            progress(qsizetype(done.load()), qsizetype(total));
        QThread::msleep(20);
    }
    for (std::thread &t : threads)
        t.join();
    if (!firstError.isNull())
        throw AppError(firstError);
    // The loop can end before the last files were reported, so the full total is given once more.
    if (progress)
        progress(qsizetype(total), qsizetype(total));
    return skipped;
}
