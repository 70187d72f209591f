// The running instance's socket under peers that hold connections, hold
// bytes, or use up the process's file descriptors.
#include "core/app/instancemessage.h"
#include "platform/linux/instanceserver.h"
#include "platform/linux/instancesocket.h"

#include <QFile>
#include <QMutex>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QtEndian>

#include <cerrno>
#include <ctime>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// A server on its own thread, as the tray runs it, recording what it hands on.
class RunningServer {
public:
    RunningServer(const QString &path, InstanceServer::Bounds bounds)
    {
        sockaddr_un address;
        InstanceSocket::address(path, &address);
        const int listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ::bind(listening, reinterpret_cast<const sockaddr *>(&address), sizeof address);
        ::listen(listening, SOMAXCONN);
        m_server = std::make_unique<InstanceServer>(
            listening, decodeInstanceMessage,
            [this](const QStringList &arguments) {
                const QMutexLocker lock(&m_mutex);
                m_received << arguments;
            },
            bounds);
        // Running before the constructor returns: a test may then take the
        // process's descriptors or address space away.
        QSemaphore running;
        m_thread.reset(QThread::create([this, &running] {
            running.release();
            m_server->run();
        }));
        m_thread->start();
        running.acquire();
    }
    ~RunningServer()
    {
        m_server->stop();
        m_thread->wait();
    }
    QList<QStringList> received()
    {
        const QMutexLocker lock(&m_mutex);
        return m_received;
    }

private:
    std::unique_ptr<InstanceServer> m_server;
    std::unique_ptr<QThread> m_thread;
    QMutex m_mutex;
    QList<QStringList> m_received;
};

int connectTo(const QString &path)
{
    sockaddr_un address;
    InstanceSocket::address(path, &address);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// True once the server has closed the connection (end of file within `ms`).
bool closedByServer(int fd, int ms)
{
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, ms) != 1)
        return false;
    char buffer[16];
    ssize_t n;
    while ((n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT)) > 0) {
    }
    return n == 0 || (n < 0 && errno == ECONNRESET);
}

// The answer to a whole message, "ok" or "no"; empty when none came.
QByteArray answer(int fd, const QByteArray &message)
{
    if (::send(fd, message.constData(), size_t(message.size()), MSG_NOSIGNAL) != message.size())
        return {};
    pollfd p{fd, POLLIN, 0};
    char reply[2];
    if (::poll(&p, 1, 5000) != 1 || ::recv(fd, reply, 2, MSG_WAITALL) != 2)
        return {};
    return QByteArray(reply, 2);
}

double processCpuSeconds()
{
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

} // namespace

class TestInstanceServer : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString socketPath() const { return m_dir.filePath(QStringLiteral("s")); }

private slots:
    void cleanup() { ::unlink(QFile::encodeName(socketPath()).constData()); }
    void theConnectionIdleLongestMakesRoom();
    void idleAndUnfinishedConnectionsTimeOut();
    void bytesHeldInAllAreBounded();
    void aStuffedMessageIsOneRefusal();
    void outOfFileDescriptorsItWaitsWithoutSpinning();
    void peersSendingMegabytesFitInASmallAddressSpace();
};

void TestInstanceServer::theConnectionIdleLongestMakesRoom()
{
    RunningServer server(socketPath(), {.maxConnections = 4, .connectionTimeout = 60s});
    std::vector<int> idle;
    for (int i = 0; i < 4; ++i) {
        idle.push_back(connectTo(socketPath()));
        QVERIFY(idle.back() >= 0);
        QTest::qWait(20); // accepted in this order
    }
    // The second one was heard from last: the first is idle longest.
    QCOMPARE(answer(idle[1], InstanceMessageFormat::encode({"/one.qtx"})), QByteArray("ok"));
    const int start = connectTo(socketPath());
    QCOMPARE(answer(start, InstanceMessageFormat::encode({"/a.qtx"})), QByteArray("ok"));
    QVERIFY(closedByServer(idle[0], 2000));
    const int another = connectTo(socketPath());
    QCOMPARE(answer(another, InstanceMessageFormat::encode({"/b.qtx"})), QByteArray("ok"));
    QVERIFY(closedByServer(idle[2], 2000));
    QVERIFY(!closedByServer(idle[1], 100));
    QTRY_COMPARE(server.received(), (QList<QStringList>{{"/one.qtx"}, {"/a.qtx"}, {"/b.qtx"}}));
    for (int fd : idle)
        ::close(fd);
    ::close(start);
    ::close(another);
}

