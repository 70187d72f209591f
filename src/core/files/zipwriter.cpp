#include "core/files/zipwriter.h"

#include "core/files/libzip.h"

#include <QFile>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <unistd.h>

namespace {

// Below this much data one core is enough.
constexpr qint64 kParallelFrom = 4 * 1024 * 1024;

struct Discard {
    void operator()(zip_t *archive) const { libzip().zip_discard(archive); }
};
using ZipHandle = std::unique_ptr<zip_t, Discard>;

ZipHandle openForWriting(const QString &path, QString *reason)
{
    int error = 0;
    ZipHandle zip(libzip().zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error));
    if (!zip) {
        zip_error_t e;
        libzip().zip_error_init_with_code(&e, error);
        *reason = QString::fromLocal8Bit(libzip().zip_error_strerror(&e));
    }
    return zip;
}

// False, with the archive library's reason (which carries the system's).
bool failed(zip_t *zip, QString *reason)
{
    *reason = QString::fromLocal8Bit(libzip().zip_strerror(zip));
    return false;
}

// Writes one archive of `items` (indices into `all`); `fraction` follows the
// writer's progress from 0 to 1.
bool writePart(const QString &path, const std::vector<ZipItem> &all, const std::vector<size_t> &items,
               std::atomic<double> *fraction, QString *reason)
{
    ZipHandle zip = openForWriting(path, reason);
    if (!zip)
        return false;
    for (size_t i : items) {
        zip_source_t *source =
            libzip().zip_source_file(zip.get(), QFile::encodeName(all[i].file).constData(), 0, -1);
        if (!source)
            return failed(zip.get(), reason);
        const zip_int64_t index =
            libzip().zip_file_add(zip.get(), all[i].name.constData(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            libzip().zip_source_free(source);
            return failed(zip.get(), reason);
        }
        // Level 6, the usual default: libzip would otherwise pick its slowest.
        libzip().zip_set_file_compression(zip.get(), zip_uint64_t(index), ZIP_CM_DEFLATE, 6);
    }
    libzip().zip_register_progress_callback_with_state(
        zip.get(), 0.001,
        [](zip_t *, double done, void *state) { static_cast<std::atomic<double> *>(state)->store(done); },
        nullptr, fraction);
    // Written beside its final name and renamed into place.
    if (libzip().zip_close(zip.get()) != 0)
        return failed(zip.get(), reason);
    (void)zip.release();
    fraction->store(1.0);
    return true;
}

// Copies every entry of the parts, still compressed, into `archive` in the
// items' order.
bool mergeParts(const QString &archive, const std::vector<QString> &parts,
                const std::vector<std::pair<size_t, zip_uint64_t>> &placeOf,
                const std::vector<ZipItem> &items, QString *reason)
{
    std::vector<ZipHandle> sources;
    for (const QString &part : parts) {
        int error = 0;
        sources.emplace_back(libzip().zip_open(QFile::encodeName(part).constData(), ZIP_RDONLY, &error));
        if (!sources.back())
            return false;
    }
    ZipHandle out = openForWriting(archive, reason);
    if (!out)
        return false;
    for (size_t i = 0; i < items.size(); ++i) {
        zip_t *from = sources[placeOf[i].first].get();
        const zip_uint64_t index = placeOf[i].second;
        zip_source_t *source = libzip().zip_source_zip(out.get(), from, index, ZIP_FL_COMPRESSED, 0, -1);
        if (!source)
            return failed(out.get(), reason);
        const zip_int64_t added =
            libzip().zip_file_add(out.get(), items[i].name.constData(), source, ZIP_FL_ENC_UTF_8);
        if (added < 0) {
            libzip().zip_source_free(source);
            return failed(out.get(), reason);
        }
        zip_stat_t st;
        if (libzip().zip_stat_index(from, index, 0, &st) == 0 && (st.valid & ZIP_STAT_MTIME))
            libzip().zip_file_set_mtime(out.get(), zip_uint64_t(added), st.mtime, 0);
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        if (libzip().zip_file_get_external_attributes(from, index, 0, &system, &attributes) == 0)
            libzip().zip_file_set_external_attributes(out.get(), zip_uint64_t(added), 0, system, attributes);
    }
    if (libzip().zip_close(out.get()) != 0)
        return failed(out.get(), reason);
    (void)out.release();
    return true;
}

} // namespace

bool WriteZip(const QString &archive, const std::vector<ZipItem> &items,
              const std::function<void(qint64 done, qint64 total)> &progress, QString *reason)
{
    QString ignored;
    if (!reason)
        reason = &ignored;
    if (!libzip().problem.isEmpty()) {
        *reason = libzip().problem;
        return false;
    }
    qint64 total = 0;
    for (const ZipItem &item : items)
        total += item.size;
    const size_t workers =
        (total >= kParallelFrom && items.size() >= 2 && QThread::idealThreadCount() >= 2) ? 2 : 1;

    // Balance the parts by size; each keeps the items' order.
    std::vector<std::vector<size_t>> parts(workers);
    std::vector<qint64> load(workers, 0);
    std::vector<std::pair<size_t, zip_uint64_t>> placeOf(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        const size_t part = size_t(std::min_element(load.begin(), load.end()) - load.begin());
        placeOf[i] = {part, zip_uint64_t(parts[part].size())};
        parts[part].push_back(i);
        load[part] += items[i].size;
    }

    std::vector<QString> paths;
    if (workers == 1) {
        paths.push_back(archive);
    } else {
        for (size_t w = 0; w < workers; ++w)
            paths.push_back(QStringLiteral("%1.part%2-%3").arg(archive).arg(qulonglong(w)).arg(getpid()));
    }
    std::vector<std::atomic<double>> fractions(workers);
    std::vector<char> ok(workers, 0);
    std::vector<QString> reasons(workers);
    std::atomic<int> finished{0};
    std::vector<std::thread> threads;
    for (size_t w = 0; w < workers; ++w) {
        threads.emplace_back([&, w] {
            ok[w] = writePart(paths[w], items, parts[w], &fractions[w], &reasons[w]);
            ++finished;
        });
    }
    // This thread reports the progress while the parts are written.
    while (size_t(finished.load()) < workers) {
        if (progress) {
            qint64 done = 0;
            for (size_t w = 0; w < workers; ++w)
                done += qint64(fractions[w].load() * double(load[w]));
            progress(done, total);
        }
        QThread::msleep(50);
    }
    for (std::thread &t : threads)
        t.join();
    bool success = true;
    for (size_t w = 0; w < workers; ++w) {
        if (!ok[w] && success) {
            success = false;
            *reason = reasons[w];
        }
    }
    if (workers > 1) {
        success = success && mergeParts(archive, paths, placeOf, items, reason);
        for (const QString &part : paths)
            QFile::remove(part);
    }
    if (progress)
        progress(total, total);
    return success;
}
