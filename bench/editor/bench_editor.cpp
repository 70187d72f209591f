// The script editor and CTD documents against their floors:
//  - a generated 100,000-line script opened in the script editor until
//    painted, against a bare QsciScintilla loading the same file;
//  - `quilltray --ctd` on a 10 MB document (section names, and one
//    section), against Python's zlib inflating the same file.
//
//   bench_editor run [DIR]
//   bench_editor editor FILE | floor FILE     (one timed window; the report on stderr)
#include "gui/common/traywindows.h"
#include "gui/editor/frmdlgqtxeditor.h"
#include "support/benchsupport.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// The system's interpreter: a version manager's shim would time itself too.
#define PYTHON3 "/usr/bin/python3"

// writeScript ends each line with a newline, so an editor that took in the whole text counts one
// line more, the empty last one: timeWindow accepts exactly 100001.
constexpr int kScriptLines = 100000;

void writeScript(const QString &path)
{
    QByteArray script;
    for (int i = 0; i < kScriptLines; ++i) {
        const QByteArray n = QByteArray::number(i);
        if (i % 10 == 0)
            script += "// Step " + n + ": copy the day's files\n";
        else if (i % 20 == 1)
            script += ":label" + n + '\n';
        else if (i % 3 == 0)
            script +=
                "@FILE.COPY(#desktop#notes" + n + ".txt, #personal#Backup/notes" + n + "-#DAYSTAMP#.txt)\n";
        else
            script += "/usr/bin/rsync | -a #personal#Projects/p" + n + " /mnt/backup/\n";
    }
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(script);
}

// About `bytes` of document text: sections of 40 lines of prose.
QByteArray documentText(qint64 bytes, int *sectionCount)
{
    // The list of names and the sections grow in the same loop so that their numbers agree. The
    // size test comes before each section and a section is never cut, so the text runs past
    // `bytes` by up to one section and the short header.
    QByteArray names, body;
    int sections = 0;
    while (names.size() + body.size() < bytes) {
        ++sections;
        const QByteArray name = "Subject " + QByteArray::number(sections);
        names += QByteArray::number(sections) + '=' + name + "\r\n";
        // The section's heading is built from the name in the list: the entry "7=Subject 7"
        // belongs to "[Section_Subject 7]". Count=40 has to match the loop below, and runAll
        // expects 40 lines when it asks for one section.
        body += "[Section_" + name + "]\r\nCount=40\r\n";
        for (int i = 1; i <= 40; ++i)
            body += QByteArray::number(i) + "=Line " + QByteArray::number(i) + " of " + name +
                    ": what the command does, its parameters, its log and an example.\r\n";
    }
    *sectionCount = sections;
    return "[Sections]\r\nCount=" + QByteArray::number(sections) + "\r\n" + names + body;
}

// Blocks until the program ends, without a time limit, and returns what it wrote to standard
// output. The exit code is not looked at, so a program that fails shows up through output that
// differs from what runAll expects.
QByteArray runForOutput(const QString &program, const QStringList &args)
{
    QProcess process;
    process.start(program, args);
    process.waitForFinished(-1);
    return process.readAllStandardOutput();
}

// Runs one window in a child process and returns its report line.
QByteArray timedWindow(const QString &mode, const QString &script, bench::ProcessRun *run)
{
    // Each mode gets a report beside the script, such as long.qtx.editor and long.qtx.floor, so
    // the second run does not overwrite the first. In the shell command the words after the text
    // become $0 to $3, which keeps paths with spaces whole, and exec replaces the shell, so the
    // process measured is the window's own.
    const QString report = script + QStringLiteral(".") + mode;
    *run = bench::runProcess(QStringLiteral("/bin/sh"),
                             {"-c", QStringLiteral("exec \"$0\" \"$1\" \"$2\" 2> \"$3\""),
                              QCoreApplication::applicationFilePath(), mode, script, report});
    QFile f(report);
    f.open(QIODevice::ReadOnly);
    // Libraries may write to stderr too, so the report is found by its prefix and not by its
    // position.
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith("window:"))
            return line;
    }
    // The fallback has the same eight-character prefix as a real report, because runAll skips that
    // many characters when it prints either one.
    return "window: (no report)";
}

