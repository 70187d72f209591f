#include "gui/app/singleinstance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QtEndian>

#include <memory>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Reads the messages of one connection as they arrive: each byte is looked at
// once, and a message longer than the bound ends the connection.
void serve(QLocalSocket *socket, SingleInstance *receiver)
{
    auto buffer = std::make_shared<QByteArray>();
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, receiver, buffer] {
        buffer->append(socket->readAll());
        while (buffer->size() >= kHeaderBytes) {
            const quint32 length = qFromBigEndian<quint32>(buffer->constData());
            if (length > SingleInstance::kMaxMessageBytes) {
                socket->write("no");
                socket->disconnectFromServer();
                buffer->clear();
                return;
            }
            if (buffer->size() < kHeaderBytes + qsizetype(length))
                return; // not all there yet
            const QStringList arguments = decode(buffer->mid(kHeaderBytes, length));
            buffer->remove(0, kHeaderBytes + length);
            socket->write("ok");
            socket->flush();
            // The tray runs them from its own event loop, never inside this handler.
            QMetaObject::invokeMethod(
                receiver, [receiver, arguments] { emit receiver->argumentsReceived(arguments); },
                Qt::QueuedConnection);
        }
    });
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
}

bool somethingAnswers(const QString &path)
{
    QLocalSocket socket;
    socket.connectToServer(path);
    return socket.waitForConnected(1000);
}

} // namespace

SingleInstance::SingleInstance(QObject *parent) : QObject(parent)
{}

SingleInstance::~SingleInstance()
{
    if (m_thread) {
        m_thread->quit();
        m_thread->wait();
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
    return !path.isEmpty() && somethingAnswers(path);
}

SingleInstance::Forward SingleInstance::forwardToRunning(const QStringList &arguments, int timeoutMs)
{
    const QString path = socketPath();
    if (path.isEmpty())
        return Forward::NoInstance;
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(timeoutMs))
        return Forward::NoInstance;
    socket.write(encode(arguments));
    // The instance answers from a thread of its own, so only a machine under
    // heavy load takes long here.
    if (!socket.waitForBytesWritten(timeoutMs) || !socket.waitForReadyRead(timeoutMs))
        return Forward::NoAnswer;
    return socket.read(2) == "ok" ? Forward::Delivered : Forward::NoAnswer;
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
    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket left behind by an instance that ended without cleaning up.
    QLocalServer::removeServer(path);
    if (!server->listen(path))
        return Listen::Failed;
    QLocalServer *listening = server.release();
    connect(listening, &QLocalServer::newConnection, listening, [this, listening] {
        while (QLocalSocket *socket = listening->nextPendingConnection())
            serve(socket, this);
    });
    m_thread = new QThread(this);
    m_thread->setObjectName(QStringLiteral("single-instance"));
    listening->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, listening, &QObject::deleteLater);
    m_thread->start();
    return Listen::Listening;
}
