// The configuration dialog on a large configuration: 200 categories of 50
// items (existing files, missing programs, links, dividers). Times, in a
// real window on a virtual display:
//   - opening the dialog (loading every page until the window is painted),
//     beside `quilltray --print-menu` reading the same file (the floor of
//     reading it);
//   - one category switch until the contents are painted;
//   - one row action (move a row down) including the save of all pages,
//     which must stay under one 60 Hz frame (16 ms) at the median;
//   - on the launcher-forms page, with 20 forms of 12 buttons: one
//     keystroke in the form's caption box and one step of its width spin
//     box, each until the whole file is saved (every keystroke and step
//     saves all pages), also under one frame at the median; beside a
//     bare line edit whose every change reads the file and writes it back
//     whole through QSaveFile (the floor of a whole-file save), the two
//     typed alternately. The keys and steps are timed with two busy
//     processes running beside the dialog (goal: 8 ms at the median, 16 ms
//     at worst).
// The file is checked after the row actions, after the keystrokes (the
// caption stored is the text typed: no keystroke lost or reordered) and
// after the steps.
//
//   bench_configdlg run [DIR]
//   bench_configdlg window CONFIGFILE FLOORMS   (the measurements in a window; needs DISPLAY)
#include "core/config/inistore.h"
#include "gui/configdlg/frmdlgconfig.h"
#include "gui/configdlg/itemview.h"
#include "gui/dialogs/guidialogservice.h"
#include "gui/resources/menuimages.h"
#include "platform/platform.h"
#include "support/benchsupport.h"
#include "support/configgen.h"
#include "support/virtualdisplay.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QSaveFile>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>

