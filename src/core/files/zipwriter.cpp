#include "core/files/zipwriter.h"

#include "core/files/deflatecodec.h"
#include "core/files/libzip.h"
#include "platform/inputfile.h"

#include <QFile>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// Files up to this size are read whole and deflated in memory by the
// workers; larger ones are deflated by libzip as they stream, so memory
// stays bounded whatever the files.
constexpr qint64 kWholeFileLimit = 16 * 1024 * 1024;
// How far (in bytes of files) the workers may run ahead of the writer.
constexpr qint64 kAheadLimit = 32 * 1024 * 1024;
// Below this much data one worker is enough.
constexpr qint64 kParallelFrom = 4 * 1024 * 1024;
// Level 6, the usual default: the archive comes out no larger than other
// tools make at theirs.
constexpr int kLevel = 6;

// One file, read and deflated: what its entry needs.
struct Deflated {
    int error = 0; // the system's error number when the file could not be read
    std::unique_ptr<char[]> data;
    quint64 size = 0;
    quint64 compressedSize = 0;
    quint32 crc = 0;
    unsigned mode = 0; // the kind and permission bits, as the entry stores them
    time_t modified = 0;
};

Deflated deflateFile(const QString &path, DeflateCompressor &compressor, DeflateCompressor &packer)
{
    Deflated result;
    std::unique_ptr<char[]> in;
    {
        InputFile file;
        InputFile::Status status;
        // A file that grew since it was listed is still read whole: what it
        // holds now is stored, never a part of it; one that shrank is
        // stored as it is now.
        if ((result.error = file.open(path)) != 0 || (result.error = file.status(&status)) != 0)
            return result;
        result.mode = status.unixMode;
        result.modified = time_t(status.modifiedSeconds);
        in = std::make_unique_for_overwrite<char[]>(size_t(status.size) + 1);
        if ((result.error = file.read(in.get(), status.size, &result.size)) != 0)
            return result;
    }
    result.crc = Crc32(in.get(), result.size);
    DeflateCompressor &chosen = looksIncompressible(in.get(), result.size) ? packer : compressor;
    const size_t room = chosen.bound(result.size);
    result.data = std::make_unique_for_overwrite<char[]>(room);
    result.compressedSize = chosen.compress(in.get(), result.size, result.data.get(), room);
    return result;
}

// Deflates the whole files in the items' order on worker threads, never more
// than kAheadLimit bytes beyond the entry the writer is at.
class DeflateAhead {
public:
    DeflateAhead(const std::vector<ZipItem> &items, const std::vector<char> &whole, size_t workers)
        : m_items(items), m_whole(whole), m_entries(items.size()), m_ready(items.size(), 0),
          m_released(items.size(), 0), m_before(items.size() + 1, 0)
    {
        for (size_t i = 0; i < items.size(); ++i) {
            m_before[i + 1] = m_before[i] + (whole[i] ? items[i].size : 0);
            m_released[i] = !whole[i];
        }
        skipStreamed();
        advanceReleased();
        for (size_t w = 0; w < workers; ++w)
            m_threads.emplace_back([this] { work(); });
    }

    ~DeflateAhead()
    {
        {
            const std::lock_guard<std::mutex> guard(m_lock);
            m_stop = true;
        }
        m_changed.notify_all();
        for (std::thread &t : m_threads)
            t.join();
    }

    // The entry of item `i`, deflated here when no worker runs.
    Deflated &waitFor(size_t i)
    {
        std::unique_lock<std::mutex> lock(m_lock);
        if (m_threads.empty() && !m_ready[i]) {
            lock.unlock();
            DeflateCompressor compressor(kLevel), packer(0);
            Deflated entry = deflateFile(m_items[i].file, compressor, packer);
            lock.lock();
            m_entries[i] = std::move(entry);
            m_ready[i] = 1;
        }
        // The writer's entry may always be deflated, whatever is still held.
        m_wanted = std::max(m_wanted, i);
        m_changed.notify_all();
        m_changed.wait(lock, [&] { return m_ready[i] != 0; });
        return m_entries[i];
    }

    // The writer is done with item `i`: its memory goes, the workers move on.
    void release(size_t i)
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        m_entries[i].data.reset();
        m_released[i] = 1;
        advanceReleased();
        m_changed.notify_all();
    }

