/*
 * Drives the socket through which a second start of the tray finds the first one and hands over
 * its arguments. Most tests run a real SingleInstance on a channel under a temporary runtime
 * folder and reach it either by forwardToRunning, as a later start does, or by a raw socket with
 * hand-made bytes. The socket is answered apart from the test's thread, while argumentsReceived
 * shows up once that thread's event loop runs, hence the spies and QTRY checks. The last test
 * replaces the channel with a fake to follow the start-up decision row by row.
 */
#include "gui/app/singleinstance.h"
#include "platform/fake/fakeinstancechannel.h"
#include "support/streamcapture.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// The single-instance socket: answered at once from its own thread, messages
// read as they arrive and bounded, never taken over from a live instance.
namespace {

// This user's channel, as a later start reaches it.
InstanceChannel &channel()
{
    // Created on first use and then shared by the tests. Its path follows the environment at the
    // time of each call, which lets a later test change XDG_RUNTIME_DIR and see another path from
    // this same object.
    static const std::unique_ptr<InstanceChannel> theChannel = createInstanceChannel();
    return *theChannel;
}

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT

    QTemporaryDir m_runtime;

    // A raw connection to the instance, for what a normal start never sends.
    static std::unique_ptr<QLocalSocket> connectRaw()
    {
        auto socket = std::make_unique<QLocalSocket>();
        socket->connectToServer(channel().path());
        // Null after two seconds without a connection, so callers check the pointer before they
        // write.
        if (!socket->waitForConnected(2000))
            return nullptr;
        return socket;
    }

private slots:
    // Qt Test runs this before the test functions, so no socket is made in the user's real runtime
    // folder.
    void initTestCase() { qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path())); }
    void answeredWhileTheTrayIsBusy();
    void twoMessagesOnOneConnection();
    void aMessageInPieces();
    void anOversizedMessageIsRefused();
    void aLiveInstanceIsNeverTakenOver();
    void aStaleSocketIsReplaced();
    void fallbackFolderMustBeTheUsersAlone();
    void becomingTheInstance_data();
    void becomingTheInstance();
};

void TestSingleInstance::answeredWhileTheTrayIsBusy()
{
    SingleInstance instance;
    QCOMPARE(instance.listen(channel()), SingleInstance::Listen::Listening);
    QSignalSpy received(&instance, &SingleInstance::argumentsReceived);
    // This thread does not return to its event loop while the start waits.
    QCOMPARE(channel().forwardToRunning({"/a b.qtx", "ü.qtx"}, 5000), InstanceChannel::Forward::Delivered);
    // The start was already told Delivered, yet nothing was emitted here: delivery confirms that
    // the message was taken, not that the tray has acted on it.
    QCOMPARE(received.size(), 0); // it runs from the event loop, later
    QTRY_COMPARE(received.size(), 1);
    QCOMPARE(received.first().first().toStringList(), (QStringList{"/a b.qtx", "ü.qtx"}));
}

void TestSingleInstance::twoMessagesOnOneConnection()
{
    SingleInstance instance;
    QCOMPARE(instance.listen(channel()), SingleInstance::Listen::Listening);
    QSignalSpy received(&instance, &SingleInstance::argumentsReceived);
    auto socket = connectRaw();
    QVERIFY(socket);
    // Both messages go out in one write, so the reader has to split them by their length and keep
    // what follows the first.
    socket->write(SingleInstance::encode({"one"}) + SingleInstance::encode({"two", "three"}));
    QTRY_COMPARE(received.size(), 2);
    QCOMPARE(received[0].first().toStringList(), QStringList{"one"});
    QCOMPARE(received[1].first().toStringList(), (QStringList{"two", "three"}));
    // One two-byte "ok" per message: two messages give four bytes.
    QTRY_COMPARE(socket->bytesAvailable(), 4);
    QCOMPARE(socket->readAll(), QByteArray("okok"));
}

void TestSingleInstance::aMessageInPieces()
{
    SingleInstance instance;
    QCOMPARE(instance.listen(channel()), SingleInstance::Listen::Listening);
    QSignalSpy received(&instance, &SingleInstance::argumentsReceived);
    auto socket = connectRaw();
    QVERIFY(socket);
    const QByteArray message = SingleInstance::encode({QString(3000, u'x')});
    // Sends slices of 700 bytes, the last one shorter because mid() stops at the end. The flush
    // and the short wait let the reader meet an incomplete message, which it must keep until the
    // rest comes.
    for (qsizetype i = 0; i < message.size(); i += 700) {
        socket->write(message.mid(i, 700));
        socket->flush();
        QTest::qWait(5);
    }
    QTRY_COMPARE(received.size(), 1);
    QCOMPARE(received.first().first().toStringList(), QStringList{QString(3000, u'x')});
}

