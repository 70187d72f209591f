// The launcher window and launcher forms with the tray benchmark's
// configuration: 200 categories of 50 items and a scan folder of 2,000 files.
//
//   bench_launcher run [DIR]
//       Whole processes on a virtual display: from `quilltray --launcher` to
//       the launcher window on the screen, against a bare Qt program that is
//       asked the same way (a process started to poke it through a local
//       socket) and shows a QTreeWidget of the same nodes; the tray's memory
//       alone and after the window was shown once. Then the in-process
//       timings below, offscreen.
//   bench_launcher floor NODES.json SOCKET    the bare Qt program
//   bench_launcher poke SOCKET show|hide      asks it
//   bench_launcher inside CONFIGHOME          a click on a category until its
//       items are painted, against the same click on the bare QTreeWidget; a
//       form of 50 buttons from opening until painted
#include "core/config/inistore.h"
#include "core/dialogs/dialogservice.h"
#include "core/launch/launchhost.h"
#include "core/launchers/launchertree.h"
#include "gui/common/traywindows.h"
#include "gui/launchers/frmlaunch.h"
#include "gui/launchers/launcherforms.h"
#include "gui/resources/menuimages.h"
#include "platform/platform.h"
#include "support/benchsupport.h"
#include "support/configgen.h"
#include "support/virtualdisplay.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QStyle>
#include <QTemporaryDir>
#include <QThread>
#include <QTreeWidget>

#include <cstdio>
#include <unistd.h>

