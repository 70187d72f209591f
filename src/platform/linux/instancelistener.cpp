#include "platform/linux/instancelistener.h"

#include "platform/linux/instanceserver.h"
#include "platform/linux/instancesocket.h"

#include <QFile>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// The server and the thread it runs on, while this is the instance.
class SocketInstanceListener::Serving final {
public:
    Serving(std::unique_ptr<InstanceServer> server, QString socketPath)
        : m_server(std::move(server)), m_socketPath(std::move(socketPath)),
          m_thread(QThread::create([server = m_server.get()] { server->run(); }))
    {
        m_thread->setObjectName(QStringLiteral("single-instance"));
        m_thread->start();
    }
    ~Serving()
    {
        m_server->stop();
        m_thread->wait();
        ::unlink(QFile::encodeName(m_socketPath).constData());
    }
    Serving(const Serving &) = delete;
    Serving &operator=(const Serving &) = delete;

private:
    std::unique_ptr<InstanceServer> m_server;
    QString m_socketPath;
    std::unique_ptr<QThread> m_thread;
};

SocketInstanceListener::SocketInstanceListener() = default;

SocketInstanceListener::~SocketInstanceListener()
{
    m_serving.reset();
    if (m_lockFile >= 0)
        ::close(m_lockFile);
}

SocketInstanceListener::Listen SocketInstanceListener::listen(Read read, Deliver deliver)
{
    const QString path = InstanceSocket::path();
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
        ::chmod(file.constData(), 0600) != 0 || ::listen(listening, SOMAXCONN) != 0) {
        ::close(listening);
        return Listen::Failed;
    }
    auto server = std::make_unique<InstanceServer>(listening, std::move(read), std::move(deliver));
    if (!server->isValid())
        return Listen::Failed;
    m_serving = std::make_unique<Serving>(std::move(server), path);
    return Listen::Listening;
}
