// ZipFileList and UnzipArchive against Info-ZIP's zip and unzip on a
// generated tree of 10,000 files (about 300 MB).
//
//   bench_zip run [DIR]                  the whole comparison
//   bench_zip zip ARCHIVE BASE | unzip ARCHIVE FOLDER
#include "core/files/filelisting.h"
#include "core/files/ziparchive.h"
#include "platform/platform.h"
#include "support/benchsupport.h"
#include "support/treegen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Adds up the files that ListFiles gives for the same pattern and flag as the zip mode below, so
// the size printed is that of the files handed to ZipFileList.
qint64 folderBytes(const QString &folder)
{
    QStringList files;
    ListFiles(folder, files, QStringLiteral("*.*"), true);
    qint64 total = 0;
    for (const QString &f : files)
        total += QFileInfo(f).size();
    return total;
}

// diff ends with 0 only when it found no difference; a difference gives 1 and trouble such as an
// absent folder gives 2, so both count as unequal.
bool sameTrees(const QString &a, const QString &b)
{
    return bench::runProcess(QStringLiteral("diff"), {"-r", "-q", a, b}).exitCode == 0;
}

void row(const char *what, const bench::ProcessRun &ours, const bench::ProcessRun &peer, const char *peerName,
         bool equal)
{
    printf("%-8s quillTray %8.0f ms %7.1f MiB | %-6s %8.0f ms %7.1f MiB | ratio %.2fx | results %s\n", what,
           ours.milliseconds, ours.maxRssKiB / 1024.0, peerName, peer.milliseconds, peer.maxRssKiB / 1024.0,
           ours.milliseconds / peer.milliseconds, equal ? "equal" : "DIFFER");
}

int runAll(const QString &dirArg)
{
    // QTemporaryDir takes its argument as a template: a DIR that does not end in XXXXXX gets six
    // random characters appended. The folder made this way is removed at the end.
    QTemporaryDir temp(dirArg.isEmpty() ? QDir::tempPath() + QStringLiteral("/bench_zip-XXXXXX") : dirArg);
    const QString dir = temp.path();
    const QString tree = dir + QStringLiteral("/tree");
    bench::generateTree(tree, 10000, 300LL * 1024 * 1024);
    // Writes the new tree out to the disk now, so that this work does not run on into the first
    // timing.
    bench::runProcess(QStringLiteral("sync"), {});
    printf("ZIP benchmark: 10,000 files, %.1f MiB (median of 3)\n", folderBytes(tree) / (1024.0 * 1024.0));
    // The program starts itself for the zip and unzip modes, so its time and memory are those of a
    // whole process, as the peer's are.
    const QString self = QCoreApplication::applicationFilePath();

    const QString ourZip = dir + QStringLiteral("/ours.zip");
    const QString peerZip = dir + QStringLiteral("/peer.zip");
    const auto settle = [] { bench::runProcess(QStringLiteral("sync"), {}); };
    const bench::ProcessRun ours = bench::medianRun(3, self, {"zip", ourZip, tree}, settle);
    // $0 is the tree and $1 the archive. The cd makes the stored names relative to the tree. The
    // rm is needed because zip updates an archive that exists, and the later runs would then do
    // different work from the first.
    const QString peerCommand = QStringLiteral("cd \"$0\" && rm -f \"$1\" && zip -r -q \"$1\" .");
    const bench::ProcessRun peer =
        bench::medianRun(3, QStringLiteral("/bin/sh"), {"-c", peerCommand, tree, peerZip}, settle);

    // Both archives hold the same files: unpack each with the other tool.
    const QString outA = dir + QStringLiteral("/a"), outB = dir + QStringLiteral("/b");
    bench::runProcess(QStringLiteral("unzip"), {"-q", "-o", ourZip, "-d", outA});
    const bool zipEqual = sameTrees(tree, outA);
    printf("archive  quillTray %.1f MiB, zip %.1f MiB\n", QFileInfo(ourZip).size() / 1048576.0,
           QFileInfo(peerZip).size() / 1048576.0);
    row("zip", ours, peer, "zip", zipEqual);

    // Both unpackers read the peer's archive, so they get the same input, and an error shared by
    // our writer and our reader cannot cancel itself out.
    const bench::ProcessRun ourUnzip = bench::medianRun(3, self, {"unzip", peerZip, outB}, settle);
    const bool unzipEqual = sameTrees(tree, outB);
    const bench::ProcessRun peerUnzip = bench::medianRun(
        3, QStringLiteral("unzip"), {"-q", "-o", peerZip, "-d", dir + QStringLiteral("/c")}, settle);
    row("unzip", ourUnzip, peerUnzip, "unzip", unzipEqual);
    return zipEqual && unzipEqual ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const QString mode = args.value(0, QStringLiteral("run"));
    if (mode == u"run")
        return runAll(args.value(1));
    if (mode == u"zip" && args.size() == 3) {
        QStringList files;
        ListFiles(args[2], files, QStringLiteral("*.*"), true);
        // The runs repeat with the same archive name; removing the old one gives each the same
        // start, as the rm does for the peer.
        QFile::remove(args[1]);
        auto platform = createPlatform();
        return ZipFileList(*platform, args[1], args[2], files) ? 0 : 1;
    }
    if (mode == u"unzip" && args.size() == 3) {
        UnzipArchive(*createPlatform(), args[1], args[2], {});
        return 0;
    }
    fprintf(stderr, "usage: bench_zip run [DIR] | zip ARCHIVE BASE | unzip ARCHIVE FOLDER\n");
    return 2;
}