private:
    void skipStreamed()
    {
        while (m_next < m_items.size() && !m_whole[m_next])
            ++m_next;
    }
    void advanceReleased()
    {
        while (m_firstHeld < m_items.size() && m_released[m_firstHeld])
            ++m_firstHeld;
    }
    bool mayTakeNext() const
    {
        return m_next <= m_wanted || m_next == m_firstHeld ||
               m_before[m_next + 1] - m_before[m_firstHeld] <= kAheadLimit;
    }

    void work()
    {
        DeflateCompressor compressor(kLevel), packer(0);
        std::unique_lock<std::mutex> lock(m_lock);
        for (;;) {
            m_changed.wait(lock, [&] { return m_stop || m_next >= m_items.size() || mayTakeNext(); });
            if (m_stop || m_next >= m_items.size())
                return;
            const size_t i = m_next++;
            skipStreamed();
            lock.unlock();
            Deflated entry = deflateFile(m_items[i].file, compressor, packer);
            lock.lock();
            m_entries[i] = std::move(entry);
            m_ready[i] = 1;
            m_changed.notify_all();
        }
    }

    const std::vector<ZipItem> &m_items;
    const std::vector<char> &m_whole;
    std::vector<Deflated> m_entries;
    std::vector<char> m_ready, m_released;
    std::vector<qint64> m_before; // bytes of whole files before each item
    size_t m_next = 0;            // the next item a worker takes
    size_t m_firstHeld = 0;       // the first item the writer has not released
    size_t m_wanted = 0;          // the item the writer waits for
    bool m_stop = false;
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<std::thread> m_threads;
};

// What libzip reads of one whole file's entry: the deflated data, with the
// sizes, check sum, time and permissions, so that libzip stores it as it is.
struct EntrySource {
    DeflateAhead *ahead;
    size_t index;
    qint64 *done;
    qint64 size;
    quint64 position = 0;
    Deflated *entry = nullptr;
    zip_error_t error{};
};

zip_int64_t failWith(EntrySource *source, int systemError)
{
    libzip().zip_error_set(&source->error, ZIP_ER_READ, systemError);
    return -1;
}

Deflated *readyEntry(EntrySource *source)
{
    if (!source->entry)
        source->entry = &source->ahead->waitFor(source->index);
    return source->entry->error ? nullptr : source->entry;
}

