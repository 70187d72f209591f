// The script runner against bash: a generated 100,000-line script of DEBUG
// lines with date, time and folder variables, comments and labels, run by
// `quilltray --run` with its log going to a file, and the same script written
// for bash (builtins only). Also the runner window holding such a log.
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
#include <QScrollBar>
#include <QTemporaryDir>

#include <cstdio>

namespace {

void writeScripts(const QString &qtx, const QString &sh, int lines)
{
    QByteArray script, bash("#!/bin/bash\nn=0\n");
    for (int i = 0; i < lines; ++i) {
        const QByteArray n = QByteArray::number(i);
        if (i % 10 == 0) {
            const QByteArray line = "// comment " + n;
            script += line + '\n';
            bash +=
                "printf '%(%d.%m.%Y %H:%M:%S)T - Line: [%s] -  RAW: (%s)\\n' -1 " + n + " '" + line + "'\n";
        } else if (i % 20 == 1) {
            const QByteArray line = ":label" + n;
            script += line + '\n';
            bash +=
                "printf '%(%d.%m.%Y %H:%M:%S)T - Line: [%s] -  RAW: (%s)\\n' -1 " + n + " '" + line + "'\n";
        } else {
            script += "@DEBUG(Step " + n + " at #DATE# #TIME# in #TEMP# and #desktop#)\n";
            bash += "printf -v d '%(%d.%m.%Y)T' -1; printf -v t '%(%H:%M:%S)T' -1\n"
                    "text=\"Step " +
                    n +
                    " at $d $t in ${TMPDIR:-/tmp}/ and $HOME/Desktop/\"\n"
                    "printf '%(%d.%m.%Y %H:%M:%S)T - Line: [%s] -  RAW: (%s)\\n' -1 " +
                    n + " '@DEBUG(Step " + n +
                    " at #DATE# #TIME# in #TEMP# and #desktop#)'\n"
                    "printf '%(%d.%m.%Y %H:%M:%S)T - Line: [%s] Executing (DEBUG / []) - Params "
                    "{%s\\r\\n}\\n' -1 " +
                    n +
                    " \"$text\"\n"
                    "printf '%(%d.%m.%Y %H:%M:%S)T - %s\\n' -1 \"$text\"\n";
        }
    }
    QFile a(qtx), b(sh);
    a.open(QIODevice::WriteOnly);
    a.write(script);
    b.open(QIODevice::WriteOnly);
    b.write(bash);
}

int runAll(const QString &dirArg)
{
    QTemporaryDir temp;
    const QString dir = dirArg.isEmpty() ? temp.path() : dirArg;
    QDir().mkpath(dir);
    const QString bin = QStringLiteral(QUILLTRAY_BIN);
    printf("Script runner benchmark (median of 3; log to a file)\n");
    printf("%-8s %12s %10s %12s %10s %8s\n", "lines", "quillTray", "peak MiB", "bash", "peak MiB", "ratio");
    for (int lines : {10000, 100000}) {
        const QString qtx = dir + QStringLiteral("/s%1.qtx").arg(lines);
        const QString sh = dir + QStringLiteral("/s%1.sh").arg(lines);
        writeScripts(qtx, sh, lines);
        const QString out = dir + QStringLiteral("/out.log");
        const bench::ProcessRun ours =
            bench::medianRun(3, QStringLiteral("/bin/sh"),
                             {"-c", QStringLiteral("exec \"$0\" --run \"$1\" > \"$2\""), bin, qtx, out});
        const bench::ProcessRun bash = bench::medianRun(
            3, QStringLiteral("/bin/sh"), {"-c", QStringLiteral("exec bash \"$0\" > \"$1\""), sh, out});
        printf("%-8d %9.0f ms %10.1f %9.0f ms %10.1f %7.1fx\n", lines, ours.milliseconds,
               ours.maxRssKiB / 1024.0, bash.milliseconds, bash.maxRssKiB / 1024.0,
               bash.milliseconds / ours.milliseconds);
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
    return 0;
}

class NoDialogs final : public DialogService {
public:
    void showMessage(const QString &) override {}
    void showWarning(const QString &, const QString &) override {}
    int askYesNo(const QString &) override { return No; }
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