void TestInstanceServer::idleAndUnfinishedConnectionsTimeOut()
{
    RunningServer server(socketPath(), {.connectionTimeout = 300ms});
    const int idle = connectTo(socketPath());
    const int unfinished = connectTo(socketPath());
    const QByteArray message = InstanceMessageFormat::encode({"/a.qtx"});
    QCOMPARE(::send(unfinished, message.constData(), 6, MSG_NOSIGNAL), 6);
    const int served = connectTo(socketPath());
    QCOMPARE(answer(served, message), QByteArray("ok"));
    // Bytes that trickle in do not keep an unfinished message alive.
    for (int i = 0; i < 5; ++i) {
        QTest::qWait(100);
        (void)!::send(unfinished, message.constData() + 6 + i, 1, MSG_NOSIGNAL);
    }
    QVERIFY(closedByServer(idle, 3000));
    QVERIFY(closedByServer(unfinished, 3000));
    QVERIFY(closedByServer(served, 3000));
    QCOMPARE(server.received(), QList<QStringList>{{"/a.qtx"}});
    for (int fd : {idle, unfinished, served})
        ::close(fd);
}

void TestInstanceServer::bytesHeldInAllAreBounded()
{
    // Each peer announces the largest message and sends 256 KiB of it.
    RunningServer server(socketPath(), {.connectionTimeout = 60s, .maxBytesHeld = 1024 * 1024});
    QByteArray header(InstanceMessageFormat::kHeaderBytes, '\0');
    qToBigEndian<quint32>(quint32(InstanceMessageFormat::kMaxMessageBytes), header.data());
    const QByteArray part = header + QByteArray(256 * 1024, 'x');
    std::vector<int> peers;
    for (int i = 0; i < 12; ++i) {
        peers.push_back(connectTo(socketPath()));
        const int fd = peers.back();
        ::fcntl(fd, F_SETFL, O_NONBLOCK);
        for (qsizetype sent = 0; sent < part.size();) {
            const ssize_t n = ::send(fd, part.constData() + sent, size_t(part.size() - sent), MSG_NOSIGNAL);
            if (n > 0)
                sent += n;
            else
                QTest::qWait(1);
        }
    }
    // Only the last few fit in 1 MiB: the first ones were closed.
    QTRY_VERIFY(closedByServer(peers[0], 10));
    int open = 0;
    for (int fd : peers)
        open += closedByServer(fd, 200) ? 0 : 1;
    QVERIFY2(open >= 1 && open <= 4, qPrintable(QString::number(open)));
    // A whole message still gets through.
    const int start = connectTo(socketPath());
    QCOMPARE(answer(start, InstanceMessageFormat::encode({QStringLiteral("/") + QString(600 * 1024, u'y')})),
             QByteArray("ok"));
    QTRY_COMPARE(server.received().size(), 1);
    for (int fd : peers)
        ::close(fd);
    ::close(start);
}

void TestInstanceServer::aStuffedMessageIsOneRefusal()
{
    RunningServer server(socketPath(), {});
    const int fd = connectTo(socketPath());
    QCOMPARE(answer(fd, InstanceMessageFormat::encode(QStringList(1000, QStringLiteral("--configure")))),
             QByteArray("no"));
    // The connection serves on, and the next message is handed on alone.
    QCOMPARE(answer(fd, InstanceMessageFormat::encode({"--configure"})), QByteArray("ok"));
    QTRY_COMPARE(server.received(), QList<QStringList>{{"--configure"}});
    QTest::qWait(50);
    QCOMPARE(server.received().size(), 1);
    ::close(fd);
}

