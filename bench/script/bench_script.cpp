// The script runner against bash: a generated script of 1,000-line blocks,
// each starting with a label and ending in a GOTO to another block's label
// (the blocks run in a shuffled order, so the labels are spread through the
// file and the jumps go both ways); three lines in four are DEBUG lines with
// the time stamp, date, time and folder variables. `quilltray --run` logs to
// a file; bash runs the same program written with builtins only (a case
// dispatch for the GOTOs) and prints the same log. The two logs must be equal
// but for the clock readings. Also the runner window holding such a log.
//
//   bench_script run [DIR]
//   bench_script window ENTRIES     (time the runner window with a log of ENTRIES)
#include "core/common/clock.h"
#include "core/dialogs/dialogservice.h"
#include "gui/script/frmlaunchfile.h"
#include "gui/script/logmodel.h"
#include "support/benchsupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>

#include <cstdio>
#include <numeric>

namespace {

constexpr int kBlockLines = 1000;

QByteArray blockLabel(int block)
{
    return QByteArray("Block") + QByteArray::number(block).rightJustified(3, '0');
}

// A line number as the runner's log writes it: 1,234.
QByteArray thousands(int n)
{
    QByteArray digits = QByteArray::number(n);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, ',');
    return digits;
}

// The order the blocks run in: a stride through them that visits each once.
std::vector<int> blockOrder(int blocks)
{
    int stride = blocks * 3 / 8 + 1;
    while (std::gcd(stride, blocks) != 1)
        ++stride;
    std::vector<int> order;
    for (int k = 0; k < blocks; ++k)
        order.push_back(k * stride % blocks);
    return order;
}

// The same work in QTX and in bash. `temp` and `desktop` are what the runner
// gives #TEMP# and #desktop#.
void writeScripts(const QString &qtx, const QString &sh, int blocks, const QByteArray &temp,
                  const QByteArray &desktop)
{
    const std::vector<int> order = blockOrder(blocks);
    std::vector<int> nextOf(size_t(blocks), -1); // -1: the end label
    for (size_t k = 0; k + 1 < order.size(); ++k)
        nextOf[size_t(order[k])] = order[k + 1];
    const int endLine = blocks * kBlockLines + 1;

    const QByteArray stamp = "%(%d %b %Y %H:%M:%S)T";
    const auto raw = [&](int n, const QByteArray &line) {
        return "printf '" + stamp + " - Line: [%s] -  RAW: (%s)\\n' -1 " + thousands(n) + " '" + line + "'\n";
    };
    QByteArray script = "@GOTO(" + blockLabel(order[0]) + ")\n";
    QByteArray bash("#!/bin/bash\nexport LC_ALL=C\n");
    bash += raw(0, "@GOTO(" + blockLabel(order[0]) + ")");
    bash += "printf '" + stamp + " - Line: [0] Executing (GOTO / []) - Params {%s\\r\\n}\\n' -1 " +
            blockLabel(order[0]) + "\n";
    bash += "printf '" + stamp + " - Jumped to Label (%s) Line: [%s]\\n' -1 " + blockLabel(order[0]) + " " +
            thousands(1 + order[0] * kBlockLines) + "\n";
    bash += "next=" + blockLabel(order[0]) + "\nwhile :; do\ncase $next in\n";
    QByteArray cases;
    for (int b = 0; b < blocks; ++b) {
        const int first = 1 + b * kBlockLines;
        QByteArray body;
        script += ":" + blockLabel(b) + "\n";
        // The label line itself is where the jump lands, after it.
        for (int i = 1; i < kBlockLines - 1; ++i) {
            const int n = first + i;
            const QByteArray num = QByteArray::number(n);
            const QByteArray at = thousands(n);
            if (i % 20 == 7) {
                const QByteArray line = "// comment " + num;
                script += line + '\n';
                body += raw(n, line);
            } else if (i % 20 == 13) {
                const QByteArray line = ":step" + num; // a label nobody jumps to
                script += line + '\n';
                body += raw(n, line);
            } else if (i % 4 != 0) {
                const QByteArray line =
                    "@DEBUG(Step " + num + " at #TIMESTAMP# on #DATE# #TIME# in #TEMP# and #desktop#)";
                script += line + '\n';
                body += raw(n, line);
                body +=
                    "printf -v s '%(%H%M%S)T' -1; printf -v d '%(%d %b %Y)T' -1; printf -v t '%(%H:%M:%S)T' "
                    "-1\ntext=\"Step " +
                    num + " at $s on $d $t in " + temp + " and " + desktop +
                    "\"\n"
                    "printf '" +
                    stamp + " - Line: [%s] Executing (DEBUG / []) - Params {%s\\r\\n}\\n' -1 " + at +
                    " \"$text\"\nprintf '" + stamp + " - %s\\n' -1 \"$text\"\n";
            } else {
                // A line that is no command is started as a program, which is not there.
                const QByteArray line = "; plain text " + num;
                script += "  " + line + '\n'; // the log shows it trimmed
                body += raw(n, line);
                body += "[ -e '" + line + "' ] || { printf '" + stamp +
                        " - Line: [%s] - Shelling (%s)\\n' -1 " + at + " '" + line + "'; printf '" + stamp +
                        " - Line: [%s] %s (%s)\\n' -1 " + at + " \"File or Directory Does't Exist\" '" +
                        line + "'; }\n";
            }
        }
        const int gotoLine = first + kBlockLines - 1;
        const int next = nextOf[size_t(b)];
        const QByteArray target = next < 0 ? QByteArray("TheEnd") : blockLabel(next);
        const int landing = next < 0 ? endLine : 1 + next * kBlockLines;
        script += "@GOTO(" + target + ")\n";
        body += raw(gotoLine, "@GOTO(" + target + ")");
        body += "printf '" + stamp + " - Line: [%s] Executing (GOTO / []) - Params {%s\\r\\n}\\n' -1 " +
                thousands(gotoLine) + " " + target + "\n";
        body += "printf '" + stamp + " - Jumped to Label (%s) Line: [%s]\\n' -1 " + target + " " +
                thousands(landing) + "\n";
        cases += blockLabel(b) + ")\n" + body + "next=" + target + ";;\n";
    }
    script += ":TheEnd\n";
    bash += cases + "TheEnd) break;;\nesac\ndone\n";
    QFile a(qtx), c(sh);
    a.open(QIODevice::WriteOnly);
    a.write(script);
    c.open(QIODevice::WriteOnly);
    c.write(bash);
}

