// The tray with a large configuration: 200 categories of 50 items (existing
// files, missing files, links) and a scan folder of 2,000 files. Times
// `--print-menu`, the start-up until the icon is in the tray and the menu's
// refresh when it opens (popTrayPopup), beside a bare Qt program that shows
// one tray icon (bare_tray, linked with Qt Widgets only), the floor for any
// Qt tray program.
//
//   bench_tray run [DIR]
//   bench_tray popup CONFIGHOME    (times popTrayPopup, offscreen)
//   bench_tray keystroke CONFIGHOME (times one typed letter in the open menu
//                                  until it is painted, beside a bare QMenu
//                                  that filters the same entries naively)
#include "core/app/menufind.h"
#include "gui/app/frmmain.h"
#include "gui/app/trayapplication.h"
#include "gui/app/traymenufilter.h"
#include "gui/dialogs/guidialogservice.h"
#include "platform/platform.h"
#include "support/benchsupport.h"
#include "support/configgen.h"
#include "support/virtualdisplay.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <functional>
#include <unistd.h>

namespace {

// Runs a menu printer once; returns its time, `menu` receives what it printed.
double runMenuPrinter(const QString &program, const QStringList &args, const QString &configHome,
                      QByteArray *menu)
{
    const double t0 = bench::nowMs();
    QProcess p;
    // Both printers on one processor: this machine's processors differ in
    // speed, and a ratio of runs on different ones would measure that.
    bench::runOnFirstProcessor(p);
    if (!menu)
        p.setStandardOutputFile(QProcess::nullDevice());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    p.setProcessEnvironment(env);
    p.start(program, args);
    p.waitForFinished(60000);
    const double elapsed = bench::nowMs() - t0;
    if (menu)
        *menu = p.readAllStandardOutput();
    return elapsed;
}

// The median time of `--print-menu`; `menu` receives what it printed.
double printMenu(const QString &configHome, QByteArray *menu = nullptr)
{
    std::vector<double> times;
    for (int i = 0; i < 5; ++i)
        times.push_back(runMenuPrinter(QStringLiteral(QUILLTRAY_BIN), {"--print-menu"}, configHome, menu));
    return bench::median(times);
}

// `--print-menu` against the reference program, interleaved; both menus must
// be the same.
void compareWithReference(const QString &configHome)
{
    std::vector<double> ours, reference;
    QByteArray ourMenu, referenceMenu;
    // A first run of each, not counted, finds the files of a fresh
    // configuration in the caches as later runs do.
    runMenuPrinter(QStringLiteral(QUILLTRAY_BIN), {"--print-menu"}, configHome, nullptr);
    runMenuPrinter(QStringLiteral(MENU_REFERENCE), {}, configHome, nullptr);
    for (int i = 0; i < 9; ++i) {
        ours.push_back(runMenuPrinter(QStringLiteral(QUILLTRAY_BIN), {"--print-menu"}, configHome, &ourMenu));
        reference.push_back(runMenuPrinter(QStringLiteral(MENU_REFERENCE), {}, configHome, &referenceMenu));
    }
    const bool same = !ourMenu.isEmpty() && ourMenu == referenceMenu;
    printf("  10000 entries against a straightforward program of the same rules (QJsonDocument, a QFileInfo "
           "per item), median of 9: %.1f ms vs %.1f ms, ratio %.2fx, menus %s\n",
           bench::median(ours), bench::median(reference), bench::median(ours) / bench::median(reference),
           same ? "equal" : "DIFFER");
}

// A virtual display with a tray host, for the start-up measurements.
struct Session {
    QString dir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    bench::VirtualDisplay display;

