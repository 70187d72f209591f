#include "gui/app/singleinstance.h"

#include "core/app/instancemessage.h"
#include "platform/linux/instanceserver.h"
#include "platform/linux/instancesocket.h"

#include <QFile>
#include <QThread>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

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
        ::chmod(file.constData(), 0600) != 0 || ::listen(listening, SOMAXCONN) != 0) {
        ::close(listening);
        return Listen::Failed;
    }
    // The tray runs the arguments from its own event loop, never on the
    // server's thread.
    m_server = std::make_unique<InstanceServer>(
        listening, DecodeInstanceMessage, [this](const QStringList &arguments) {
            QMetaObject::invokeMethod(
                this, [this, arguments] { emit argumentsReceived(arguments); }, Qt::QueuedConnection);
        });
    if (!m_server->isValid()) {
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