namespace {

constexpr int kCategories = 200;
constexpr int kItems = 50; // as generateConfiguration makes them
constexpr int kForms = 20;
constexpr int kFormButtons = 12;

// Counts the paint events a widget receives.
class PaintCounter final : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Runs the event loop until `widget` has been painted once more.
void waitForPaint(QWidget *widget, PaintCounter &counter)
{
    const int before = counter.paints;
    widget->update();
    const double t0 = bench::nowMs();
    while (counter.paints == before && bench::nowMs() - t0 < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Launcher forms as the dialog writes them, added to the generated file.
void appendForms(const QString &configFile)
{
    QByteArray text = "[QTForms]\r\nCount=" + QByteArray::number(kForms) + "\r\n";
    for (int f = 0; f < kForms; ++f)
        text += QByteArray::number(f + 1) + "=Form" + QByteArray::number(f) + "\r\n";
    for (int f = 0; f < kForms; ++f) {
        text += "[Form_Form" + QByteArray::number(f) + "]\r\nTop=" + QByteArray::number(40 * f) +
                "\r\nLeft=200\r\nCaption=Form " + QByteArray::number(f) +
                "\r\nWidth=190\r\nStayOnTop=1\r\nShowTaskBar=0\r\nShowMenuButton=1\r\n"
                "ShowCloseButton=1\r\nShowReloadButton=1\r\nHideCaption=0\r\nFlatButtons=1\r\n"
                "ButtonHeight=30\r\nBGColor=clBtnFace\r\nColor=clWindowText\r\nCaptionBGColor=clGray\r\n"
                "CaptionFontColor=clWhite\r\nFontSize=8\r\nButtonCount=" +
                QByteArray::number(kFormButtons) + "\r\n";
        for (int b = 0; b < kFormButtons; ++b) {
            const QByteArray key = "Button" + QByteArray::number(b);
            text += key + "_Caption=Tool " + QByteArray::number(b) + "\r\n" + key +
                    "_Command=/usr/bin/env\r\n" + key + "_Parameter=TOOL=" + QByteArray::number(b) + "\r\n" +
                    key + "_Form=\r\n";
        }
    }
    QFile file(configFile);
    file.open(QIODevice::Append);
    file.write(text);
}

QString storedFormValue(const QString &configFile, const QString &form, const QString &key)
{
    TIniStore store(configFile);
    return store.ReadString(QStringLiteral("Form_") + form, key, QString());
}

// Sends one key press and release to a control, as typing does.
void typeKey(QWidget *control, int key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(control, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(control, &release);
}

// Two processes that keep a processor busy while they live, as a loaded
// machine does.
class BusyProcesses final {
public:
    BusyProcesses()
    {
        for (QProcess &p : m_processes)
            p.start(QStringLiteral("/bin/sh"), {"-c", "while :; do :; done"});
    }
    ~BusyProcesses()
    {
        for (QProcess &p : m_processes) {
            p.kill();
            p.waitForFinished(5000);
        }
    }
    BusyProcesses(const BusyProcesses &) = delete;
    BusyProcesses &operator=(const BusyProcesses &) = delete;

private:
    QProcess m_processes[2];
};

// The times of keys, each sorted: wall clock, and the processor time this
// process spent (which the busy machine and the disk's flushes do not add to).
struct KeyTimes {
    std::vector<double> wall, cpu;
    double median() const { return bench::median(wall); }
    double worst() const { return wall.back(); }
    double cpuMedian() const { return bench::median(cpu); }
    const char *goal() const { return median() <= 8.0 && worst() <= 16.0 ? "goal met" : "GOAL MISSED"; }
};

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

// One key sent by `send`, timed until its save has written the file; then
// the control's repaint is waited for, as between keystrokes.
template <typename Send> void timeKey(KeyTimes &times, QWidget *control, PaintCounter &paints, Send send)
{
    const double c0 = cpuMs();
    const double t0 = bench::nowMs();
    send();
    times.wall.push_back(bench::nowMs() - t0);
    times.cpu.push_back(cpuMs() - c0);
    waitForPaint(control, paints);
}

void sortTimes(KeyTimes &times)
{
    std::sort(times.wall.begin(), times.wall.end());
    std::sort(times.cpu.begin(), times.cpu.end());
}

// Each of 100 keys sent to `control`.
template <typename Send> KeyTimes timeKeys(QWidget *control, PaintCounter &paints, Send send)
{
    KeyTimes times;
    for (int i = 0; i < 100; ++i)
        timeKey(times, control, paints, [&] { send(i); });
    sortTimes(times);
    return times;
}

QStringList categoryLines(const QString &configFile, int category)
{
    TIniStore store(configFile);
    QStringList lines;
    ReadNumberedList(store, QStringLiteral("CatCategory %1").arg(category), lines);
    return lines;
}

int measureInWindow(const QString &configFile, double floorMs)
{
    const auto platform = createPlatform();
    GuiDialogService dialogs(*platform);
    MenuImageList images;

    // Made hidden, as the tray does at start-up.
    double t0 = bench::nowMs();
    TfrmDLGConfig frm(*platform, dialogs, images, configFile);
    frm.FormCreate();
    const double createMs = bench::nowMs() - t0;

    PaintCounter windowPaints, listPaints;
    frm.installEventFilter(&windowPaints);
    frm.lvCategory->viewport()->installEventFilter(&listPaints);
    t0 = bench::nowMs();
    frm.showConfiguration();
    while (windowPaints.paints == 0 && bench::nowMs() - t0 < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double openMs = bench::nowMs() - t0;

    // Category switches: the contents page, a new category each time.
    frm.nbConfig->setCurrentIndex(1);
    waitForPaint(frm.lvCategory->viewport(), listPaints);
    std::vector<double> switches;
    for (int i = 1; i <= 20; ++i) {
        t0 = bench::nowMs();
        frm.cboCats->setCurrentIndex(i * 9);
        frm.cboCatsClick();
        waitForPaint(frm.lvCategory->viewport(), listPaints);
        switches.push_back(bench::nowMs() - t0);
    }

    // Row actions: the first row moved down 100 times, each saving all pages.
    const int category = 20 * 9;
    const QStringList before = categoryLines(configFile, category);
    std::vector<double> actions;
    int row = 0;
    for (int i = 0; i < 100; ++i) {
        selectOnly(frm.lvCategory, row);
        t0 = bench::nowMs();
        frm.btnCatMoveDown->click();
        waitForPaint(frm.lvCategory->viewport(), listPaints);
        actions.push_back(bench::nowMs() - t0);
        row = selectedRows(frm.lvCategory).value(0, row);
    }
    // The file holds the rows as shown (in the dialog's line format), and
    // they are the rows read before with the first one moved to the end.
    const auto commands = [](const QStringList &lines) {
        QStringList out;
        for (const QString &line : lines)
            out << line.section(u'|', 0, 0);
        return out;
    };
    const QStringList after = categoryLines(configFile, category);
    QStringList shown;
    for (const ItemRow &r : frm.model().rows(ConfigDialogModel::List::Category))
        shown << itemLine(r);
    QStringList expected = commands(before);
    expected.move(0, int(expected.size()) - 1);
    const bool saved = after == shown && commands(after) == expected;
    std::sort(actions.begin(), actions.end());

    // The launcher-forms page, the eleventh form shown.
    const QList<QTreeWidgetItem *> formsNode =
        frm.tvSelector->findItems(QStringLiteral("Launcher Forms"), Qt::MatchExactly | Qt::MatchRecursive);
    frm.tvSelector->setCurrentItem(formsNode.value(0));
    frm.tvSelectorClick();
    frm.cboForms->setCurrentIndex(10);
    frm.cboFormsClick();
    const QString form = frm.cboForms->currentText();
    frm.pcForms->setCurrentIndex(1); // "Form Settings": the caption box and the width
    PaintCounter captionPaints, widthPaints;
    frm.txtFormCaption->installEventFilter(&captionPaints);
    frm.seWidth->installEventFilter(&widthPaints);
    // The floor: the same keys in a bare line edit that saves the whole file.
    QLineEdit bare;
    bare.show();
    PaintCounter barePaints;
    bare.installEventFilter(&barePaints);
    const QString floorFile = configFile + QStringLiteral(".floor");
    QObject::connect(&bare, &QLineEdit::textChanged, [&] {
        QFile in(configFile);
        in.open(QIODevice::ReadOnly);
        QSaveFile out(floorFile);
        out.open(QIODevice::WriteOnly);
        out.write(in.readAll());
        out.commit();
    });
    auto busy = std::make_unique<BusyProcesses>();
    frm.txtFormCaption->setFocus();
    frm.txtFormCaption->end(false);
    QString typed = frm.txtFormCaption->text();
    // A key in the caption box, then one in the bare line edit, and so on:
    // both meet the same moments of the busy machine and its disk.
    KeyTimes keys, bareKeys;
    for (int i = 0; i < 100; ++i) {
        const QChar c = QChar(u'a' + i % 26);
        timeKey(keys, frm.txtFormCaption, captionPaints, [&] {
            typed += c;
            typeKey(frm.txtFormCaption, Qt::Key_A + i % 26, c);
        });
        timeKey(bareKeys, &bare, barePaints, [&] { typeKey(&bare, Qt::Key_A + i % 26, c); });
    }
    sortTimes(keys);
    sortTimes(bareKeys);
    const bool captionSaved = frm.txtFormCaption->text() == typed &&
                              storedFormValue(configFile, form, QStringLiteral("Caption")) == typed &&
                              bare.text().size() == 100;
    frm.seWidth->setFocus();
    const int widthBefore = frm.seWidth->value();
    const KeyTimes steps =
        timeKeys(frm.seWidth, widthPaints, [&](int) { typeKey(frm.seWidth, Qt::Key_Up, QString()); });
    QFile::remove(floorFile);
    busy.reset();
    const bool widthSaved =
        frm.seWidth->value() == widthBefore + 100 &&
        storedFormValue(configFile, form, QStringLiteral("Width")).toInt() == widthBefore + 100;

    printf("dialog made hidden and loaded: %.1f ms\n", createMs);
    printf("opening (loading every page until painted): %.1f ms, %.2fx the floor\n", openMs,
           floorMs > 0 ? openMs / floorMs : 0.0);
    printf("category switch until painted (median of 20): %.1f ms\n", bench::median(switches));
    printf("row action with its save (100 moves): median %.2f ms, worst %.2f ms, %s one 60 Hz frame%s\n",
           bench::median(actions), actions.back(), bench::median(actions) < 16.0 ? "within" : "OVER",
           saved ? "" : "  (FILE DIFFERS: the moves were not all saved)");
    printf("with two busy processes:\n");
    printf("keystroke in the form caption box until saved (100 keys): median %.2f ms, worst %.2f ms, %s, "
           "%.2fx the floor; processor time median %.2f ms, %.2fx the floor's%s\n",
           keys.median(), keys.worst(), keys.goal(), keys.median() / bareKeys.median(), keys.cpuMedian(),
           keys.cpuMedian() / bareKeys.cpuMedian(),
           captionSaved ? "" : "  (FILE DIFFERS: a keystroke was lost or reordered)");
    printf("floor: keystroke in a bare line edit saving the whole file (100 keys): median %.2f ms, worst "
           "%.2f ms; processor time median %.2f ms\n",
           bareKeys.median(), bareKeys.worst(), bareKeys.cpuMedian());
    printf("width spin-box step until saved (100 steps): median %.2f ms, worst %.2f ms, %s; processor time "
           "median %.2f ms%s\n",
           steps.median(), steps.worst(), steps.goal(), steps.cpuMedian(),
           widthSaved ? "" : "  (FILE DIFFERS: a step was not saved)");
    return saved && captionSaved && widthSaved ? 0 : 1;
}

int runAll(const QString &dirArg)
{
    QTemporaryDir temp;
    const QString dir = dirArg.isEmpty() ? temp.path() : dirArg;
    bench::generateConfiguration(dir, kCategories, 0);
    const QString configFile = dir + QStringLiteral("/QuillTray/QuillTray.cfg");
    appendForms(configFile);
    printf("Configuration dialog: %d categories x %d items, %d launcher forms of %d buttons\n", kCategories,
           kItems, kForms, kFormButtons);

    const bench::ProcessRun floor =
        bench::medianRun(5, QStringLiteral(QUILLTRAY_BIN), {"--config", configFile, "--print-menu"});
    printf("quilltray --print-menu, the floor of reading the file (median of 5): %.1f ms\n",
           floor.milliseconds);

    bench::VirtualDisplay display;
    const QString displayNumber = display.start(dir);
    if (displayNumber.isEmpty()) {
        printf("no virtual display (Xvfb): the window is not measured\n");
        return 0;
    }
    QProcess window;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + displayNumber);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir);
    window.setProcessEnvironment(env);
    window.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    window.start(QCoreApplication::applicationFilePath(),
                 {"window", configFile, QString::number(floor.milliseconds)});
    window.waitForFinished(300000);
    printf("%s", window.readAllStandardOutput().constData());
    return window.exitCode();
}

} // namespace

int main(int argc, char **argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (args.value(0) == u"window") {
        QApplication app(argc, argv);
        return measureInWindow(args.value(1), args.value(2).toDouble());
    }
    QCoreApplication app(argc, argv);
    return runAll(args.value(1));
}