    bool start()
    {
        const QString number = display.start(dir);
        if (number.isEmpty())
            return false;
        env.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + number);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir);
        if (!display.startBeside(
                QStringLiteral("trayer"),
                {"--edge", "bottom", "--align", "right", "--widthtype", "request", "--height", "24"}, env))
            return false;
        QThread::msleep(500);
        return true;
    }

    bool iconShown(const QString &classname) const
    {
        QProcess search;
        search.setProcessEnvironment(env);
        search.start(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--classname", classname});
        search.waitForFinished();
        return !search.readAllStandardOutput().trimmed().isEmpty();
    }

    // Starts a program, waits for its icon; returns the time and its memory
    // (PSS, KiB) a second later.
    std::pair<double, long> startUntilIcon(const QString &program, const QStringList &args,
                                           const QString &classname, const QString &configHome)
    {
        QProcessEnvironment e = env;
        e.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
        QProcess p;
        p.setProcessEnvironment(e);
        p.setStandardOutputFile(QProcess::nullDevice());
        p.setStandardErrorFile(QProcess::nullDevice());
        const double t0 = bench::nowMs();
        p.start(program, args);
        p.waitForStarted();
        while (!iconShown(classname) && bench::nowMs() - t0 < 30000)
            QThread::msleep(5);
        const double elapsed = bench::nowMs() - t0;
        QThread::msleep(1000); // idle
        const long pss = bench::procKiB(p.processId(), "smaps_rollup", "Pss:");
        p.terminate();
        p.waitForFinished(5000);
        if (p.state() != QProcess::NotRunning)
            p.kill();
        p.waitForFinished();
        return {elapsed, pss};
    }
};

int runAll(const QString &dirArg)
{
    QTemporaryDir temp;
    const QString dir = dirArg.isEmpty() ? temp.path() : dirArg;
    printf("Tray benchmark: 200 categories x 50 entries, 2,000-file scan folder\n");
    printf("--print-menu (median of 5):\n");
    for (int categories : {50, 100, 200}) {
        const QString home = dir + QStringLiteral("/c%1").arg(categories);
        bench::generateConfiguration(home, categories, 2000);
        printf("  %5d entries: %7.1f ms\n", categories * 50, printMenu(home));
    }
    compareWithReference(dir + QStringLiteral("/c200"));
    {
        // A damaged "Count" of 2147483647 in every list: the lists stop at
        // their last entries, so the menu is the same and costs the same.
        QByteArray plainMenu, damagedMenu;
        const QString plain = dir + QStringLiteral("/plain"), damaged = dir + QStringLiteral("/damaged");
        bench::generateConfiguration(plain, 200, 0);
        bench::generateConfiguration(damaged, 200, 0, true);
        const double plainMs = printMenu(plain, &plainMenu);
        const double damagedMs = printMenu(damaged, &damagedMenu);
        const bool same = damagedMenu.replace(damaged.toUtf8(), plain.toUtf8()) == plainMenu;
        printf("  10000 entries, every Count 2147483647: %7.1f ms, %.2fx the same menu with true counts%s\n",
               damagedMs, damagedMs / plainMs, same ? "" : "  (menus differ)");
    }
    const QString home = dir + QStringLiteral("/c200");
    const QString self = QCoreApplication::applicationFilePath();

    Session session{dir};
    if (!session.start()) {
        printf("no virtual display: start-up not measured\n");
        return 0;
    }
    std::vector<double> ours, bare;
    long oursPss = 0, barePss = 0;
    // Not counted: the first start of each on a fresh display loads fonts and
    // icons from the disk.
    session.startUntilIcon(QStringLiteral(QUILLTRAY_BIN), {}, QStringLiteral("quilltray"), home);
    session.startUntilIcon(QStringLiteral(BARE_TRAY), {}, QStringLiteral("bare_tray"), home);
    for (int i = 0; i < 7; ++i) {
        const auto o =
            session.startUntilIcon(QStringLiteral(QUILLTRAY_BIN), {}, QStringLiteral("quilltray"), home);
        ours.push_back(o.first);
        oursPss = std::max(oursPss, o.second);
        const auto b =
            session.startUntilIcon(QStringLiteral(BARE_TRAY), {}, QStringLiteral("bare_tray"), home);
        bare.push_back(b.first);
        barePss = std::max(barePss, b.second);
    }
    printf("start-up until the icon is shown (median of 7): quillTray %.0f ms, bare Qt tray %.0f ms, ratio "
           "%.2fx\n",
           bench::median(ours), bench::median(bare), bench::median(ours) / bench::median(bare));
    printf("idle memory (PSS, the highest of 7): quillTray %.1f MiB, bare Qt tray %.1f MiB, ratio %.2fx\n",
           oursPss / 1024.0, barePss / 1024.0, double(oursPss) / double(barePss));

    QProcess popup;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir);
    popup.setProcessEnvironment(env);
    popup.start(self, {"popup", home});
    popup.waitForFinished(120000);
    printf("%s", popup.readAllStandardOutput().constData());

    // On the virtual display: the menu is a real window there.
    QProcess keystroke;
    QProcessEnvironment displayEnv = session.env;
    displayEnv.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    keystroke.setProcessEnvironment(displayEnv);
    keystroke.start(self, {"keystroke", home});
    keystroke.waitForFinished(120000);
    printf("%s", keystroke.readAllStandardOutput().constData());
    return 0;
}