zip_int64_t entrySource(void *state, void *data, zip_uint64_t length, zip_source_cmd_t command)
{
    auto *source = static_cast<EntrySource *>(state);
    switch (command) {
    case ZIP_SOURCE_SUPPORTS:
        return ZIP_SOURCE_SUPPORTS_READABLE | ZIP_SOURCE_MAKE_COMMAND_BITMASK(ZIP_SOURCE_GET_FILE_ATTRIBUTES);
    case ZIP_SOURCE_STAT: {
        if (length < sizeof(zip_stat_t))
            return failWith(source, EINVAL);
        const Deflated *entry = readyEntry(source);
        if (!entry)
            return failWith(source, source->entry->error);
        auto *st = static_cast<zip_stat_t *>(data);
        std::memset(st, 0, sizeof *st);
        st->valid = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC |
                    ZIP_STAT_MTIME | ZIP_STAT_ENCRYPTION_METHOD;
        st->size = entry->size;
        st->comp_size = entry->compressedSize;
        st->comp_method = ZIP_CM_DEFLATE;
        st->encryption_method = ZIP_EM_NONE;
        st->crc = entry->crc;
        st->mtime = entry->modified;
        return sizeof *st;
    }
    case ZIP_SOURCE_GET_FILE_ATTRIBUTES: {
        if (length < sizeof(zip_file_attributes_t))
            return failWith(source, EINVAL);
        const Deflated *entry = readyEntry(source);
        if (!entry)
            return failWith(source, source->entry->error);
        auto *attributes = static_cast<zip_file_attributes_t *>(data);
        std::memset(attributes, 0, sizeof *attributes);
        attributes->version = 1;
        attributes->valid = ZIP_FILE_ATTRIBUTES_HOST_SYSTEM | ZIP_FILE_ATTRIBUTES_EXTERNAL_FILE_ATTRIBUTES;
        attributes->host_system = ZIP_OPSYS_UNIX;
        attributes->external_file_attributes = zip_uint32_t(entry->mode) << 16;
        return sizeof *attributes;
    }
    case ZIP_SOURCE_OPEN:
        if (!readyEntry(source))
            return failWith(source, source->entry->error);
        if (!source->entry->data)
            return failWith(source, EINVAL); // read once only: its memory is gone
        source->position = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        const quint64 n = std::min<quint64>(length, source->entry->compressedSize - source->position);
        std::memcpy(data, source->entry->data.get() + source->position, n);
        source->position += n;
        return zip_int64_t(n);
    }
    case ZIP_SOURCE_CLOSE:
        source->ahead->release(source->index);
        *source->done += source->size;
        return 0;
    case ZIP_SOURCE_ERROR:
        return libzip().zip_error_to_data(&source->error, data, length);
    case ZIP_SOURCE_FREE:
        libzip().zip_error_fini(&source->error);
        delete source;
        return 0;
    default:
        libzip().zip_error_set(&source->error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

struct Discard {
    void operator()(zip_t *archive) const { libzip().zip_discard(archive); }
};
using ZipHandle = std::unique_ptr<zip_t, Discard>;

// False, with the archive library's reason (which carries the system's).
bool failed(zip_t *zip, QString *reason)
{
    *reason = QString::fromLocal8Bit(libzip().zip_strerror(zip));
    return false;
}

struct Progress {
    const std::function<void(qint64 done, qint64 total)> *report;
    const qint64 *done;
    qint64 total;
};

} // namespace

bool writeZip(const QString &archive, const std::vector<ZipItem> &items,
              const std::function<void(qint64 done, qint64 total)> &progress, QString *reason)
{
    QString ignored;
    if (!reason)
        reason = &ignored;
    if (!libzip().problem.isEmpty()) {
        *reason = libzip().problem;
        return false;
    }
    qint64 total = 0, wholeBytes = 0;
    std::vector<char> whole(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        total += items[i].size;
        whole[i] = items[i].size <= kWholeFileLimit;
        wholeBytes += whole[i] ? items[i].size : 0;
    }
    const size_t workers = wholeBytes >= kParallelFrom ? size_t(std::max(1, QThread::idealThreadCount())) : 0;
    DeflateAhead ahead(items, whole, std::min<size_t>(workers, 2));

    int error = 0;
    ZipHandle zip(
        libzip().zip_open(QFile::encodeName(archive).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error));
    if (!zip) {
        zip_error_t e;
        libzip().zip_error_init_with_code(&e, error);
        *reason = QString::fromLocal8Bit(libzip().zip_error_strerror(&e));
        libzip().zip_error_fini(&e);
        return false;
    }
    qint64 done = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        zip_source_t *source = nullptr;
        if (whole[i]) {
            auto *state = new EntrySource{&ahead, i, &done, items[i].size};
            libzip().zip_error_init(&state->error);
            source = libzip().zip_source_function(zip.get(), entrySource, state);
            if (!source) {
                libzip().zip_error_fini(&state->error);
                delete state;
            }
        } else {
            source = libzip().zip_source_file(zip.get(), QFile::encodeName(items[i].file).constData(), 0, -1);
        }
        if (!source)
            return failed(zip.get(), reason);
        const zip_int64_t index =
            libzip().zip_file_add(zip.get(), items[i].name.constData(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            libzip().zip_source_free(source);
            return failed(zip.get(), reason);
        }
        // libzip would otherwise deflate a streamed file at its slowest level.
        if (!whole[i])
            libzip().zip_set_file_compression(zip.get(), zip_uint64_t(index), ZIP_CM_DEFLATE, kLevel);
    }
    Progress state{&progress, &done, total};
    if (progress)
        libzip().zip_register_progress_callback_with_state(
            zip.get(), 0.001,
            [](zip_t *, double, void *data) {
                const auto *p = static_cast<Progress *>(data);
                (*p->report)(std::min(*p->done, p->total), p->total);
            },
            nullptr, &state);
    // Written beside its final name and renamed into place.
    if (libzip().zip_close(zip.get()) != 0)
        return failed(zip.get(), reason);
    (void)zip.release();
    if (progress)
        progress(total, total);
    return true;
}
