#include "platform/wholefile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr size_t kHugePage = size_t(2) << 20;

// Below this an ordinary buffer is as quick.
constexpr qint64 kLargeFile = qint64(1) << 20;

} // namespace

WholeFile::~WholeFile()
{
    release();
}

WholeFile::WholeFile(WholeFile &&other) noexcept
{
    *this = std::move(other);
}

WholeFile &WholeFile::operator=(WholeFile &&other) noexcept
{
    if (this != &other) {
        release();
        m_data = std::exchange(other.m_data, nullptr);
        m_size = std::exchange(other.m_size, 0);
        m_mapping = std::exchange(other.m_mapping, nullptr);
        m_mappingSize = std::exchange(other.m_mappingSize, 0);
        m_small = std::exchange(other.m_small, QByteArray());
    }
    return *this;
}

void WholeFile::release()
{
    if (m_mapping)
        munmap(m_mapping, m_mappingSize);
    m_small.clear();
    m_data = nullptr;
    m_size = 0;
    m_mapping = nullptr;
    m_mappingSize = 0;
}

bool WholeFile::read(const QString &path, QString *reason)
{
    release();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = file.errorString();
        return false;
    }
    const qint64 size = file.size();
    if (size >= kLargeFile) {
        // Room for the file as it is now plus one byte, so that a file that
        // grew while it was read is noticed and read the ordinary way.
        const size_t wanted = (size_t(size) + 1 + kHugePage - 1) / kHugePage * kHugePage;
        const size_t areaSize = wanted + kHugePage; // room to align the start
        void *area = mmap(nullptr, areaSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (area != MAP_FAILED) {
            m_mapping = area;
            m_mappingSize = areaSize;
            const auto start = (reinterpret_cast<quintptr>(area) + kHugePage - 1) / kHugePage * kHugePage;
            char *buffer = reinterpret_cast<char *>(start);
            madvise(buffer, wanted, MADV_HUGEPAGE); // a hint: without huge pages it still works
            size_t got = 0;
            const int fd = file.handle();
            while (got < wanted) {
                const ssize_t n = ::read(fd, buffer + got, wanted - got);
                if (n < 0 && errno == EINTR)
                    continue;
                if (n < 0) {
                    *reason = QString::fromLocal8Bit(strerror(errno));
                    release();
                    return false;
                }
                if (n == 0)
                    break;
                got += size_t(n);
            }
            if (got < wanted) {
                m_data = buffer;
                m_size = qsizetype(got);
                return true;
            }
            release(); // it grew past the room: read it the ordinary way
            file.seek(0);
        }
    }
    m_small = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *reason = file.errorString();
        release();
        return false;
    }
    return true;
}