// Notes when `window` or a widget in it is painted; `window` names the
// window, as the list of found entries is made while the menu is open.
class PaintWatch final : public QObject {
public:
    explicit PaintWatch(std::function<const QWidget *()> window) : m_window(std::move(window))
    {
        qApp->installEventFilter(this);
    }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            const QWidget *window = m_window();
            painted = painted || (window && static_cast<QWidget *>(watched)->window() == window);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<const QWidget *()> m_window;
};

// Sends one key to an open menu; returns the time until it has been painted.
double typeUntilPainted(QMenu *menu, PaintWatch &watch, Qt::Key key, const QString &text)
{
    watch.painted = false;
    const double t0 = bench::nowMs();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(menu, &press);
    while (!watch.painted && bench::nowMs() - t0 < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return bench::nowMs() - t0;
}

// The floor: a bare QMenu over the same entries, filtered by plain
// case-insensitive `contains` on caption and command, the first 40 shown.
class NaiveMenuFilter final : public QObject {
public:
    NaiveMenuFilter(QMenu *menu, const FindableEntries &findable) : m_menu(menu), m_findable(findable)
    {
        menu->installEventFilter(this);
    }
    int shown = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto *key = static_cast<QKeyEvent *>(event);
        m_text = key->key() == Qt::Key_Backspace ? m_text.chopped(1) : m_text + key->text();
        for (QAction *action : std::as_const(m_results)) {
            m_menu->removeAction(action);
            delete action;
        }
        m_results.clear();
        const QStringList words = m_text.split(u' ', Qt::SkipEmptyParts);
        QAction *before = m_menu->actions().value(0);
        for (const FindableEntry &entry : m_findable.entries) {
            if (m_results.size() == TrayMenuFilter::kShown)
                break;
            bool all = true;
            for (const QString &word : words)
                all = all && (entry.caption.contains(word, Qt::CaseInsensitive) ||
                              entry.hint.contains(word, Qt::CaseInsensitive));
            if (!all)
                continue;
            auto *action = new QAction(entry.caption + u'\t' + entry.category, m_menu);
            m_menu->insertAction(before, action);
            m_results.append(action);
        }
        shown = int(m_results.size());
        return true;
    }

private:
    QMenu *m_menu;
    const FindableEntries &m_findable;
    QString m_text;
    QList<QAction *> m_results;
};

