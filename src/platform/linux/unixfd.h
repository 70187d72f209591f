/*
 * Ties a descriptor to a scope, a negative number standing for none; release() hands it out
 * unclosed.
 */
#pragma once

#include <utility>

#include <unistd.h>

// A file descriptor closed when it goes out of scope.
class Fd final {
public:
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    Fd &operator=(Fd &&other) noexcept
    {
        // The old descriptor is closed later, by the destructor of `other`.
        std::swap(m_fd, other.m_fd);
        return *this;
    }
    int get() const { return m_fd; }
    int release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }

private:
    int m_fd;
};