namespace {

// The tray benchmark's configuration under configHome (existing files,
// missing programs, links, dividers and programs with parameters, 2,000
// scanned files), and a form of 50 buttons.
void generate(const QString &configHome)
{
    // This comes first because the form's sections are appended to the configuration file below.
    bench::generateConfiguration(configHome, 200, 2000);
    QByteArray form =
        "[QTForms]\r\nCount=1\r\n1=Big\r\n[Form_Big]\r\nTop=10\r\nLeft=10\r\nWidth=200\r\nButtonHeight=24\r\n"
        "ButtonCount=50\r\n";
    // The buttons count from 0, so ButtonCount=50 goes with Button0 to Button49. Each has its own
    // parameter, from "B=0" to "B=49", and its own caption.
    for (int i = 0; i < 50; ++i)
        form += "Button" + QByteArray::number(i) + "_Command=/usr/bin/env\r\nButton" + QByteArray::number(i) +
                "_Parameter=B=" + QByteArray::number(i) + "\r\nButton" + QByteArray::number(i) +
                "_Caption=Button " + QByteArray::number(i) + "\r\n";
    QFile cfg(configHome + QStringLiteral("/QuillTray/QuillTray.cfg"));
    // Append keeps the categories already in the file; opening it for plain writing would empty
    // it.
    cfg.open(QIODevice::Append);
    cfg.write(form);
}

// Fills a bare QTreeWidget with the nodes `--print-launcher` printed.
void fillFloor(QTreeWidget &tree, const QJsonArray &nodes)
{
    // One icon is made and shared by the items, so the floor does not pay for a picture per node.
    const QIcon icon = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
    QList<QTreeWidgetItem *> top;
    for (const QJsonValue &node : nodes) {
        auto *item = new QTreeWidgetItem(QStringList{node[QStringLiteral("caption")].toString()});
        item->setIcon(0, icon);
        QList<QTreeWidgetItem *> children;
        // A node without "children" gives an empty array here and becomes a plain row.
        for (const QJsonValue &child : node[QStringLiteral("children")].toArray()) {
            auto *c = new QTreeWidgetItem(QStringList{child[QStringLiteral("caption")].toString()});
            c->setIcon(0, icon);
            children << c;
        }
        item->addChildren(children);
        top << item;
    }
    // The rows go in together once they are complete, so the tree takes one insertion rather than
    // one for each row. From here on the tree owns the items and deletes them.
    tree.addTopLevelItems(top);
}

// A file that cannot be read, or that holds no JSON array, gives an empty array and therefore a
// tree without rows.
QJsonArray readNodes(const QString &file)
{
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(f.readAll()).array();
}

// The floor: waits for "show" and "hide" on a local socket; "show" makes a
// QTreeWidget of the nodes and shows it, as the launcher window does on every show.
int runFloor(const QString &nodesFile, const QString &socketName)
{
    // The nodes are read before the server listens, so parsing them is not part of the time a
    // "show" takes.
    const QJsonArray nodes = readNodes(nodesFile);
    std::unique_ptr<QTreeWidget> tree;
    QLocalServer server;
    // A socket file left by a program that was killed would make listen fail because the address
    // is taken.
    QLocalServer::removeServer(socketName);
    server.listen(socketName);
    const auto handle = [&](QLocalSocket *socket) {
        // This runs once straight after the connection and again on readyRead. An empty read means
        // that the request has not arrived yet, or that the earlier call already took it.
        const QByteArray what = socket->readAll();
        if (what.isEmpty())
            return;
        // The call may come from the socket's own signal, so the socket must outlive it and is
        // deleted later by the event loop.
        socket->deleteLater();
        if (what.startsWith("show")) {
            // A fresh tree each time, so each "show" pays for building and filling it again.
            tree = std::make_unique<QTreeWidget>();
            tree->setWindowTitle(QStringLiteral("floortree"));
            tree->setHeaderHidden(true);
            tree->setIconSize(QSize(22, 22));
            fillFloor(*tree, nodes);
            tree->resize(394, 376);
            tree->show();
        } else {
            // Any other request frees the tree and with it the window.
            tree.reset();
        }
    };
    QObject::connect(&server, &QLocalServer::newConnection, [&] {
        // One signal may stand for several waiting connections, so the loop takes them until none
        // is left.
        while (QLocalSocket *socket = server.nextPendingConnection()) {
            // The socket is captured by value because the loop variable changes with the next
            // connection.
            QObject::connect(socket, &QLocalSocket::readyRead, [&, socket] { handle(socket); });
            handle(socket); // what arrived with the connection
        }
    });
    return QApplication::exec();
}

// Returns 1 when the server does not answer within five seconds. No event loop runs here, so the
// wait after write is what sends the bytes before the socket is destroyed.
int poke(const QString &socketName, const QByteArray &what)
{
    QLocalSocket socket;
    socket.connectToServer(socketName);
    if (!socket.waitForConnected(5000))
        return 1;
    socket.write(what);
    socket.waitForBytesWritten(5000);
    return 0;
}

// Nothing the benchmark does opens dialogs, launches or other windows.
struct Quiet final : DialogService, LaunchHost, TrayWindows {
    void showMessage(const QString &) override {}
    void showWarning(const QString &, const QString &) override {}
    int askYesNo(const QString &) override { return No; }
    // Errors are printed rather than dropped: runAll passes on this process's output, so a failure
    // appears among the timings.
    void showError(const QString &message) override { printf("error: %s\n", qPrintable(message)); }
    void runScript(const QString &) override {}
    void openLauncherForm(const QString &) override {}
    void showNotification(const QString &, const QString &) override {}
    void showLauncherWindow(const QPoint &, const QRect &) override {}
    bool openAutoForm(const QString &, int, int) override { return false; }
    void createConfigDialog() override {}
    void showConfiguration() override {}
    void showHelp(const QString &, const QString &) override {}
    void showAbout() override {}
    void openLauncherFormFromMenu(const QString &) override {}
    void closeLauncherForms() override {}
};

// A click on category `index` until the window has painted it.
template <typename Click> double timeClicks(QWidget &window, int runs, const Click &click)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const double t0 = bench::nowMs();
        // Index 0 is left out and the clicks jump about: runs 0, 1 and 6 go to 1, 38 and 23. As 37
        // and 200 have no common factor, no category comes twice within 200 runs, so none of the
        // 21 clicks meets one opened before.
        click(1 + (i * 37) % 200);
        QCoreApplication::processEvents(); // the view lays its rows out
        window.repaint();
        times.push_back(bench::nowMs() - t0);
    }
    return bench::median(times);
}