// A log with its clock readings (dates, times, time stamps) blanked.
QByteArray withoutClock(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    QString text = QString::fromUtf8(f.readAll());
    static const QRegularExpression date(QStringLiteral("\\d{2} [A-Z][a-z]{2} \\d{4}"));
    static const QRegularExpression time(QStringLiteral("\\d{2}:\\d{2}:\\d{2}"));
    static const QRegularExpression stamp(QStringLiteral("at \\d{6} on"));
    text.replace(date, QStringLiteral("D"))
        .replace(time, QStringLiteral("T"))
        .replace(stamp, QStringLiteral("at S on"));
    return text.toUtf8();
}

// What the runner gives a few variables, from a run of its own.
QList<QByteArray> runnerValues(const QString &bin, const QString &dir)
{
    const QString probe = dir + QStringLiteral("/probe.qtx"), out = dir + QStringLiteral("/probe.log");
    QFile p(probe);
    p.open(QIODevice::WriteOnly);
    p.write("@DEBUG(#TEMP#|#desktop#)\n");
    p.close();
    bench::runProcess(QStringLiteral("/bin/sh"),
                      {"-c", QStringLiteral("exec \"$0\" --run \"$1\" > \"$2\""), bin, probe, out});
    QFile o(out);
    o.open(QIODevice::ReadOnly);
    const QByteArray last = o.readAll().trimmed().split('\n').last();
    return last.mid(last.indexOf(" - ") + 3).split('|');
}