int timeKeystrokes(const QString &configHome)
{
    qputenv("XDG_CONFIG_HOME", configHome.toUtf8());
    auto platform = createPlatform();
    GuiDialogService dialogs(*platform);
    TrayAssembly assembly(*platform, dialogs, QApplication::arguments());
    TfrmMain &frm = assembly.tray();
    frm.FormCreate(QString(), {});
    // "tool 12": the first letter matches nearly all of the 12,000 entries,
    // the last ones a few.
    const QString typed = QStringLiteral("tool 12");
    std::vector<double> ours, floor, first, floorFirst, instant, shown;
    std::vector<int> ourCounts, floorCounts;
    // `readMs` after the menu is painted, the first letter: the time a user
    // takes to read the menu, far less than anyone's. The search makes what
    // it needs then; with no time at all the first letter waits for that.
    const auto typeInMenu = [&](double readMs, bool counted) {
        PaintWatch menuShown([&frm] { return frm.popTray; });
        const double opened = bench::nowMs();
        frm.popTray->popup(QPoint(10, 10));
        while (!menuShown.painted && bench::nowMs() - opened < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        shown.push_back(bench::nowMs() - opened);
        for (const double t0 = bench::nowMs(); bench::nowMs() - t0 < readMs;)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // The found entries are painted in a window of their own beside the menu.
        PaintWatch watch([&frm] { return frm.menuFilter->pnlFind; });
        for (int i = 0; i < typed.size(); ++i) {
            const double ms =
                typeUntilPainted(frm.popTray, watch, Qt::Key(typed[i].toUpper().unicode()), typed.mid(i, 1));
            if (!counted)
                (i == 0 ? instant : ours).push_back(ms);
            else
                (i == 0 ? first : ours).push_back(ms);
            if (ourCounts.size() < size_t(typed.size()))
                ourCounts.push_back(frm.menuFilter->lvFound->count());
        }
        frm.popTray->hide();
        QCoreApplication::processEvents();
    };
    for (int round = 0; round < 5; ++round)
        typeInMenu(50, true);
    for (int round = 0; round < 5; ++round)
        typeInMenu(0, false);

    // The entries the tray's search had while its menu was open: a closed
    // menu has let the scan folder's go, an opening lists them again.
    frm.popTrayPopup();
    const FindableEntries findable = FindableEntries::fromMenu(frm.menuModel());
    QMenu bare;
    bare.addAction(QStringLiteral("&Exit"));
    NaiveMenuFilter naive(&bare, findable);
    for (int round = 0; round < 5; ++round) {
        bare.popup(QPoint(10, 10));
        PaintWatch watch([&bare] { return &bare; });
        for (int i = 0; i < 50 && !watch.painted; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        for (int i = 0; i < typed.size(); ++i) {
            const double ms =
                typeUntilPainted(&bare, watch, Qt::Key(typed[i].toUpper().unicode()), typed.mid(i, 1));
            (i == 0 ? floorFirst : floor).push_back(ms);
            if (round == 0)
                floorCounts.push_back(naive.shown);
        }
        for (int i = 0; i < typed.size(); ++i)
            typeUntilPainted(&bare, watch, Qt::Key_Backspace, QString());
        bare.hide();
        QCoreApplication::processEvents();
    }
    // The floor's entries were all made beforehand, as ours are while the
    // menu is read.
    printf(
        "the first letter 50 ms after the menu is painted, %d entries, until the found entries are painted "
        "(median of %zu): %.2f ms (goal 16 ms); a bare QMenu filtering the same entries naively %.2f ms, "
        "ratio %.2fx\n",
        int(findable.entries.size()), first.size(), bench::median(first), bench::median(floorFirst),
        bench::median(first) / bench::median(floorFirst));
    printf("the first letter at the instant the menu is painted (median of %zu): %.2f ms; the menu from its "
           "opening until painted (median of %zu): %.2f ms\n",
           instant.size(), bench::median(instant), shown.size(), bench::median(shown));
    printf(
        "each further keystroke until painted (median of %zu): %.2f ms; the bare QMenu %.2f ms, ratio %.2fx; "
        "entries listed %s\n",
        ours.size(), bench::median(ours), bench::median(floor), bench::median(ours) / bench::median(floor),
        ourCounts == floorCounts ? "the same" : "DIFFER");
    return 0;
}

int timePopup(const QString &configHome)
{
    qputenv("XDG_CONFIG_HOME", configHome.toUtf8());
    auto platform = createPlatform();
    GuiDialogService dialogs(*platform);
    TrayAssembly assembly(*platform, dialogs, QApplication::arguments());
    TfrmMain &frm = assembly.tray();
    frm.FormCreate(QString(), {});
    std::vector<double> times;
    for (int i = 0; i < 7; ++i) {
        const double t0 = bench::nowMs();
        frm.popTrayPopup();
        times.push_back(bench::nowMs() - t0);
    }
    printf("popTrayPopup with 2,000 scanned files (median of 7): %.1f ms\n", bench::median(times));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (args.value(0) == u"keystroke") {
        QApplication app(argc, argv);
        return timeKeystrokes(args.value(1));
    }
    if (args.value(0) == u"popup") {
        QApplication app(argc, argv);
        return timePopup(args.value(1));
    }
    QCoreApplication app(argc, argv);
    return runAll(args.value(1));
}