// Takes the number after "painted after ", which is 14 characters long: "window: editor painted
// after 412.5 ms, 100001 lines" gives 412.5. A report without these words gives 0.
double millisecondsIn(const QByteArray &report)
{
    const qsizetype at = report.indexOf("painted after ");
    return at < 0 ? 0 : report.mid(at + 14).split(' ').value(0).toDouble();
}

int runAll(const QString &dirArg)
{
    // The temporary folder and the files in it go when this function returns; a folder named by
    // the caller is kept with the script, the reports and the document.
    QTemporaryDir temp;
    const QString dir = dirArg.isEmpty() ? temp.path() : dirArg;
    QDir().mkpath(dir);
    const QString bin = QStringLiteral(QUILLTRAY_BIN);

    // The editor.
    const QString script = dir + QStringLiteral("/long.qtx");
    writeScript(script);
    bench::ProcessRun editorRun, floorRun;
    const QByteArray editor = timedWindow(QStringLiteral("editor"), script, &editorRun);
    const QByteArray floor = timedWindow(QStringLiteral("floor"), script, &floorRun);
    printf("Script editor, %d lines, open until painted (offscreen unless QT_QPA_PLATFORM says otherwise)\n",
           kScriptLines);
    printf("  %s\n  %s\n", editor.constData() + 8, floor.constData() + 8);
    // The ratio is taken from the two reports, from loading until painted, and not from the
    // whole-process times printed before it. qMax keeps the division from a zero when the floor
    // left no report.
    printf("  whole processes: editor %.0f ms %.1f MiB, floor %.0f ms %.1f MiB; ratio %.2fx (at most 1.2x)\n",
           editorRun.milliseconds, editorRun.maxRssKiB / 1024.0, floorRun.milliseconds,
           floorRun.maxRssKiB / 1024.0, millisecondsIn(editor) / qMax(0.001, millisecondsIn(floor)));

    // The CTD reader.
    int sections = 0;
    const QByteArray text = documentText(10'000'000, &sections);
    const QString ctd = dir + QStringLiteral("/big.ctd");
    {
        // The block closes the file, and so writes out what is still buffered, before the other
        // processes read it.
        QFile f(ctd);
        f.open(QIODevice::WriteOnly);
        // qCompress puts the uncompressed size in four bytes ahead of the zlib stream. Without
        // dropping them Python's zlib.decompress would refuse the file.
        f.write(qCompress(text, 9).mid(4));
    }
    // Results first: the reader must give every name, the peer every byte.
    const QByteArray names = runForOutput(bin, {"--ctd", ctd});
    const QByteArray lines = runForOutput(bin, {"--ctd", ctd, "Subject 7"});
    const QString python =
        QStringLiteral("import sys, zlib; "
                       "sys.stdout.buffer.write(zlib.decompress(open(sys.argv[1], 'rb').read()))");
    const QByteArray inflated = runForOutput(QStringLiteral(PYTHON3), {"-c", python, ctd});
    // One line per section name, the 40 lines written for "Subject 7", and the inflated text byte
    // for byte. A change to documentText's layout has to be followed here.
    const bool checked = names.count('\n') == sections && lines.count('\n') == 40 && inflated == text;
    const bench::ProcessRun ours = bench::medianRun(3, bin, {"--ctd", ctd});
    const bench::ProcessRun section = bench::medianRun(3, bin, {"--ctd", ctd, "Subject 7"});
    const bench::ProcessRun peer = bench::medianRun(3, QStringLiteral(PYTHON3), {"-c", python, ctd});
    printf("\nquilltray --ctd, %.1f MB of text in %d sections (median of 3; results %s)\n", text.size() / 1e6,
           sections, checked ? "checked" : "WRONG");
    printf("  section names  %6.0f ms %7.1f MiB   ratio %.2fx (at most 1.5x)\n", ours.milliseconds,
           ours.maxRssKiB / 1024.0, ours.milliseconds / peer.milliseconds);
    printf("  one section    %6.0f ms %7.1f MiB   ratio %.2fx\n", section.milliseconds,
           section.maxRssKiB / 1024.0, section.milliseconds / peer.milliseconds);
    printf("  python3 zlib   %6.0f ms %7.1f MiB\n", peer.milliseconds, peer.maxRssKiB / 1024.0);
    // The exit code tells whether the results were right; a ratio above its goal is printed but
    // does not change it.
    return checked ? 0 : 1;
}

