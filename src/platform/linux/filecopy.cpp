/*
 * Copies one regular file between two descriptors. copyFile checks the source and target before
 * opening the latter, then copyData moves the bytes, in the kernel first and through a buffer for
 * what remains. An error once the target is open removes it.
 */
#include "platform/linux/filecopy.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace filecopy {
namespace {

class Fd {
public:
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    int get() const { return m_fd; }
    // Gives up ownership, so the destructor will not close the descriptor again.
    int release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }

private:
    int m_fd;
};

int copyData(int in, int out, off_t size)
{
    // Within one file system the kernel copies (or shares) the blocks itself.
    off_t left = size;
    while (left > 0) {
        // Null offsets make the kernel advance both files' own positions, so the loop below
        // resumes where this one stopped.
        const ssize_t n = copy_file_range(in, nullptr, out, nullptr, size_t(left), 0);
        if (n > 0) {
            left -= n;
            continue;
        }
        if (n == 0)
            break;
        if (errno == EINTR)
            continue;
        if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP)
            return errno;
        break; // not here: copy by hand
    }
    if (left == 0)
        return 0;
    static thread_local char buffer[256 * 1024];
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n == 0)
            return 0;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        // A write may take fewer bytes than asked; the rest goes out before the next read.
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(out, buffer + done, size_t(n - done));
            if (w < 0) {
                if (errno == EINTR)
                    continue;
                return errno;
            }
            done += w;
        }
    }
}

} // namespace

int copyFile(const QByteArray &from, const QByteArray &to)
{
    Fd in(::open(from.constData(), O_RDONLY | O_CLOEXEC));
    if (in.get() < 0)
        return errno;
    struct stat st {};
    if (::fstat(in.get(), &st) != 0)
        return errno;
    if (!S_ISREG(st.st_mode))
        return EINVAL;
    // Copying a file onto itself would truncate it.
    struct stat target {};
    // Device and inode are compared because another path or a link can name the same file.
    if (::stat(to.constData(), &target) == 0 && target.st_dev == st.st_dev && target.st_ino == st.st_ino)
        return EINVAL;
    Fd out(::open(to.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, st.st_mode & 07777));
    if (out.get() < 0)
        return errno;
    int error = copyData(in.get(), out.get(), st.st_size);
    if (!error) {
        // Set after the data, since each write would renew the modification time.
        const struct timespec times[2] = {st.st_atim, st.st_mtim};
        if (::futimens(out.get(), times) != 0)
            error = errno;
    }
    // Closed by hand because a delayed write error may only show here.
    if (::close(out.release()) != 0 && !error)
        error = errno;
    if (error)
        ::unlink(to.constData());
    return error;
}

} // namespace filecopy
