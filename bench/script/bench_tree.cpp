// The folder and archive commands, run by `quilltray --run`, against their
// peers on a generated tree of 10,000 files (about 300 MB), results checked
// equal: DIRECTORY.COPY vs cp -a and rsync -a; DIRECTORY.SYNC vs rsync -a
// --update both ways (changed and unchanged); DIRECTORY.MASTER vs rsync -a
// --update --delete, and vs one rsync -au --delete where the target holds
// nothing newer; ZIP.DIRECTORY vs zip -r; ZIP.UNZIP vs unzip and 7z x.
//
//   bench_tree run [--only WORDS] [DIR]   (--only: the rows whose name holds WORDS)
#include "support/benchsupport.h"
#include "support/treegen.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace {

QString g_bin;
QString g_dir;
QString g_only;

bench::ProcessRun shell(const QString &command, const QStringList &args = {})
{
    return bench::runProcess(QStringLiteral("/bin/sh"), QStringList{"-c", command, "sh"} + args);
}

// Runs one script line through the console runner.
bench::ProcessRun quill(const QString &line)
{
    const QString script = g_dir + QStringLiteral("/cmd.qtx");
    QFile f(script);
    f.open(QIODevice::WriteOnly);
    f.write(line.toUtf8() + '\n');
    f.close();
    return bench::runProcess(g_bin, {"--run", script});
}

void reset(const QString &folder)
{
    shell(QStringLiteral("rm -rf \"$1\""), {folder});
}

bool same(const QString &a, const QString &b)
{
    return shell(QStringLiteral("diff -r -q \"$1\" \"$2\" >/dev/null"), {a, b}).exitCode == 0;
}

// Two archives list the same files (folder entries aside: zip stores them,
// a folder is made by its files anyway).
bool sameFileLists(const QString &a, const QString &b)
{
    return shell(QStringLiteral("la=$(unzip -Z1 \"$1\" | grep -v '/$' | LC_ALL=C sort) && "
                                "lb=$(unzip -Z1 \"$2\" | grep -v '/$' | LC_ALL=C sort) && "
                                "[ -n \"$la\" ] && [ \"$la\" = \"$lb\" ]"),
                 {a, b})
               .exitCode == 0;
}

struct Row {
    const char *what;
    std::vector<double> ours, peer, oursCpu, peerCpu;
    long oursRss = 0, peerRss = 0;
    bool equal = true;
    bool skipped = false;
};

bool g_allEqual = true;

// Wall-clock times with the ratio, then processor times (user and system)
// with theirs: on a shared machine the second says more of the work done.
void print(const Row &row, const char *peerName)
{
    if (row.skipped)
        return;
    g_allEqual = g_allEqual && row.equal;
    const double o = bench::median(row.ours), p = bench::median(row.peer);
    const double oc = bench::median(row.oursCpu), pc = bench::median(row.peerCpu);
    printf(
        "%-31s quillTray %6.0f ms %5.1f MiB | %-22s %6.0f ms %5.1f MiB | ratio %.2fx | cpu %5.0f / %5.0f ms "
        "%.2fx | %s\n",
        row.what, o, row.oursRss / 1024.0, peerName, p, row.peerRss / 1024.0, o / p, oc, pc, oc / pc,
        row.equal ? "equal" : "DIFFER");
}

template <typename Prepare, typename Ours, typename Peer, typename Check>
Row measure(const char *what, int runs, Prepare prepare, Ours ours, Peer peer, Check check)
{
    Row row{what, {}, {}};
    row.skipped = !QLatin1StringView(what).contains(g_only);
    if (row.skipped)
        return row;
    // Each side starts with the disk settled: the previous step's writes
    // would otherwise be flushed during the next one's time.
    const auto settle = [] { shell(QStringLiteral("sync")); };
    for (int i = 0; i < runs; ++i) {
        prepare();
        settle();
        const bench::ProcessRun o = ours();
        row.ours.push_back(o.milliseconds);
        row.oursCpu.push_back(o.cpuMilliseconds);
        row.oursRss = std::max(row.oursRss, o.maxRssKiB);
        const bool oursEqual = check(true);
        prepare();
        settle();
        const bench::ProcessRun p = peer();
        row.peer.push_back(p.milliseconds);
        row.peerCpu.push_back(p.cpuMilliseconds);
        row.peerRss = std::max(row.peerRss, p.maxRssKiB);
        row.equal = row.equal && oursEqual && check(false);
    }
    return row;
}

// Which side of a modified copy gets newer files.
enum class Newer { BothSides, OriginalOnly };