class NoWindows final : public TrayWindows {
public:
    void showLauncherWindow(const QPoint &, const QRect &) override {}
    void openLauncherForm(const QString &) override {}
    bool openAutoForm(const QString &, int, int) override { return false; }
    void createConfigDialog() override {}
    void showConfiguration() override {}
    void showHelp(const QString &, const QString &) override {}
    void showAbout() override {}
    void openLauncherFormFromMenu(const QString &) override {}
    void closeLauncherForms() override {}
};

class NoDialogs final : public DialogService {
public:
    void showMessage(const QString &) override {}
    void showWarning(const QString &, const QString &) override {}
    // An answer comes back at once, so a question asked during loading cannot hold up the timed
    // window.
    int askYesNo(const QString &) override { return No; }
    void showError(const QString &) override {}
};

// Shows the window and waits until its editor has painted once.
double paintedAfter(QWidget &window, QsciScintilla *edit, double start)
{
    // Both windows get the same size, so neither has a larger area to lay out and paint.
    window.resize(916, 619);
    window.show();
    edit->ensureLineVisible(0);
    // Delivers the pending show and layout events first. The repaint after it paints at once
    // instead of queueing a paint event, so the clock stops after the painting and not before it.
    QCoreApplication::processEvents();
    edit->viewport()->repaint();
    return bench::nowMs() - start;
}

int timeWindow(const QString &mode, const QString &script)
{
    if (mode == u"editor") {
        NoDialogs dialogs;
        NoWindows windows;
        TfrmDLGQTXEditor frm(dialogs, windows, QString());
        // The clock starts once the form exists: building it is not counted, just as the floor's
        // widget is built before its own clock starts. Opening and reading the file is counted on
        // both sides.
        const double start = bench::nowMs();
        frm.LoadFromFile(script);
        const double painted = paintedAfter(frm, frm.synEdit, start);
        fprintf(stderr, "window: editor painted after %.1f ms, %d lines\n", painted, frm.synEdit->lines());
        // A load that lost or added lines ends with exit code 1, as it does for the floor.
        return frm.synEdit->lines() == kScriptLines + 1 ? 0 : 1;
    }
    QsciScintilla edit;
    const double start = bench::nowMs();
    QFile file(script);
    file.open(QIODevice::ReadOnly);
    edit.setUtf8(true);
    edit.setText(QString::fromUtf8(file.readAll()));
    const double painted = paintedAfter(edit, &edit, start);
    fprintf(stderr, "window: floor  painted after %.1f ms, %d lines\n", painted, edit.lines());
    return edit.lines() == kScriptLines + 1 ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (args.value(0) == u"editor" || args.value(0) == u"floor") {
        // This has to come before the QApplication, which picks its platform plugin while it is
        // constructed. A platform set by the caller is kept.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        return timeWindow(args.value(0), args.value(1));
    }
    // The parent makes no widgets itself, so it needs no display. Any first word other than the
    // two window modes, or none at all, ends here, and a missing DIR arrives as an empty string.
    QCoreApplication app(argc, argv);
    return runAll(args.value(1));
}
