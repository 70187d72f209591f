#include "platform/linux/instancesocket.h"

#include "platform/instancemessage.h"
#include "platform/linux/instancelistener.h"
#include "platform/linux/unixfd.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace InstanceSocket {

bool address(const QString &path, sockaddr_un *address)
{
    const QByteArray name = QFile::encodeName(path);
    *address = {};
    address->sun_family = AF_UNIX;
    if (size_t(name.size()) >= sizeof address->sun_path)
        return false;
    std::memcpy(address->sun_path, name.constData(), size_t(name.size()));
    return true;
}

namespace {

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
    sockaddr_un where;
    if (!address(path, &where))
        return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    int result;
    do
        result = ::connect(fd, reinterpret_cast<const sockaddr *>(&where), sizeof where);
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

} // namespace

QString path()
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

bool isRunning()
{
    const QString socketFile = path();
    if (socketFile.isEmpty())
        return false;
    const Fd socket(connectTo(socketFile));
    return socket.get() >= 0;
}

Forward forwardToRunning(const QStringList &arguments, int timeoutMs)
{
    const QString socketFile = path();
    if (socketFile.isEmpty())
        return Forward::NoInstance;
    const Fd socket(connectTo(socketFile));
    if (socket.get() < 0)
        return Forward::NoInstance;
    // The instance answers from a thread of its own, so only a machine under
    // heavy load takes long here.
    if (!writeAll(socket.get(), InstanceMessageFormat::encode(arguments), timeoutMs) ||
        !waitFor(socket.get(), POLLIN, timeoutMs))
        return Forward::NoAnswer;
    char answer[2];
    return ::recv(socket.get(), answer, 2, MSG_WAITALL) == 2 && std::memcmp(answer, "ok", 2) == 0
               ? Forward::Delivered
               : Forward::NoAnswer;
}

} // namespace InstanceSocket

namespace {

class SocketInstanceChannel final : public InstanceChannel {
public:
    QString path() override { return InstanceSocket::path(); }
    bool isRunning() override { return InstanceSocket::isRunning(); }
    Forward forwardToRunning(const QStringList &arguments, int timeoutMs) override
    {
        return InstanceSocket::forwardToRunning(arguments, timeoutMs);
    }
    std::unique_ptr<InstanceListener> makeListener() override
    {
        return std::make_unique<SocketInstanceListener>();
    }
};

} // namespace

std::unique_ptr<InstanceChannel> createInstanceChannel()
{
    return std::make_unique<SocketInstanceChannel>();
}