int runInside(const QString &configHome)
{
    // Set before the platform and the window are made, so that whatever they look up finds the
    // benchmark's configuration.
    qputenv("XDG_CONFIG_HOME", configHome.toUtf8());
    const QString configFile = configHome + QStringLiteral("/QuillTray/QuillTray.cfg");
    auto platform = createPlatform();
    Quiet quiet;
    MenuImageList images;
    TfrmLaunch frm(*platform, quiet, quiet, quiet, images);
    std::vector<double> shows, models;
    for (int i = 0; i < 7; ++i) {
        // Each round starts from a hidden window, so that showing it is part of what is timed.
        frm.hide();
        double t0 = bench::nowMs();
        frm.ShowLauncherWindow({configFile, false}, QPoint());
        frm.repaint();
        shows.push_back(bench::nowMs() - t0);
        // The model is built a second time on its own, with a new store each round, to tell how
        // much of the time above it accounts for. It is not measured inside the window's own call.
        t0 = bench::nowMs();
        TIniStore store(configFile);
        const LauncherTree tree = ::BuildLauncherTree(*platform, store, nullptr, LauncherDetail::WhenOpened);
        models.push_back(bench::nowMs() - t0);
    }
    printf("launcher window set up, shown and painted in the tray (median of 7): %.1f ms, of which the tree "
           "model (scan folder and 10,000 item lines; captions and pictures when a category opens) %.1f ms\n",
           bench::median(shows), bench::median(models));
    const int ourNodes = frm.tvLauncher->topLevelItemCount();
    // Calls the click handler directly, so the time holds the handler, the layout and the painting
    // but no delivery of mouse events.
    const double ours =
        timeClicks(frm, 21, [&](int index) { frm.tvLauncherClick(frm.tvLauncher->topLevelItem(index)); });
    // The category of the last click: 20 * 37 is 740, which leaves 140, so index 141. If it is not
    // expanded, the clicks did not open anything and the timing means nothing.
    const bool oursOpen = frm.tvLauncher->topLevelItem(1 + (20 * 37) % 200)->isExpanded();

    QTemporaryDir temp;
    const QString nodesFile = temp.filePath(QStringLiteral("nodes.json"));
    {
        TIniStore store(configFile);
        // The tree is built here without WhenOpened and written as JSON, so the bare tree is
        // filled by the same path as the floor program's.
        bench::writeFile(nodesFile, launcherTreeToJson(::BuildLauncherTree(*platform, store)));
    }
    QTreeWidget floor;
    floor.setHeaderHidden(true);
    floor.setIconSize(QSize(22, 22));
    fillFloor(floor, readNodes(nodesFile));
    floor.resize(394, 376);
    floor.show();
    const double bare = timeClicks(floor, 21, [&](int index) {
        // Closes the category of the previous click; otherwise the open rows would pile up and
        // each click would have more to lay out.
        floor.collapseAll();
        floor.expandItem(floor.topLevelItem(index));
    });
    // The two trees must have the same number of top rows, and that number must be 201: the 200
    // categories and the row at index 0 that the clicks leave out.
    printf("category click until painted (median of 21): launcher window %.2f ms, bare QTreeWidget %.2f ms, "
           "ratio %.2fx; goal: under one 60 Hz frame (16.7 ms)%s\n",
           ours, bare, ours / bare,
           ourNodes == floor.topLevelItemCount() && ourNodes == 201 && oursOpen ? "" : "  (trees differ!)");

    const LauncherFormServices services{*platform, quiet, quiet, quiet, images, configFile};
    LauncherForms forms(services);
    std::vector<double> times;
    int buttons = 0;
    for (int i = 0; i < 21; ++i) {
        const double t0 = bench::nowMs();
        forms.OpenLauncherForm(QStringLiteral("Big"));
        // value(0) gives null when no form was opened. The loop then stops, and the number of
        // times printed shows how many rounds were done.
        TfrmCustLauncher *form = forms.openForms().value(0);
        if (!form)
            break;
        form->repaint();
        times.push_back(bench::nowMs() - t0);
        // Counts the direct children only, since widgets inside a button would add to the number.
        // The clock has already stopped, so the count is not timed.
        buttons = int(form->pnlButtons->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).size());
        delete form; // closing would write its place to the file each time
    }
    printf("form of 50 buttons from opening until painted (median of %zu): %.2f ms, goal under 30 ms%s\n",
           times.size(), bench::median(times), buttons == 50 ? "" : "  (the form has not 50 buttons!)");
    return 0;
}

// A virtual display for the whole-process measurements.
struct Session {
    // This has to stay the first member, because runAll fills it through Session{dir}.
    QString dir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    bench::VirtualDisplay display;

