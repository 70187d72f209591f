#include "platform/linux/instanceserver.h"

#include <QByteArray>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cerrno>
#include <list>
#include <optional>
#include <unordered_map>

#include <fcntl.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Connection {
    int fd;
    QByteArray buffer; // bytes not yet a whole message
    Clock::time_point deadline;
};

// Accepts taken from the listening socket per event, so that a flood of
// connections never starves those already open.
constexpr int kAcceptsPerEvent = 64;
constexpr qsizetype kReadChunk = 16 * 1024;

} // namespace

// One epoll set holding the stop pipe, the listening socket and every
// connection. The connections also form a list in the order of their
// deadlines (each deadline is "now" plus the same timeout, so a connection
// whose deadline moves goes to the back): the front is both the next to
// time out and the one idle longest.
class InstanceServer::Loop {
public:
    Loop(int listening, Read read, Deliver deliver, Bounds bounds)
        : m_listening(listening), m_read(std::move(read)), m_deliver(std::move(deliver)), m_bounds(bounds)
    {
        m_epoll = ::epoll_create1(EPOLL_CLOEXEC);
        if (::pipe2(m_stop, O_CLOEXEC | O_NONBLOCK) != 0)
            m_stop[0] = m_stop[1] = -1;
        const int flags = ::fcntl(m_listening, F_GETFL);
        m_valid = m_epoll >= 0 && m_stop[0] >= 0 && flags >= 0 &&
                  ::fcntl(m_listening, F_SETFL, flags | O_NONBLOCK) == 0 && watch(m_stop[0]) &&
                  watch(m_listening);
    }
    ~Loop()
    {
        for (const Connection &connection : m_order)
            ::close(connection.fd);
        for (int fd : {m_listening, m_stop[0], m_stop[1], m_epoll})
            if (fd >= 0)
                ::close(fd);
    }

    bool isValid() const { return m_valid; }
    void stop() { (void)!::write(m_stop[1], "x", 1); }

    void run()
    {
        std::array<epoll_event, 64> events;
        while (m_valid) {
            const int n = ::epoll_wait(m_epoll, events.data(), int(events.size()), waitMs());
            if (n < 0 && errno != EINTR)
                return;
            for (int i = 0; i < n; ++i) {
                const int fd = events[size_t(i)].data.fd;
                if (fd == m_stop[0])
                    return;
                if (fd == m_listening)
                    acceptAll();
                else if (const auto found = m_byFd.find(fd); found != m_byFd.end())
                    serve(found->second);
            }
            expire();
        }
    }

private:
    using Iterator = std::list<Connection>::iterator;

    bool watch(int fd, uint32_t events = EPOLLIN)
    {
        epoll_event event{};
        event.events = events;
        event.data.fd = fd;
        return ::epoll_ctl(m_epoll, EPOLL_CTL_ADD, fd, &event) == 0;
    }
    void setAccepting(bool accepting)
    {
        epoll_event event{};
        event.events = accepting ? uint32_t(EPOLLIN) : 0u;
        event.data.fd = m_listening;
        ::epoll_ctl(m_epoll, EPOLL_CTL_MOD, m_listening, &event);
        m_paused = !accepting;
    }

    // Milliseconds until the next deadline or the end of a pause; -1: none.
    int waitMs() const
    {
        std::optional<Clock::time_point> next;
        if (!m_order.empty())
            next = m_order.front().deadline;
        if (m_paused && (!next || m_pausedUntil < *next))
            next = m_pausedUntil;
        if (!next)
            return -1;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(*next - Clock::now()).count();
        return int(std::clamp<long long>(left, 0, 60 * 60 * 1000));
    }

    void expire()
    {
        const Clock::time_point now = Clock::now();
        while (!m_order.empty() && m_order.front().deadline <= now)
            drop(m_order.begin());
        if (m_paused && m_pausedUntil <= now)
            setAccepting(true);
    }