void TestSingleInstance::anOversizedMessageIsRefused()
{
    SingleInstance instance;
    QCOMPARE(instance.listen(channel()), SingleInstance::Listen::Listening);
    QSignalSpy received(&instance, &SingleInstance::argumentsReceived);
    auto socket = connectRaw();
    QVERIFY(socket);
    QByteArray header(4, '\0');
    // The length goes first, as four big-endian bytes: 64 << 20 is 67108864, sent as 04 00 00 00.
    // Only 64 KiB follow, so the refusal has to come without waiting for the announced body.
    qToBigEndian<quint32>(64u << 20, header.data()); // announces 64 MiB
    socket->write(header + QByteArray(64 * 1024, 'x'));
    socket->flush();
    // The refusal may be seen as two bytes to read or as a closed connection, whichever comes
    // first; bytes already received stay readable after the close.
    QTRY_VERIFY(socket->state() == QLocalSocket::UnconnectedState || socket->bytesAvailable() >= 2);
    QCOMPARE(socket->readAll(), QByteArray("no"));
    // Gives a wrongly queued signal time to arrive before the count is checked.
    QTest::qWait(50);
    QCOMPARE(received.size(), 0);
    // The instance still serves the next start.
    QCOMPARE(channel().forwardToRunning({"next"}, 5000), InstanceChannel::Forward::Delivered);
}

void TestSingleInstance::aLiveInstanceIsNeverTakenOver()
{
    SingleInstance first;
    QCOMPARE(first.listen(channel()), SingleInstance::Listen::Listening);
    QSignalSpy received(&first, &SingleInstance::argumentsReceived);
    {
        // The inner scope destroys the refused instance before the checks below, so they also show
        // that its clean-up leaves the first one's socket in place.
        SingleInstance second;
        QCOMPARE(second.listen(channel()), SingleInstance::Listen::AnotherInstance);
    }
    QVERIFY(channel().isRunning());
    QCOMPARE(channel().forwardToRunning({"x"}, 5000), InstanceChannel::Forward::Delivered);
    QTRY_COMPARE(received.size(), 1);
}

void TestSingleInstance::aStaleSocketIsReplaced()
{
    // A socket file that nothing listens on, as a crashed instance leaves it.
    const QByteArray path = QFile::encodeName(channel().path());
    // bind() creates the socket file and close() does not remove it. Without listen() in between,
    // a connection is refused although the file exists. bind() also fails on an existing file, so
    // earlier instances must have removed theirs.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Cuts the path to the size of sun_path and always ends it with a null, so the temporary
    // folder's path has to be short enough to fit.
    qstrncpy(address.sun_path, path.constData(), sizeof address.sun_path);
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ::close(fd);
    QVERIFY(QFile::exists(QFile::decodeName(path)));
    QCOMPARE(channel().forwardToRunning({"x"}, 1000), InstanceChannel::Forward::NoInstance);

    SingleInstance instance;
    QCOMPARE(instance.listen(channel()), SingleInstance::Listen::Listening);
    QCOMPARE(channel().forwardToRunning({"x"}, 5000), InstanceChannel::Forward::Delivered);
}

void TestSingleInstance::fallbackFolderMustBeTheUsersAlone()
{
    QTemporaryDir temp;
    // Saved because the environment belongs to the whole process and the test after this one runs
    // in it too.
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray savedTemp = qgetenv("TMPDIR");
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    const QString folder = temp.filePath(QStringLiteral("quilltray-%1").arg(::getuid()));

    // Made when missing, for the user alone.
    QCOMPARE(channel().path(), folder + QStringLiteral("/quilltray-10101010100125-%1").arg(::getuid()));
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(folder).constData(), &st), 0);
    QCOMPARE(st.st_mode & 0777, 0700u);

    // Reachable by others: refused.
    ::chmod(QFile::encodeName(folder).constData(), 0777);
    // An empty path is how the channel reports that it has no acceptable folder; listen() then
    // gives Failed.
    QCOMPARE(channel().path(), QString());
    SingleInstance instance;
    QCOMPARE(instance.listen(channel()), SingleInstance::Listen::Failed);

    // A link planted in its place: refused, even to a private folder.
    QDir(folder).removeRecursively();
    // The target gets mode 0700, so a check that followed the link would accept it. The refusal
    // must come from the link itself.
    QDir().mkpath(temp.filePath("elsewhere"));
    ::chmod(QFile::encodeName(temp.filePath("elsewhere")).constData(), 0700);
    QVERIFY(QFile::link(temp.filePath("elsewhere"), folder));
    QCOMPARE(channel().path(), QString());

    qputenv("XDG_RUNTIME_DIR", savedRuntime);
    // An unset TMPDIR reads as empty and is unset again, rather than left set to an empty value.
    if (savedTemp.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", savedTemp);
}