// A modified copy of the tree: some files only in the copy, and some files
// newer on each side, or only in the original (the copy then holds nothing
// newer, so one rsync --update --delete is the whole of a mirror's work).
void makeModifiedCopy(const QString &from, const QString &to, Newer newer = Newer::BothSides)
{
    reset(to);
    shell(QStringLiteral("cp -a \"$1\" \"$2\""), {from, to});
    const QDateTime later = QDateTime::currentDateTime().addSecs(3600);
    int n = 0;
    QDir root(to);
    for (const QString &sub : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (++n > 6)
            break;
        QFile f(to + u'/' + sub + QStringLiteral("/only-in-copy-%1.txt").arg(n));
        f.open(QIODevice::WriteOnly);
        f.write("new in the copy\n");
    }
    const auto touchSome = [&](const QString &tree, int every, int offset) {
        QStringList files;
        const bench::ProcessRun r = shell(QStringLiteral("cd \"$1\" && find . -type f > \"$2\""),
                                          {tree, g_dir + QStringLiteral("/list.txt")});
        (void)r;
        QFile list(g_dir + QStringLiteral("/list.txt"));
        list.open(QIODevice::ReadOnly);
        int i = 0;
        for (const QByteArray &line : list.readAll().split('\n')) {
            if (line.isEmpty() || (i++ % every) != offset)
                continue;
            QFile f(tree + u'/' + QString::fromUtf8(line));
            if (f.open(QIODevice::ReadWrite))
                f.setFileTime(later, QFileDevice::FileModificationTime);
        }
    };
    if (newer == Newer::BothSides)
        touchSome(to, 50, 0); // newer in the copy
    touchSome(from, 50, 25);  // newer in the original
}