    // Returns false and leaves the environment as it was when no display could be started.
    // Otherwise the programs run with this environment use the new display and keep their sockets
    // in the benchmark's folder, apart from those of the user's own session. The platform setting
    // is removed because an inherited "offscreen" would keep the windows off the display.
    bool start()
    {
        const QString number = display.start(dir, QStringLiteral("1024x768x24"));
        if (number.isEmpty())
            return false;
        env.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + number);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir);
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        return true;
    }

    // xdotool prints one window number per line, and the first is taken; an empty string means
    // that no such window is visible. The name is a regular expression, hence the ^ and $ in the
    // callers' names.
    QString visibleWindow(const QString &name) const
    {
        QProcess search;
        search.setProcessEnvironment(env);
        search.start(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", name});
        search.waitForFinished();
        return QString::fromUtf8(search.readAllStandardOutput().trimmed()).section(u'\n', 0, 0);
    }

    // Waits up to 30 seconds for the program to end and discards what it prints.
    void run(const QString &program, const QStringList &args) const
    {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(program, args);
        p.waitForFinished(30000);
    }

    // Runs the request and waits until the window shows; -1 when it never does.
    double untilShown(const QString &program, const QStringList &args, const QString &name) const
    {
        // The clock starts before the asking process does, so its start-up counts for both sides.
        const double t0 = bench::nowMs();
        run(program, args);
        // Each look starts an xdotool process, so the result is only as fine as one such run and
        // the pause after it. Both sides are measured with the same coarseness.
        while (visibleWindow(name).isEmpty()) {
            if (bench::nowMs() - t0 > 20000)
                return -1;
            QThread::msleep(2);
        }
        return bench::nowMs() - t0;
    }

    // Looks up to 2000 times with pauses of 5 ms, at least ten seconds in all, and then returns
    // even if the window is still there.
    void untilHidden(const QString &name) const
    {
        for (int i = 0; i < 2000 && !visibleWindow(name).isEmpty(); ++i)
            QThread::msleep(5);
    }
};