void TestSingleInstance::becomingTheInstance_data()
{
    // On a fake channel: what a tray start does once its window is made.
    QTest::addColumn<InstanceListener::Listen>("listening");
    QTest::addColumn<int>("startingOffers"); // the other start's offers it takes before it listens
    QTest::addColumn<QString>("socketPath");
    QTest::addColumn<int>("status"); // -1: this start goes on
    QTest::addColumn<QStringList>("handedOver");
    QTest::addColumn<int>("offers");
    QTest::addColumn<QByteArray>("said");
    using L = InstanceListener::Listen;
    const QString path = QStringLiteral("/run/user/1000/quilltray/instance");
    QTest::newRow("this start is the instance")
        << L::Listening << 0 << path << -1 << QStringList{} << 0 << QByteArray();
    // Two offers meet a start that is not listening yet and the third is delivered: three offers,
    // one recorded hand-over, status 0.
    QTest::newRow("another start is becoming it: handed over once it listens")
        << L::AnotherInstance << 2 << path << 0 << QStringList{"hand-over\t/a.qtx"} << 3 << QByteArray();
    // 1000 is far above the limit of 100 offers, so the start gives up with status 1. The lock
    // named in the message is the socket path with ".lock" added.
    QTest::newRow("another holds it and never answers")
        << L::AnotherInstance << 1000 << path << 1 << QStringList{} << 100
        << QByteArray(
               "quilltray: another quillTray holds /run/user/1000/quilltray/instance.lock but does not "
               "answer; end it first\n");
    QTest::newRow("no socket: the tray goes on alone")
        << L::Failed << 0 << path << -1 << QStringList{} << 0
        << QByteArray(
               "quilltray: cannot listen on /run/user/1000/quilltray/instance; a second start will run "
               "on its own\n");
    // The empty path selects a different message from the row above, though both report Failed and
    // go on.
    QTest::newRow("no private folder: the tray goes on alone")
        << L::Failed << 0 << QString() << -1 << QStringList{} << 0
        << QByteArray("quilltray: no private folder for the single-instance socket (set XDG_RUNTIME_DIR); a "
                      "second start will run on its own\n");
}

void TestSingleInstance::becomingTheInstance()
{
    QFETCH(InstanceListener::Listen, listening);
    QFETCH(int, startingOffers);
    QFETCH(QString, socketPath);
    QFETCH(int, status);
    QFETCH(QStringList, handedOver);
    QFETCH(int, offers);
    QFETCH(QByteArray, said);
    QStringList calls;
    FakeInstanceChannel fake(calls);
    fake.listening = listening;
    fake.running = true;
    fake.startingOffers = startingOffers;
    fake.socketPath = socketPath;
    SingleInstance instance;
    QSignalSpy received(&instance, &SingleInstance::argumentsReceived);
    int pauses = 0;
    std::optional<int> ended;
    QCOMPARE(writtenTo([&](FILE *err) {
                 // The pause is passed in as a callback that only counts, so the row with 100
                 // offers takes no real waiting time.
                 ended = becomeTheInstance(instance, fake, {"/a.qtx"}, err, [&] { ++pauses; });
             }),
             said);
    // No value means that this start goes on as the tray; -1 stands for that in the rows.
    QCOMPARE(ended.value_or(-1), status);
    QCOMPARE(calls, handedOver);
    QCOMPARE(fake.offers, offers);
    // A pause follows each offer that was not taken. With a delivery on the third offer there are
    // two pauses; with 100 offers in vain there are 100.
    QCOMPARE(pauses, status == 0 ? offers - 1 : offers);
    // Only the instance hears later starts, from its event loop.
    QCOMPARE(fake.laterStart({"/b.qtx"}), listening == InstanceListener::Listen::Listening);
    QTRY_COMPARE(received.size(), listening == InstanceListener::Listen::Listening ? 1 : 0);
}

// Runs with a QCoreApplication, which provides the event loop without needing a display.
QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
