#include "gui/app/singleinstance.h"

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

// The socket is spoken with the system's own calls rather than Qt Network,
// so that the tray does not load Qt Network (and what it pulls in) only to
// hear a second start.

namespace {

constexpr qsizetype kHeaderBytes = 4;

// The fallback folder in the shared temporary folder is used only when it is
// a real folder of this user that nobody else can enter: another user could
// otherwise plant a socket that receives this user's scripts.
bool isPrivateFolder(const QString &folder)
{
    const QByteArray path = QFile::encodeName(folder);
    ::mkdir(path.constData(), 0700);
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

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

bool socketAddress(const QString &path, sockaddr_un *address)
{
    const QByteArray name = QFile::encodeName(path);
    *address = {};
    address->sun_family = AF_UNIX;
    if (size_t(name.size()) >= sizeof address->sun_path)
        return false;
    std::memcpy(address->sun_path, name.constData(), size_t(name.size()));
    return true;
}

// Waits until fd is ready for `events`; false on timeout or error.
bool waitFor(int fd, short events, int timeoutMs)
{
    pollfd p{fd, events, 0};
    int n;
    do
        n = ::poll(&p, 1, timeoutMs);
    while (n < 0 && errno == EINTR);
    return n == 1 && (p.revents & events);
}

// A connection to the instance's socket, or -1.
int connectTo(const QString &path)
{
    sockaddr_un address;
    if (!socketAddress(path, &address))
        return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    int result;
    do
        result = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address);
    while (result < 0 && errno == EINTR);
    if (result < 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool writeAll(int fd, const QByteArray &bytes, int timeoutMs)
{
    for (qsizetype done = 0; done < bytes.size();) {
        if (!waitFor(fd, POLLOUT, timeoutMs))
            return false;
        const ssize_t n = ::send(fd, bytes.constData() + done, size_t(bytes.size() - done), MSG_NOSIGNAL);
        if (n < 0 && errno != EINTR && errno != EAGAIN)
            return false;
        if (n > 0)
            done += n;
    }
    return true;
}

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

private:
    int m_fd;
};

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

QString SingleInstance::socketPath()
{
    // The identifier of the program and the user's id: another user's
    // instance is never reached, even through a shared folder.
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty() || !QDir(folder).exists()) {
        folder = QDir::tempPath() + QStringLiteral("/quilltray-%1").arg(::getuid());
        if (!isPrivateFolder(folder))
            return {};
    }
    return folder + QStringLiteral("/quilltray-10101010100125-%1").arg(::getuid());
}

QByteArray SingleInstance::encode(const QStringList &arguments)
{
    QByteArray payload;
    for (const QString &argument : arguments)
        payload += argument.toUtf8() + '\0';
    QByteArray message(kHeaderBytes, '\0');
    qToBigEndian<quint32>(quint32(payload.size()), message.data());
    return message + payload;
}

bool SingleInstance::isRunning()
{
    const QString path = socketPath();
    if (path.isEmpty())
        return false;
    const Fd socket(connectTo(path));
    return socket.get() >= 0;
}

SingleInstance::Forward SingleInstance::forwardToRunning(const QStringList &arguments, int timeoutMs)
{
    const QString path = socketPath();
    if (path.isEmpty())
        return Forward::NoInstance;
    const Fd socket(connectTo(path));
    if (socket.get() < 0)
        return Forward::NoInstance;
    // The instance answers from a thread of its own, so only a machine under
    // heavy load takes long here.
    if (!writeAll(socket.get(), encode(arguments), timeoutMs) || !waitFor(socket.get(), POLLIN, timeoutMs))
        return Forward::NoAnswer;
    char answer[2];
    return ::recv(socket.get(), answer, 2, MSG_WAITALL) == 2 && std::memcmp(answer, "ok", 2) == 0
               ? Forward::Delivered
               : Forward::NoAnswer;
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
    if (!socketAddress(path, &address))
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
