// The configuration store against its peers: Python's configparser, Qt's
// QSettings, inih and SimpleIni, on a generated file of 2,000 sections and
// 204,000 lines (12.6 MB, long values beyond ASCII among them), values read
// checked equal.
//
//   bench_config run [DIR]    the whole comparison (a table on standard output)
//   bench_config work PEER FILE | get PEER FILE S K | set PEER FILE S K V
//   bench_config generate FILE
#include "config/peers.h"
#include "support/benchsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <string>

namespace {

// "CatCategory 1000" is named outright in the change step, the tiny file and the whole commands,
// so this must stay above 1000 or that section is no longer generated.
constexpr int kSections = 2000;
// The header and the closing blank line of a section come on top, so the file has 2,000 × 102 =
// 204,000 lines.
constexpr int kLinesPerSection = 100; // "Count" and 99 entries

// Three entries in four are short; every fourth holds a long value of about
// 150 characters with text beyond ASCII, as item lines with German captions
// and parameters do: 12.6 MB in all.
QByteArray generate()
{
    QByteArray out;
    // Reserved above the final size, so the appends below do not keep reallocating and copying a
    // growing buffer.
    out.reserve(14 * 1024 * 1024);
    // snprintf cuts a longer line without complaint and would drop its line end, joining two
    // entries; a longer template needs a larger buffer.
    char line[512];
    for (int s = 0; s < kSections; ++s) {
        snprintf(line, sizeof line, "[CatCategory %04d]\r\nCount=%d\r\n", s, kLinesPerSection - 1);
        out += line;
        for (int i = 1; i < kLinesPerSection; ++i) {
            // True for 2, 6, 10 up to 98, which makes 25 long entries of the 99. Key 50, the one
            // all the look-ups use, is among them (50 % 4 == 2), so the peers are measured and
            // compared on text beyond ASCII.
            if (i % 4 == 2)
                snprintf(line, sizeof line,
                         "%d=/opt/Suite-%04d/bin/Größenänderung-%02d|--sprache=de --titel «Übersicht für "
                         "Abteilung %d»|Größe ändern und prüfen %d — Ärger vermeiden|Form%d||||||\r\n",
                         i, s, i, i % 7, i, s % 13);
            else
                snprintf(line, sizeof line, "%d=/opt/s%04d/p%02d|-l %d|P%d|||||||\r\n", i, s, i, i % 7, i);
            out += line;
        }
        out += "\r\n";
    }
    return out;
}

// What a command printed on standard output, trimmed.
QByteArray outputOf(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    // Trimming drops the line end printed after a value, so two programs' outputs can be compared
    // as values.
    return p.readAllStandardOutput().trimmed();
}

// Does the bulk work of one peer inside the child process that measureWork starts. Returns 2 for
// an unknown peer and 1 when nothing was found; measureWork takes either as a failed run.
int work(const std::string &peerName, const std::string &file)
{
    auto peer = makePeer(peerName);
    if (!peer)
        return 2;
    const double t0 = bench::nowMs();
    peer->load(file);
    const double t1 = bench::nowMs();
    size_t total = 0;
    char section[64];
    for (int i = 0; i < 1000; ++i) {
        // The step of two visits the even sections 0000, 0002 up to 1998 once each, so 1,000
        // look-ups spread over the whole file instead of staying near its start.
        snprintf(section, sizeof section, "CatCategory %04d", (i * 2) % kSections);
        // Adding up the sizes gives every result a use and yields the check after the timings.
        total += peer->get(section, "50").size();
    }
    const double t2 = bench::nowMs();
    peer->set("CatCategory 1000", "50", "changed");
    const double t3 = bench::nowMs();
    peer->save();
    const double t4 = bench::nowMs();
    if (total == 0)
        return 1; // the look-ups found nothing: the peer did not parse the file
    // measureWork splits this line at the tabs and wants exactly four fields in this order, so
    // nothing else may go to standard output in this mode.
    printf("%.3f\t%.3f\t%.3f\t%.3f\n", t1 - t0, t2 - t1, t3 - t2, t4 - t3);
    return 0;
}

// Times in milliseconds. The members start at zero, which is what a failed measurement leaves in
// the times.
struct Phases {
    double load = 0, lookup = 0, change = 0, save = 0;
    long rssKiB = 0;
    // With the medians filled in by measureWork this is a sum of medians, not the median of whole
    // runs.
    double total() const { return load + lookup + change + save; }
};

// Runs the work in a child (so each peer's memory is its own), several times.
Phases measureWork(const QString &program, const QStringList &args, const QString &source,
                   const QString &copy)
{
    std::vector<double> load, lookup, change, save;
    Phases p;
    for (int run = 0; run < 5; ++run) {
        // QFile::copy does not overwrite, so the copy changed by the previous run has to be
        // removed first; otherwise later runs would start from an altered file.
        QFile::remove(copy);
        QFile::copy(source, copy);
        QTemporaryDir outDir;
        const QString outFile = outDir.filePath(QStringLiteral("out"));
        // The program becomes $0 and its arguments "$@". Because of exec the peer takes the
        // shell's place, so the time and memory measured belong to it and not to a waiting shell.
        const QString shell = QStringLiteral("exec \"$0\" \"$@\" > %1").arg(outFile);
        const bench::ProcessRun r =
            bench::runProcess(QStringLiteral("/bin/sh"), QStringList{"-c", shell, program} + args);
        QFile f(outFile);
        f.open(QIODevice::ReadOnly);
        const QList<QByteArray> fields = f.readAll().trimmed().split('\t');
        if (r.exitCode != 0 || fields.size() != 4) {
            fprintf(stderr, "bench_config: %s failed (exit %d)\n", qPrintable(program), r.exitCode);
            return p;
        }
        load.push_back(fields[0].toDouble());
        lookup.push_back(fields[1].toDouble());
        change.push_back(fields[2].toDouble());
        save.push_back(fields[3].toDouble());
        // The highest peak of the runs is kept, unlike the times, which are medians.
        p.rssKiB = std::max(p.rssKiB, r.maxRssKiB);
    }
    p.load = bench::median(load);
    p.lookup = bench::median(lookup);
    p.change = bench::median(change);
    p.save = bench::median(save);
    return p;
}

// One row of the bulk table. The prefix lets both kinds of command line share a loop: this program
// takes "work inih FILE", while Python needs its script first, "SCRIPT work FILE".
struct Peer {
    const char *name;
    QString program;
    QStringList prefix; // before the mode's own arguments
};

int runAll(const QString &dirArg)
{
    QTemporaryDir temp;
    // Without a directory the files live in the temporary one and vanish with it at the end; a
    // directory given by the caller keeps them.
    const QString dir = dirArg.isEmpty() ? temp.path() : dirArg;
    QDir().mkpath(dir);
    const QString self = QCoreApplication::applicationFilePath();
    const QString source = dir + QStringLiteral("/big.cfg");
    const QString copy = dir + QStringLiteral("/work.cfg");
    const QString tiny = dir + QStringLiteral("/tiny.cfg");
    {
        // The block closes both files, which flushes them, before their size is taken and child
        // processes read them.
        QFile f(source);
        f.open(QIODevice::WriteOnly);
        f.write(generate());
        QFile t(tiny);
        t.open(QIODevice::WriteOnly);
        // Holds just the section and key read at the end, so the same --get command succeeds on it
        // and shows the memory used apart from the file's size.
        t.write("[CatCategory 1000]\r\n50=x\r\n");
    }
    const double sizeMiB = QFileInfo(source).size() / (1024.0 * 1024.0);
    const QString python = QStringLiteral("python3");
    const QString pyPeer = QStringLiteral(CONFIGPARSER_PEER);

    // Reading the file raw, as the first read of a fresh process: the floor
    // the store's load is held against (it runs under the same conditions).
    std::vector<double> raw;
    for (int i = 0; i < 7; ++i) {
        QTemporaryDir outDir;
        const QString outFile = outDir.filePath(QStringLiteral("out"));
        // Starts this program again in its raw mode, which times only opening and reading, so
        // process start-up stays out of the figure.
        bench::runProcess(QStringLiteral("/bin/sh"),
                          {"-c", QStringLiteral("exec \"$0\" raw \"$1\" > %1").arg(outFile), self, source});
        QFile f(outFile);
        f.open(QIODevice::ReadOnly);
        raw.push_back(f.readAll().trimmed().toDouble());
    }
    const double rawMs = bench::median(raw);
    const bench::ProcessRun cat = bench::medianRun(7, QStringLiteral("cat"), {source});

    printf("Configuration store benchmark: %d sections, %d lines, %.1f MiB\n", kSections,
           kSections * kLinesPerSection, sizeMiB);
    printf("Reading the file raw: %.1f ms (first read in a fresh process), %.1f ms for `cat` as a whole "
           "command\n\n",
           rawMs, cat.milliseconds);

    // quillTray must stay first: the loop takes its times as the base of each ratio.
    const Peer peers[] = {
        {"quillTray", self, {"work", "quilltray"}}, {"QSettings", self, {"work", "qsettings"}},
        {"inih", self, {"work", "inih"}},           {"SimpleIni", self, {"work", "simpleini"}},
        {"configparser", python, {pyPeer, "work"}},
    };
    printf("Bulk work: load, 1,000 look-ups over the file, one change, save (median of 5, ms)\n");
    printf("%-13s %9s %9s %9s %9s %9s %10s %8s\n", "peer", "load", "lookups", "change", "save", "total",
           "peak MiB", "ratio");
    Phases ours;
    for (const Peer &peer : peers) {
        const Phases p = measureWork(peer.program, peer.prefix + QStringList{copy}, source, copy);
        // The loop variable is a reference into the array, so comparing addresses identifies the
        // first row. Its times are stored before the ratio is printed, which makes its own ratio
        // 1.0x.
        if (&peer == &peers[0])
            ours = p;
        printf("%-13s %9.1f %9.2f %9.3f %9.1f %9.1f %10.1f %7.1fx\n", peer.name, p.load, p.lookup, p.change,
               p.save, p.total(), p.rssKiB / 1024.0, p.total() / ours.total());
    }
    printf("quillTray load / raw read: %.2fx (goal: within 3x)\n\n", ours.load / rawMs);

    // Whole commands: one read, and one write with its save.
    struct Command {
        const char *name;
        QString program;
        QStringList get;
        QStringList set;
    };
    const QString bin = QStringLiteral(QUILLTRAY_BIN);
    const QStringList sk{"CatCategory 1000", "50"};
    // The first row runs the real quilltray program and must stay first, since the expected value,
    // the write check and the ratios use it. The next three come back to this program's get and
    // set modes.
    const Command commands[] = {
        {"quillTray", bin, QStringList{"--config", copy, "--get"} + sk,
         QStringList{"--config", copy, "--set"} + sk + QStringList{"new"}},
        {"QSettings", self, QStringList{"get", "qsettings", copy} + sk,
         QStringList{"set", "qsettings", copy} + sk + QStringList{"new"}},
        {"inih", self, QStringList{"get", "inih", copy} + sk,
         QStringList{"set", "inih", copy} + sk + QStringList{"new"}},
        {"SimpleIni", self, QStringList{"get", "simpleini", copy} + sk,
         QStringList{"set", "simpleini", copy} + sk + QStringList{"new"}},
        {"configparser", python, QStringList{pyPeer, "get", copy} + sk,
         QStringList{pyPeer, "set", copy} + sk + QStringList{"new"}},
    };
    const auto fresh = [&] {
        QFile::remove(copy);
        QFile::copy(source, copy);
    };
    // Every peer must read the same value; quillTray's write must change that
    // one line and nothing else.
    fresh();
    // The reference is quillTray's own answer, so the check below is one of agreement between the
    // peers.
    const QByteArray expected = outputOf(bin, commands[0].get);
    int wrong = 0;
    for (const Command &c : commands) {
        if (outputOf(c.program, c.get) != expected) {
            fprintf(stderr, "bench_config: %s read another value\n", c.name);
            ++wrong;
        }
    }
    {
        QFile before(source);
        before.open(QIODevice::ReadOnly);
        QByteArray want = before.readAll();
        const QByteArray oldLine = "\r\n50=" + expected + "\r\n";
        // Key 50 occurs in every section, so the search starts at the right header. The leading
        // line end keeps the match to a whole line, so "50=" inside another line does not count.
        const qsizetype at = want.indexOf(oldLine, want.indexOf("[CatCategory 1000]"));
        want.replace(at, oldLine.size(), "\r\n50=new\r\n");
        outputOf(bin, commands[0].set);
        QFile after(copy);
        after.open(QIODevice::ReadOnly);
        // Compared byte for byte, so a changed line end, order or encoding anywhere in the file
        // counts as a difference too.
        if (after.readAll() != want) {
            fprintf(stderr, "bench_config: quillTray's --set changed more than its line\n");
            ++wrong;
        }
    }

    printf("Whole commands (median of 7, ms; ratio: the peer's time over quillTray's)\n");
    printf("%-13s %9s %9s %9s %9s\n", "peer", "get", "ratio", "set", "ratio");
    double ourGet = 0, ourSet = 0;
    for (const Command &c : commands) {
        fresh();
        const bench::ProcessRun get = bench::medianRun(7, c.program, c.get);
        // A set leaves the file changed, so fresh goes along to restore it for the timed runs.
        const bench::ProcessRun set = bench::medianRun(7, c.program, c.set, fresh);
        if (&c == &commands[0]) {
            ourGet = get.milliseconds;
            ourSet = set.milliseconds;
        }
        printf("%-13s %9.1f %8.1fx %9.1f %8.1fx%s\n", c.name, get.milliseconds, get.milliseconds / ourGet,
               set.milliseconds, set.milliseconds / ourSet, get.exitCode || set.exitCode ? "  (failed)" : "");
    }
    // The last peer's set altered the copy; it is restored so that cat reads the full original
    // content.
    fresh();
    const bench::ProcessRun catRun = bench::medianRun(7, QStringLiteral("cat"), {copy});
    const bench::ProcessRun cpRun = bench::medianRun(7, QStringLiteral("cp"), {source, copy});
    printf("quillTray --get / cat of the file: %.1fx; --set / cp of the file: %.1fx\n",
           ourGet / catRun.milliseconds, ourSet / cpRun.milliseconds);
    printf("values read %s\n", wrong ? "DIFFER" : "equal; the write changed its line only");

    // Memory of `quilltray --get` above its own baseline on a tiny file.
    const bench::ProcessRun big = bench::medianRun(3, bin, QStringList{"--config", source, "--get"} + sk);
    const bench::ProcessRun small = bench::medianRun(3, bin, QStringList{"--config", tiny, "--get"} + sk);
    // Subtracting the tiny file's peak leaves what the large file costs. With peaks of 50 and 20
    // MiB and a 12 MiB file, that is 30 MiB, or 2.50x.
    const double aboveMiB = (big.maxRssKiB - small.maxRssKiB) / 1024.0;
    printf("\nquilltray --get peak memory: %.1f MiB, baseline %.1f MiB, above baseline %.1f MiB = %.2fx the "
           "file "
           "(goal: under 3x)\n",
           big.maxRssKiB / 1024.0, small.maxRssKiB / 1024.0, aboveMiB, aboveMiB / sizeMiB);
    // Only a differing value or a write beyond its line fails the run; a missed speed or memory
    // goal is just printed.
    return wrong ? 1 : 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    // With no arguments at all the whole comparison runs.
    const QString mode = args.value(0, QStringLiteral("run"));
    if (mode == u"run")
        return runAll(args.value(1));
    if (mode == u"generate" && args.size() == 2) {
        QFile f(args[1]);
        return f.open(QIODevice::WriteOnly) && f.write(generate()) > 0 ? 0 : 1;
    }
    if (mode == u"raw" && args.size() == 2) {
        // The clock covers opening and reading, and stops before the number is printed.
        const double t0 = bench::nowMs();
        QFile f(args[1]);
        f.open(QIODevice::ReadOnly);
        const QByteArray all = f.readAll();
        printf("%.3f\n", bench::nowMs() - t0);
        return all.isEmpty() ? 1 : 0;
    }
    if (mode == u"work" && args.size() == 3)
        return work(args[1].toStdString(), args[2].toStdString());
    // The counts include the mode word itself: "get PEER FILE S K" makes five, and set has the
    // value as a sixth.
    if ((mode == u"get" && args.size() == 5) || (mode == u"set" && args.size() == 6)) {
        auto peer = makePeer(args[1].toStdString());
        if (!peer)
            return 2;
        peer->load(args[2].toStdString());
        if (mode == u"get") {
            puts(peer->get(args[3].toStdString(), args[4].toStdString()).c_str());
        } else {
            peer->set(args[3].toStdString(), args[4].toStdString(), args[5].toStdString());
            // set changes the loaded data; the save belongs to the command because the
            // whole-command timing is of a write that reaches the file.
            peer->save();
        }
        return 0;
    }
    fprintf(stderr,
            "usage: bench_config run [DIR] | work PEER FILE | get PEER FILE S K | set PEER FILE S K V\n");
    return 2;
}