void TestInstanceServer::outOfFileDescriptorsItWaitsWithoutSpinning()
{
    RunningServer server(socketPath(), {.connectionTimeout = 60s});
    // Starts whose sockets exist before the process runs out of descriptors:
    // the server cannot accept them then, and holds no connection to give up.
    std::vector<int> starts;
    for (int i = 0; i < 4; ++i)
        starts.push_back(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    rlimit saved{};
    QCOMPARE(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    const int next = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ::close(next);
    rlimit none = saved;
    none.rlim_cur = rlim_t(next);
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &none), 0);
    sockaddr_un address;
    InstanceSocket::address(socketPath(), &address);
    for (int fd : starts)
        QCOMPARE(::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
    QThread::msleep(200);
    const double before = processCpuSeconds();
    QThread::msleep(1000);
    const double used = processCpuSeconds() - before;
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &saved), 0);
    // Waiting, not spinning: a spinning thread takes the whole second.
    QVERIFY2(used < 0.3, qPrintable(QString::number(used)));
    // Once descriptors are free again, the waiting starts are served.
    for (int fd : starts) {
        QCOMPARE(answer(fd, InstanceMessageFormat::encode({"/after.qtx"})), QByteArray("ok"));
        ::close(fd);
    }
    QTRY_COMPARE(server.received().size(), 4);
}

void TestInstanceServer::peersSendingMegabytesFitInASmallAddressSpace()
{
    // The bounds as the tray has them; an address space with room for them
    // many times over, not for the 200 MiB the peers send.
    RunningServer server(socketPath(), {});
    QFile status(QStringLiteral("/proc/self/status"));
    QVERIFY(status.open(QIODevice::ReadOnly));
    const QByteArray text = status.readAll();
    const qsizetype at = text.indexOf("VmSize:");
    const qint64 usedKiB =
        text.mid(at + 7, text.indexOf('\n', at) - at - 7).trimmed().split(' ').value(0).toLongLong();
    QVERIFY(usedKiB > 0);
    rlimit saved{};
    QCOMPARE(::getrlimit(RLIMIT_AS, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = rlim_t(usedKiB * 1024 + 96LL * 1024 * 1024);
    QCOMPARE(::setrlimit(RLIMIT_AS, &small), 0);

    QByteArray header(InstanceMessageFormat::kHeaderBytes, '\0');
    qToBigEndian<quint32>(quint32(InstanceMessageFormat::kMaxMessageBytes), header.data());
    const QByteArray message = header + QByteArray(InstanceMessageFormat::kMaxMessageBytes - 1, 'x');
    std::vector<std::pair<int, qsizetype>> peers; // and the bytes each has sent
    for (int i = 0; i < 200; ++i) {
        const int fd = connectTo(socketPath());
        QVERIFY(fd >= 0);
        ::fcntl(fd, F_SETFL, O_NONBLOCK);
        peers.emplace_back(fd, 0);
    }
    for (int round = 0; round < 50; ++round) {
        for (auto &[fd, sent] : peers) {
            const ssize_t n =
                ::send(fd, message.constData() + sent, size_t(message.size() - sent), MSG_NOSIGNAL);
            if (n > 0)
                sent += n;
        }
        QThread::msleep(10);
    }
    const int start = connectTo(socketPath());
    const QByteArray answered = answer(start, InstanceMessageFormat::encode({"/still.qtx"}));
    QCOMPARE(::setrlimit(RLIMIT_AS, &saved), 0);
    QCOMPARE(answered, QByteArray("ok"));
    // Served by dropping peers, not by holding them all.
    int open = 0;
    for (const auto &[fd, sent] : peers) {
        open += closedByServer(fd, 0) ? 0 : 1;
        ::close(fd);
    }
    ::close(start);
    QVERIFY2(open < InstanceServer::Bounds{}.maxConnections, qPrintable(QString::number(open)));
}

QTEST_GUILESS_MAIN(TestInstanceServer)
#include "tst_instanceserver.moc"
