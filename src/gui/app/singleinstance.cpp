#include "gui/app/singleinstance.h"

#include "platform/linux/instancesocket.h"

#include <QDir>
#include <QFile>
#include <QThread>
#include <QtEndian>

#include <cerrno>
#include <cstring>
#include <map>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using InstanceSocket::kHeaderBytes;

QStringList decode(const QByteArray &payload)
{
    QStringList arguments;
    qsizetype start = 0;
    while (start < payload.size()) {
        qsizetype end = payload.indexOf('\0', start);
        if (end < 0)
            end = payload.size();
        arguments << QString::fromUtf8(payload.constData() + start, end - start);
        start = end + 1;
    }
    return arguments;
}

} // namespace

// Serves the socket on its own thread: accepts connections and reads their
// messages as they arrive, each byte looked at once; a message longer than
// the bound ends its connection. Stopped through a pipe.
class SingleInstance::Server {
public:
    Server(int listening, SingleInstance *receiver) : m_listening(listening), m_receiver(receiver)
    {
        if (::pipe2(m_stop, O_CLOEXEC) != 0)
            m_stop[0] = m_stop[1] = -1;
    }
    ~Server()
    {
        for (auto &[fd, buffer] : m_clients)
            ::close(fd);
        for (int fd : {m_listening, m_stop[0], m_stop[1]})
            if (fd >= 0)
                ::close(fd);
    }
    bool canStop() const { return m_stop[0] >= 0; }
    void stop() { (void)!::write(m_stop[1], "x", 1); }

    void run()
    {
        for (;;) {
            std::vector<pollfd> watched{{m_stop[0], POLLIN, 0}, {m_listening, POLLIN, 0}};
            for (const auto &[fd, buffer] : m_clients)
                watched.push_back({fd, POLLIN, 0});
            if (::poll(watched.data(), watched.size(), -1) < 0) {
                if (errno == EINTR)
                    continue;
                return;
            }
            if (watched[0].revents)
                return;
            if (watched[1].revents & POLLIN) {
                const int client = ::accept4(m_listening, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
                if (client >= 0)
                    m_clients.emplace(client, QByteArray());
            }
            for (size_t i = 2; i < watched.size(); ++i) {
                if (watched[i].revents && !readFrom(watched[i].fd)) {
                    ::close(watched[i].fd);
                    m_clients.erase(watched[i].fd);
                }
            }
        }
    }

private:
    // False when the connection is over.
    bool readFrom(int fd)
    {
        QByteArray &buffer = m_clients[fd];
        char chunk[16384];
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN))
            return false;
        if (n > 0)
            buffer.append(chunk, n);
        while (buffer.size() >= kHeaderBytes) {
            const quint32 length = qFromBigEndian<quint32>(buffer.constData());
            if (length > SingleInstance::kMaxMessageBytes) {
                (void)!::send(fd, "no", 2, MSG_NOSIGNAL);
                return false;
            }
            if (buffer.size() < kHeaderBytes + qsizetype(length))
                return true; // not all there yet
            const QStringList arguments = decode(buffer.mid(kHeaderBytes, length));
            buffer.remove(0, kHeaderBytes + length);
            (void)!::send(fd, "ok", 2, MSG_NOSIGNAL);
            // The tray runs them from its own event loop, never on this thread.
            SingleInstance *receiver = m_receiver;
            QMetaObject::invokeMethod(
                receiver, [receiver, arguments] { emit receiver->argumentsReceived(arguments); },
                Qt::QueuedConnection);
        }
        return true;
    }

    int m_listening;
    int m_stop[2] = {-1, -1};
    SingleInstance *m_receiver;
    std::map<int, QByteArray> m_clients; // connection → bytes not yet a whole message
};

SingleInstance::SingleInstance(QObject *parent) : QObject(parent)
{}

SingleInstance::~SingleInstance()
{
    if (m_thread) {
        m_server->stop();
        m_thread->wait();
        ::unlink(QFile::encodeName(m_socketPath).constData());
    }
    if (m_lockFile >= 0)
        ::close(m_lockFile);
}

SingleInstance::Listen SingleInstance::listen()
{
    const QString path = socketPath();
    if (path.isEmpty())
        return Listen::Failed;
    // Whoever holds the lock is the instance, even before it listens: two
    // starts at the same moment never both become it, and a live instance's
    // socket is never replaced.
    m_lockFile = ::open(QFile::encodeName(path + QStringLiteral(".lock")).constData(),
                        O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (m_lockFile < 0)
        return Listen::Failed;
    if (::flock(m_lockFile, LOCK_EX | LOCK_NB) != 0) {
        ::close(m_lockFile);
        m_lockFile = -1;
        return Listen::AnotherInstance;
    }
    // A socket left behind by an instance that ended without cleaning up.
    const QByteArray file = QFile::encodeName(path);
    ::unlink(file.constData());
    sockaddr_un address;
    if (!InstanceSocket::address(path, &address))
        return Listen::Failed;
    const int listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listening < 0)
        return Listen::Failed;
    if (::bind(listening, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 ||
        ::chmod(file.constData(), 0600) != 0 || ::listen(listening, 16) != 0) {
        ::close(listening);
        return Listen::Failed;
    }
    m_server = std::make_unique<Server>(listening, this);
    if (!m_server->canStop()) {
        m_server.reset();
        return Listen::Failed;
    }
    m_socketPath = path;
    m_thread = QThread::create([server = m_server.get()] { server->run(); });
    m_thread->setParent(this);
    m_thread->setObjectName(QStringLiteral("single-instance"));
    m_thread->start();
    return Listen::Listening;
}