    void acceptAll()
    {
        for (int i = 0; i < kAcceptsPerEvent; ++i) {
            const int fd = ::accept4(m_listening, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (fd < 0) {
                if (errno == EINTR || errno == ECONNABORTED)
                    continue;
                if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                    // No descriptor for the start that waits: the connection
                    // idle longest gives up its own, or accepting pauses
                    // (the listening socket would otherwise wake this
                    // thread at once, again and again).
                    if (!m_order.empty()) {
                        drop(m_order.begin());
                        continue;
                    }
                    m_pausedUntil = Clock::now() + m_bounds.acceptPause;
                    setAccepting(false);
                }
                return;
            }
            if (qsizetype(m_order.size()) >= m_bounds.maxConnections)
                drop(m_order.begin());
            if (!watch(fd)) {
                ::close(fd);
                continue;
            }
            m_order.push_back({fd, {}, Clock::now() + m_bounds.connectionTimeout});
            m_byFd.emplace(fd, std::prev(m_order.end()));
        }
    }

    void serve(Iterator connection)
    {
        char chunk[kReadChunk];
        const ssize_t n = ::read(connection->fd, chunk, sizeof chunk);
        if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) {
            drop(connection);
            return;
        }
        QByteArray &buffer = connection->buffer;
        const qsizetype heldBefore = buffer.capacity();
        if (n > 0)
            buffer.append(chunk, n);
        bool answered = false;
        while (buffer.size() >= InstanceMessageFormat::kHeaderBytes) {
            const quint32 length = qFromBigEndian<quint32>(buffer.constData());
            if (length > InstanceMessageFormat::kMaxMessageBytes) {
                (void)!::send(connection->fd, "no", 2, MSG_NOSIGNAL);
                drop(connection);
                return;
            }
            const qsizetype whole = InstanceMessageFormat::kHeaderBytes + qsizetype(length);
            if (buffer.size() < whole)
                break; // not all there yet
            const InstanceMessage message =
                m_read(QByteArrayView(buffer).sliced(InstanceMessageFormat::kHeaderBytes, length));
            buffer.remove(0, whole);
            const bool accepted = message.refusal.isEmpty();
            (void)!::send(connection->fd, accepted ? "ok" : "no", 2, MSG_NOSIGNAL);
            if (accepted)
                m_deliver(message.words);
            answered = true;
        }
        if (buffer.isEmpty())
            buffer = QByteArray(); // its memory goes back at once
        m_held += buffer.capacity() - heldBefore;
        if (answered) {
            connection->deadline = Clock::now() + m_bounds.connectionTimeout;
            m_order.splice(m_order.end(), m_order, connection);
        }
        // Over the bound: the connections idle longest go, never the one
        // just heard from (it holds at most one message's bound).
        for (Iterator oldest = m_order.begin(); m_held > m_bounds.maxBytesHeld && oldest != m_order.end();) {
            const Iterator next = std::next(oldest);
            if (oldest != connection)
                drop(oldest);
            oldest = next;
        }
    }

    void drop(Iterator connection)
    {
        ::close(connection->fd); // also leaves the epoll set
        m_held -= connection->buffer.capacity();
        m_byFd.erase(connection->fd);
        m_order.erase(connection);
    }

    int m_listening;
    Read m_read;
    Deliver m_deliver;
    Bounds m_bounds;
    int m_epoll = -1;
    int m_stop[2] = {-1, -1};
    bool m_valid = false;
    bool m_paused = false;
    Clock::time_point m_pausedUntil;
    std::list<Connection> m_order;
    std::unordered_map<int, Iterator> m_byFd;
    qint64 m_held = 0; // memory of all unfinished messages
};

InstanceServer::InstanceServer(int listening, Read read, Deliver deliver, Bounds bounds)
    : m_loop(std::make_unique<Loop>(listening, std::move(read), std::move(deliver), bounds))
{}

InstanceServer::~InstanceServer() = default;

bool InstanceServer::isValid() const
{
    return m_loop->isValid();
}

void InstanceServer::run()
{
    m_loop->run();
}

void InstanceServer::stop()
{
    m_loop->stop();
}