int runAll(const QString &dirArg)
{
    QTemporaryDir temp;
    const QString dir = dirArg.isEmpty() ? temp.path() : dirArg;
    QDir().mkpath(dir);
    const QString bin = QStringLiteral(QUILLTRAY_BIN);
    const QList<QByteArray> values = runnerValues(bin, dir);
    if (values.size() != 2) {
        fprintf(stderr, "bench_script: the runner's folder variables could not be read\n");
        return 1;
    }
    printf(
        "Script runner benchmark: 1,000-line blocks run in a shuffled order, one GOTO each, three lines in\n"
        "four DEBUG with #TIMESTAMP#, #DATE#, #TIME#, #TEMP# and #desktop# (median of 3; log to a file)\n");
    printf("%-8s %12s %10s %12s %10s %8s %s\n", "lines", "quillTray", "peak MiB", "bash", "peak MiB", "ratio",
           "logs");
    int failures = 0;
    for (int blocks : {10, 100}) {
        const int lines = blocks * kBlockLines + 2;
        const QString qtx = dir + QStringLiteral("/s%1.qtx").arg(lines);
        const QString sh = dir + QStringLiteral("/s%1.sh").arg(lines);
        writeScripts(qtx, sh, blocks, values[0], values[1]);
        const QString ourLog = dir + QStringLiteral("/ours.log"), bashLog = dir + QStringLiteral("/bash.log");
        const bench::ProcessRun ours =
            bench::medianRun(3, QStringLiteral("/bin/sh"),
                             {"-c", QStringLiteral("exec \"$0\" --run \"$1\" > \"$2\""), bin, qtx, ourLog});
        const bench::ProcessRun bash = bench::medianRun(
            3, QStringLiteral("/bin/sh"), {"-c", QStringLiteral("exec bash \"$0\" > \"$1\""), sh, bashLog});
        const bool same = withoutClock(ourLog) == withoutClock(bashLog);
        failures += same ? 0 : 1;
        printf("%-8d %9.0f ms %10.1f %9.0f ms %10.1f %7.2fx %s\n", lines, ours.milliseconds,
               ours.maxRssKiB / 1024.0, bash.milliseconds, bash.maxRssKiB / 1024.0,
               ours.milliseconds / bash.milliseconds, same ? "equal" : "DIFFER");
    }
    // The runner window holding the log of the 100,000-line run (280,000 entries).
    const QString report = dir + QStringLiteral("/window.txt");
    const bench::ProcessRun window = bench::runProcess(
        QStringLiteral("/bin/sh"), {"-c", QStringLiteral("exec \"$0\" window 280000 2> \"$1\""),
                                    QCoreApplication::applicationFilePath(), report});
    QFile f(report);
    f.open(QIODevice::ReadOnly);
    QByteArray line = "window: (no report) ";
    for (const QByteArray &l : f.readAll().split('\n')) {
        if (l.startsWith("window:"))
            line = l;
    }
    printf("runner window, 280,000 entries: %s (whole process %.0f ms, %.1f MiB)\n", line.constData() + 8,
           window.milliseconds, window.maxRssKiB / 1024.0);
    return failures == 0 ? 0 : 1;
}

class NoDialogs final : public DialogService {
public:
    void showMessage(const QString &) override {}
    void showWarning(const QString &, const QString &) override {}
    int askYesNo(const QString &) override { return No; }
    void showError(const QString &) override {}
};

int timeWindow(int entries)
{
    NoDialogs dialogs;
    TfrmLaunchFile frm(dialogs);
    for (int i = 0; i < entries; ++i)
        frm.log().append(
            QStringLiteral("15.12.2026 04:00:00 - Line: [%1] -  RAW: (@DEBUG(Step %1 at a time))").arg(i));
    const double t0 = bench::nowMs();
    frm.logModel().flush();
    frm.show();
    QCoreApplication::processEvents();
    const double shown = bench::nowMs();
    frm.lbLog->scrollToBottom();
    QCoreApplication::processEvents();
    const double scrolled = bench::nowMs();
    fprintf(stderr, "window: open %.1f ms, scroll to the end %.1f ms, %d rows\n", shown - t0,
            scrolled - shown, frm.lbLog->model()->rowCount());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const QStringList args = [&] {
        QStringList a;
        for (int i = 1; i < argc; ++i)
            a << QString::fromLocal8Bit(argv[i]);
        return a;
    }();
    if (args.value(0) == u"window") {
        qputenv("QT_QPA_PLATFORM",
                qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
        QApplication app(argc, argv);
        return timeWindow(args.value(1).toInt());
    }
    QCoreApplication app(argc, argv);
    return runAll(args.value(1));
}