int runAll(const QString &dirArg)
{
    QTemporaryDir temp;
    const QString dir = dirArg.isEmpty() ? temp.path() : dirArg;
    const QString home = dir + QStringLiteral("/home");
    const QString self = QCoreApplication::applicationFilePath();
    const QString quilltray = QStringLiteral(QUILLTRAY_BIN);
    printf("Launcher benchmark: 200 categories x 50 items, 2,000-file scan folder\n");
    generate(home);

    Session session{dir};
    const bool display = session.start();
    if (!display) {
        printf("no virtual display: whole-process timings not measured\n");
    } else {
        session.env.insert(QStringLiteral("XDG_CONFIG_HOME"), home);
        QProcess nodes;
        nodes.setProcessEnvironment(session.env);
        // The tray program itself lists the nodes of this configuration, so the floor shows the
        // same rows.
        nodes.start(quilltray, {"--print-launcher"});
        nodes.waitForFinished(60000);
        const QString nodesFile = dir + QStringLiteral("/nodes.json");
        bench::writeFile(nodesFile, nodes.readAllStandardOutput());

        QProcess tray;
        tray.setProcessEnvironment(session.env);
        // No event loop runs here to empty a pipe, so output that nobody reads could fill it and
        // stop the tray.
        tray.setStandardOutputFile(QProcess::nullDevice());
        tray.setStandardErrorFile(QProcess::nullDevice());
        tray.start(quilltray, {});
        tray.waitForStarted();
        // The socket appears in the runtime folder, under a name that ends in the user's number,
        // and is taken as the sign that the tray can be asked. The wait gives up after 600 pauses
        // of 50 ms, about 30 seconds.
        const QString socket = dir + QStringLiteral("/quilltray-10101010100125-%1").arg(getuid());
        for (int i = 0; i < 600 && !QFileInfo::exists(socket); ++i)
            QThread::msleep(50);
        QThread::msleep(1500); // start-up over, idle
        // Read before the first show, as the base for the memory ratio further down.
        const long trayAlone = bench::procKiB(tray.processId(), "status", "VmRSS:");

        const QString floorSocket = dir + QStringLiteral("/floor");
        QProcess floor;
        floor.setProcessEnvironment(session.env);
        floor.start(self, {"floor", nodesFile, floorSocket});
        // The floor listens after it has read its nodes, so once its socket exists it is ready to
        // be asked. This wait ends after about ten seconds.
        for (int i = 0; i < 200 && !QFileInfo::exists(floorSocket); ++i)
            QThread::msleep(50);
        QThread::msleep(500);
        const long floorAlone = bench::procKiB(floor.processId(), "status", "VmRSS:");

        std::vector<double> ours, bare;
        // The two programs take turns within a round, so a change in the machine's load falls on
        // both and not on one series.
        for (int i = 0; i < 7; ++i) {
            ours.push_back(session.untilShown(quilltray, {"--launcher"}, QStringLiteral("^quillTray$")));
            // The window's number is needed so that the click is placed relative to the window and
            // not to the screen.
            const QString window = session.visibleWindow(QStringLiteral("^quillTray$"));
            session.run(QStringLiteral("xdotool"),
                        {"mousemove", "--window", window, "325", "355", "click", "1"});
            // The next round must start from a hidden window: with the old one still visible,
            // untilShown would find it at once and report far too short a time.
            session.untilHidden(QStringLiteral("^quillTray$"));
            bare.push_back(
                session.untilShown(self, {"poke", floorSocket, "show"}, QStringLiteral("^floortree$")));
            session.run(self, {"poke", floorSocket, "hide"});
            session.untilHidden(QStringLiteral("^floortree$"));
        }
        // untilShown returns -1 for a window that never came, so a smallest value above 0 means
        // that each round succeeded.
        const bool allShown = *std::min_element(ours.begin(), ours.end()) > 0 &&
                              *std::min_element(bare.begin(), bare.end()) > 0;
        printf("request until the window shows (median of 7): quilltray --launcher %.0f ms, bare QTreeWidget "
               "program %.0f ms, ratio %.2fx (goal 1.2x)%s\n",
               bench::median(ours), bench::median(bare), bench::median(ours) / bench::median(bare),
               allShown ? "" : "  (a window never showed!)");
        // Both programs get time to settle after the last window is hidden, so the figures are for
        // idle processes.
        QThread::msleep(1500);
        const long afterShown = bench::procKiB(tray.processId(), "status", "VmRSS:");
        const long floorShown = bench::procKiB(floor.processId(), "status", "VmRSS:");
        printf("idle memory: tray alone %.1f MiB, after the launcher window was shown %.1f MiB, ratio %.2fx "
               "(goal 1.2x); the bare QTreeWidget program before and after it was shown: %.1f MiB, %.1f MiB, "
               "ratio %.2fx\n",
               trayAlone / 1024.0, afterShown / 1024.0, double(afterShown) / double(trayAlone),
               floorAlone / 1024.0, floorShown / 1024.0, double(floorShown) / double(floorAlone));
        // The floor keeps running without windows and has no request that ends it, so it is
        // killed.
        floor.kill();
        floor.waitForFinished();
        if (!allShown) {
            for (size_t i = 0; i < ours.size(); ++i)
                printf("  run %zu: %.0f ms, bare %.0f ms\n", i, ours[i], bare[i]);
        }
        // The tray is asked to end first and is killed only if it is still there after five
        // seconds.
        tray.terminate();
        if (!tray.waitForFinished(5000))
            tray.kill();
    }

    // In-process timings paint for real on the virtual display.
    QProcess inside;
    // The in-process part runs as a child of its own because it needs a QApplication, while this
    // process has only a QCoreApplication.
    QProcessEnvironment env = session.env;
    if (!display)
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Set again because Session::start does not reach its own setting when there is no display.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir);
    inside.setProcessEnvironment(env);
    inside.start(self, {"inside", home});
    // Allows five minutes. The child's lines are collected and printed together afterwards.
    inside.waitForFinished(300000);
    printf("%s", inside.readAllStandardOutput().constData());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // The arguments are read by hand because the mode decides which kind of application object is
    // made.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const QString mode = args.value(0);
    if (mode == u"floor") {
        QApplication app(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false); // it lives on between shows, as the tray does
        return runFloor(args.value(1), args.value(2));
    }
    if (mode == u"poke") {
        // The poke process is part of the floor's time until shown, so it gets the light
        // application object without the graphical start-up.
        QCoreApplication app(argc, argv);
        return poke(args.value(1), args.value(2).toUtf8());
    }
    if (mode == u"inside") {
        QApplication app(argc, argv);
        return runInside(args.value(1));
    }
    // Any other first word, "run" included, starts the whole comparison; without a DIR the empty
    // string makes runAll use a temporary folder.
    QCoreApplication app(argc, argv);
    return runAll(args.value(1));
}