int runAll(const QString &dirArg)
{
    QTemporaryDir temp(dirArg.isEmpty() ? QDir::tempPath() + QStringLiteral("/bench_tree-XXXXXX") : dirArg);
    g_dir = temp.path();
    g_bin = QStringLiteral(QUILLTRAY_BIN);
    const QString src = g_dir + QStringLiteral("/src");
    const QString dst = g_dir + QStringLiteral("/dst");
    const QString ref = g_dir + QStringLiteral("/ref");
    bench::generateTree(src, 10000, 300LL * 1024 * 1024);
    shell(QStringLiteral("sync"));
    printf("Folder and archive commands: 10,000 files, 300 MiB (median of 3)\n");

    const auto copyCheck = [&](bool) { return same(src, dst); };
    print(measure(
              "DIRECTORY.COPY", 3, [&] { reset(dst); },
              [&] { return quill(QStringLiteral("@DIRECTORY.COPY(%1, %2)").arg(src, dst)); },
              [&] {
                  return shell(QStringLiteral("cp -a \"$1\" \"$2\""), {src, dst});
              },
              copyCheck),
          "cp -a");
    print(measure(
              "DIRECTORY.COPY", 3, [&] { reset(dst); },
              [&] { return quill(QStringLiteral("@DIRECTORY.COPY(%1, %2)").arg(src, dst)); },
              [&] {
                  return shell(QStringLiteral("rsync -a \"$1/\" \"$2/\""), {src, dst});
              },
              copyCheck),
          "rsync -a");

    // Sync both ways: the result is the union with the newer versions.
    const QString original = g_dir + QStringLiteral("/orig");
    shell(QStringLiteral("cp -a \"$1\" \"$2\""), {src, original});
    const auto prepareSync = [&] {
        reset(src);
        shell(QStringLiteral("cp -a \"$1\" \"$2\""), {original, src});
        makeModifiedCopy(src, dst);
    };
    const auto syncCheck = [&](bool) { return same(src, dst); };
    const QString rsyncBoth =
        QStringLiteral("rsync -a --update \"$1/\" \"$2/\" && rsync -a --update \"$2/\" \"$1/\"");
    print(measure(
              "DIRECTORY.SYNC, changed", 3, prepareSync,
              [&] { return quill(QStringLiteral("@DIRECTORY.SYNC(%1, %2)").arg(src, dst)); },
              [&] {
                  return shell(rsyncBoth, {src, dst});
              },
              syncCheck),
          "rsync --update, both");
    print(measure(
              "DIRECTORY.SYNC, unchanged", 3, [] {},
              [&] { return quill(QStringLiteral("@DIRECTORY.SYNC(%1, %2)").arg(src, dst)); },
              [&] {
                  return shell(rsyncBoth, {src, dst});
              },
              syncCheck),
          "rsync --update, both");

    const auto masterCheck = [&](bool) { return same(src, dst); };
    print(measure(
              "DIRECTORY.MASTER", 3, prepareSync,
              [&] { return quill(QStringLiteral("@DIRECTORY.MASTER(%1, %2)").arg(src, dst)); },
              [&] {
                  return shell(QStringLiteral("rsync -a --update --delete \"$1/\" \"$2/\" && "
                                              "rsync -a --update --existing \"$2/\" \"$1/\""),
                               {src, dst});
              },
              masterCheck),
          "rsync --update --delete");
    // The target holds nothing newer: one rsync does what the mirror does.
    print(measure(
              "DIRECTORY.MASTER, master newer", 3,
              [&] {
                  reset(src);
                  shell(QStringLiteral("cp -a \"$1\" \"$2\""), {original, src});
                  makeModifiedCopy(src, dst, Newer::OriginalOnly);
              },
              [&] { return quill(QStringLiteral("@DIRECTORY.MASTER(%1, %2)").arg(src, dst)); },
              [&] {
                  return shell(QStringLiteral("rsync -a --update --delete \"$1/\" \"$2/\""), {src, dst});
              },
              masterCheck),
          "rsync -au --delete");
    // Nothing to do: the pair is already the same, so one rsync is the whole of the peer's work.
    print(measure(
              "DIRECTORY.MASTER, unchanged", 3, [] {},
              [&] { return quill(QStringLiteral("@DIRECTORY.MASTER(%1, %2)").arg(src, dst)); },
              [&] {
                  return shell(QStringLiteral("rsync -a --update --delete \"$1/\" \"$2/\""), {src, dst});
              },
              masterCheck),
          "rsync -au --delete");

    reset(src);
    shell(QStringLiteral("cp -a \"$1\" \"$2\""), {original, src});
    const QString ourZip = g_dir + QStringLiteral("/ours.zip"), peerZip = g_dir + QStringLiteral("/peer.zip");
    // Each archive passes unzip's own test and unpacks to the tree; once both
    // exist, they list the same files.
    const auto zipCheck = [&](bool ours) {
        const QString archive = ours ? ourZip : peerZip;
        reset(ref);
        const bool tested = shell(QStringLiteral("unzip -tqq \"$1\""), {archive}).exitCode == 0;
        shell(QStringLiteral("unzip -q -o \"$1\" -d \"$2\""), {archive, ref});
        return tested && same(src, ref + QStringLiteral("/src")) && (ours || sameFileLists(ourZip, peerZip));
    };
    print(measure(
              "ZIP.DIRECTORY", 3, [] {},
              // Each side removes only its own archive (untimed), so both exist for the check.
              [&] {
                  QFile::remove(ourZip);
                  return quill(QStringLiteral("@ZIP.DIRECTORY(%1, %2)").arg(ourZip, src));
              },
              [&] {
                  QFile::remove(peerZip);
                  return shell(QStringLiteral("cd \"$1\"/.. && zip -r -q -6 \"$2\" src"), {src, peerZip});
              },
              zipCheck),
          "zip -r -6");
    if (QFile::exists(ourZip) && QFile::exists(peerZip))
        printf("%-31s quillTray %.1f MiB | zip -r -6 %.1f MiB | ratio %.3fx\n", "ZIP.DIRECTORY archive size",
               QFileInfo(ourZip).size() / 1048576.0, QFileInfo(peerZip).size() / 1048576.0,
               double(QFileInfo(ourZip).size()) / double(QFileInfo(peerZip).size()));

    // The unzip rows unpack zip's archive, made here when its row was left out.
    if (!QFile::exists(peerZip))
        shell(QStringLiteral("cd \"$1\"/.. && zip -r -q -6 \"$2\" src"), {src, peerZip});
    const auto unzipCheck = [&](bool) { return same(src, dst + QStringLiteral("/src")); };
    print(measure(
              "ZIP.UNZIP", 3, [&] { reset(dst); },
              [&] { return quill(QStringLiteral("@ZIP.UNZIP(%1, %2)").arg(peerZip, dst)); },
              [&] {
                  return shell(QStringLiteral("unzip -q -o \"$1\" -d \"$2\""), {peerZip, dst});
              },
              unzipCheck),
          "unzip -q -o");
    print(measure(
              "ZIP.UNZIP", 3, [&] { reset(dst); },
              [&] { return quill(QStringLiteral("@ZIP.UNZIP(%1, %2)").arg(peerZip, dst)); },
              [&] {
                  return shell(QStringLiteral("7z x -y -bd \"$1\" -o\"$2\" >/dev/null"), {peerZip, dst});
              },
              unzipCheck),
          "7z x");
    if (!g_allEqual)
        printf("RESULTS DIFFER: see the rows marked DIFFER\n");
    return g_allEqual ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.value(0) != u"run") {
        fprintf(stderr, "usage: bench_tree run [--only WORDS] [DIR]\n");
        return 2;
    }
    const bool only = args.value(1) == u"--only";
    g_only = only ? args.value(2) : QString();
    return runAll(args.value(only ? 3 : 1));
}
