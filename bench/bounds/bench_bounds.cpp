// Peak memory against input size where input from outside meets a bound,
// whole processes each:
//  - `quilltray --ctd` on documents of one-word sections (the store's worst
//    shape), against Python's zlib inflating the same file;
//  - `quilltray --check-update` against a server answering without a length
//    (chunked), against the same check of an answer of the bound's size;
//  - `quilltray --import` of archives whose configuration is one long line,
//    and one declaring 300 MiB, against `quilltray --version`;
//  - the running tray with peers each holding 1 MiB of an unfinished message
//    on its socket, against the same tray with none.
//
//   bench_bounds run
#include "support/benchsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>

#include <cstdio>
#include <vector>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <zlib.h>

namespace {

#define PYTHON3 "/usr/bin/python3"

double mib(long kib)
{
    return double(kib) / 1024.0;
}

// Replaces the file's contents; a failed open or a short write aborts the benchmark, as no
// measurement would mean anything without its input.
void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// The first failed condition ends the whole program with exit code 1, so no later part is
// measured.
void check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "bench_bounds: %s\n", what);
        std::exit(1);
    }
}

// Each round builds a text, packs it with zlib and gives the same file to both programs, so the
// difference of their peaks is what reading the document costs beyond inflating it.
void ctd(const QString &dir)
{
    std::printf("quilltray --ctd, one-word sections (floor: python3 zlib inflating the file)\n");
    std::printf("%10s %12s %12s %16s\n", "text MB", "peak MiB", "floor MiB", "(peak-floor)/text");
    for (int sections : {250'000, 1'000'000, 4'000'000}) {
        // Base 36 keeps the names distinct and short: section 35 is "[wz]" and section 36 is
        // "[w10]". A million of them make about 8.0 MB of text.
        QByteArray text;
        for (int i = 0; i < sections; ++i)
            text += "[w" + QByteArray::number(i, 36) + "]\n";
        const QString file = dir + QStringLiteral("/doc%1.ctd").arg(sections);
        // `size` goes into compress2 as the buffer's capacity and comes out as the packed length.
        // The resize after it cuts the unused, uninitialized tail off before the file is written.
        uLongf size = compressBound(uLong(text.size()));
        QByteArray packed(qsizetype(size), Qt::Uninitialized);
        compress2(reinterpret_cast<Bytef *>(packed.data()), &size,
                  reinterpret_cast<const Bytef *>(text.constData()), uLong(text.size()), 6);
        packed.resize(qsizetype(size));
        write(file, packed);
        const bench::ProcessRun run = bench::runProcess(QStringLiteral(QUILLTRAY_BIN), {"--ctd", file});
        // Exit 1: the document is read only as far as its cost allows, and says so.
        check(run.exitCode == 1 || run.exitCode == 0, "--ctd failed");
        const bench::ProcessRun floor = bench::runProcess(
            QStringLiteral(PYTHON3),
            {"-c", "import zlib,sys; d=zlib.decompress(open(sys.argv[1],'rb').read())", file});
        check(floor.exitCode == 0, "the floor failed");
        // The last column is bytes of memory above the floor for each byte of text: 15,625 KiB
        // more on 8 MB of text is 16,000,000 / 8,000,000 = 2.00.
        std::printf("%10.1f %12.1f %12.1f %16.2f\n", double(text.size()) / 1e6, mib(run.maxRssKiB),
                    mib(floor.maxRssKiB),
                    double(run.maxRssKiB - floor.maxRssKiB) * 1024.0 / double(text.size()));
    }
}

void updateCheck(const QString &dir)
{
    std::printf("\nquilltray --check-update, chunked answer (floor: an answer of the 1 MiB bound)\n");
    std::printf("%10s %12s %12s\n", "answer MiB", "peak MiB", "floor MiB");
    // Starts a server of its own for each check and returns the client's peak in KiB. The server's
    // first output line is its port, which must be read before the configuration naming it can be
    // written.
    const auto checkAgainst = [&](const QStringList &serve, int *exitCode) {
        QProcess server;
        server.start(QStringLiteral(QUILLTRAY_TESTS_DIR "/support/hostile-http"), serve);
        check(server.waitForReadyRead(10000), "the server did not start");
        const QByteArray port = server.readLine().trimmed();
        const QString config = dir + QStringLiteral("/update.cfg");
        write(config, "[About]\nUpdateURL=http://127.0.0.1:" + port + "/u\n");
        const bench::ProcessRun run =
            bench::runProcess(QStringLiteral(QUILLTRAY_BIN), {"--config", config, "--check-update"});
        server.kill();
        server.waitForFinished();
        *exitCode = run.exitCode;
        return run.maxRssKiB;
    };
    int exitCode = 0;
    // 16 pieces of 65,536 bytes are exactly 1 MiB, the largest answer within the bound.
    const long floor = checkAgainst({"plain", "16", "65536"}, &exitCode);
    // At 16 pieces to the MiB these are 2, 62.5 and 750 MiB. Each must be refused, and a peak that
    // stays flat over them shows that the answer is not gathered whole.
    for (int chunks : {32, 1'000, 12'000}) {
        const long peak = checkAgainst({"chunked", QString::number(chunks), "65536"}, &exitCode);
        check(exitCode == 1, "a chunked answer past the bound was not refused");
        std::printf("%10.0f %12.1f %12.1f\n", chunks / 16.0, mib(peak), mib(floor));
    }
}

void import(const QString &dir)
{
    std::printf("\nquilltray --import, a configuration of one long line (floor: quilltray --version)\n");
    std::printf("%12s %12s %12s %8s\n", "config MiB", "peak MiB", "floor MiB", "exit");
    const bench::ProcessRun floor = bench::runProcess(QStringLiteral(QUILLTRAY_BIN), {"--version"});
    // 16 and 63 lie within the 64 MiB limit that the exit code check below uses, and 300 lies past
    // it.
    for (int size : {16, 63, 300}) {
        const QString archive = dir + QStringLiteral("/import%1.zip").arg(size);
        QProcess zip;
        // The 17 bytes before the letters, n-20 letters and a newline make n-2 bytes, so the
        // configuration stays just under its stated size. One repeated letter deflates to a small
        // archive, whose own size therefore hardly counts.
        zip.start(QStringLiteral(PYTHON3),
                  {"-c",
                   "import zipfile,sys\n"
                   "n=int(sys.argv[2])<<20\n"
                   "z=zipfile.ZipFile(sys.argv[1],'w',zipfile.ZIP_DEFLATED)\n"
                   "z.writestr('QuillTray.cfg',b'[Cats]\\nCount=1\\n1='+b'a'*(n-20)+b'\\n')\n",
                   archive, QString::number(size)});
        // No time limit, as the default of 30 seconds could cut off the packing of the largest
        // one.
        check(zip.waitForFinished(-1) && zip.exitCode() == 0, "cannot write the archive");
        // A folder for each size, so that an import never meets the configuration installed by the
        // one before.
        const QString folder = dir + QStringLiteral("/import%1").arg(size);
        QDir().mkpath(folder);
        const bench::ProcessRun run = bench::runProcess(
            QStringLiteral(QUILLTRAY_BIN), {"--config", folder + "/QuillTray.cfg", "--import", archive});
        // Within the bound it is installed; past it, refused before unpacking.
        check(run.exitCode == (size > 64 ? 1 : 0), "the import did not end as it should");
        std::printf("%12d %12.1f %12.1f %8d\n", size, mib(run.maxRssKiB), mib(floor.maxRssKiB), run.exitCode);
    }
}

// Returns a connected stream socket, or -1 if the connection fails. instanceSocket uses it both to
// wait for the tray and to make the peers.
int connectTo(const QString &path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // qstrncpy ends the path with a null byte even when it has to cut it.
    qstrncpy(address.sun_path, name.constData(), sizeof address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
        return -1;
    return fd;
}

void instanceSocket(const QString &dir)
{
    std::printf("\nthe tray's socket, peers each holding 1 MiB of an unfinished message (floor: none)\n");
    std::printf("%8s %14s %14s %12s\n", "peers", "held MiB", "tray RSS MiB", "start");
    const QString runtime = dir + QStringLiteral("/run");
    QDir().mkpath(runtime);
    // The XDG base directory specification wants the runtime directory open to its owner alone.
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString config = dir + QStringLiteral("/tray.cfg");
    write(config, "[Cats]\nCount=0\n");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess tray;
    tray.setProcessEnvironment(env);
    tray.start(QStringLiteral(QUILLTRAY_BIN), {"--config", config});
    const QString socket = runtime + QStringLiteral("/quilltray-10101010100125-%1").arg(::getuid());
    // Polls until the tray listens, for about 10 seconds at most: 200 tries, 50 ms apart. If it
    // never does, the first peer's check reports it.
    for (int i = 0; i < 200 && connectTo(socket) < 0; ++i)
        QThread::msleep(50);
    QThread::msleep(1000);
    QByteArray header(4, '\0');
    // The header announces 1,048,576 bytes (00 10 00 00 in big-endian order) and the body has
    // 1,048,575, so the message stays one byte short and is never complete.
    qToBigEndian<quint32>(1u << 20, header.data());
    const QByteArray part = header + QByteArray((1 << 20) - 1, 'x');
    std::vector<int> peers;
    for (int count : {0, 100, 300}) {
        // Peers stay connected from round to round: the round of 300 adds 200 to the 100 already
        // there.
        while (int(peers.size()) < count) {
            const int fd = connectTo(socket);
            check(fd >= 0, "cannot connect to the tray");
            (void)!::send(fd, part.constData(), size_t(part.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
            peers.push_back(fd);
        }
        QThread::msleep(500);
        // A second start with the same configuration and runtime directory must be answered by the
        // running tray while the peers hold their messages.
        QProcess start;
        start.setProcessEnvironment(env);
        start.start(QStringLiteral(QUILLTRAY_BIN), {"--config", config, "--rebuild-menu"});
        start.waitForFinished(-1);
        std::printf("%8d %14d %14.1f %12s\n", count, count,
                    mib(bench::procKiB(tray.processId(), "status", "VmRSS:")),
                    start.exitCode() == 0 ? "answered" : "NOT answered");
        check(start.exitCode() == 0, "a start was not answered");
    }
    // VmHWM is the highest resident size of the tray's whole life, so it also catches peaks
    // between the VmRSS samples above.
    std::printf("%8s %14s %14.1f\n", "peak", "", mib(bench::procKiB(tray.processId(), "status", "VmHWM:")));
    for (int fd : peers)
        ::close(fd);
    tray.terminate();
    tray.waitForFinished(10000);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2 || QByteArray(argv[1]) != "run") {
        std::fprintf(stderr, "usage: bench_bounds run\n");
        return 2;
    }
    QCoreApplication app(argc, argv);
    // Shared by all four parts, which use different file names in it, and removed when main
    // returns.
    QTemporaryDir dir;
    ctd(dir.path());
    updateCheck(dir.path());
    import(dir.path());
    instanceSocket(dir.path());
    return 0;
}
