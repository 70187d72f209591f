/*
 * Drives the launcher window with simulated clicks, keys and focus changes, and checks what it
 * asks of a fake platform rather than letting anything really start. Apart from the last test,
 * which builds a bare row, a test writes a configuration file, constructs a Launcher, shows the
 * window on that file and then acts on its widgets. Results are read from one shared list of
 * recorded calls and from the state of the widgets. The configuration has to be written before the
 * show, because showing builds the tree from it. The data functions hold the cases, with $T
 * standing for the temporary folder until it is expanded.
 */
#include "gui/launchers/dropdownbox.h"
#include "gui/launchers/frmlaunch.h"
#include "gui/launchers/launcherrow.h"
#include "gui/resources/menuimages.h"
#include "platform/fake/fakeplatform.h"
#include "support/iconpixels.h"
#include "support/recordinghost.h"
#include "support/recordingtraywindows.h"
#include "support/testfiles.h"
#include "support/testscripthost.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

// The launcher window on a fake platform: every launch, folder opened and
// window asked for lands in `calls`.
struct Launcher {
    // The body runs after all members, the window included, have been constructed. The folders
    // therefore become known to the platform only after the window exists, but before a test shows
    // it.
    explicit Launcher(const QString &dir)
    {
        platform.userFolders.insert(QStringLiteral("appdata"), dir + "/config");
        platform.userFolders.insert(QStringLiteral("personal"), dir + "/Documents");
        platform.userFolders.insert(QStringLiteral("my pictures"), dir + "/Pictures");
        platform.userFolders.insert(QStringLiteral("my video"), dir + "/Videos");
        platform.userFolders.insert(QStringLiteral("my music"), dir + "/Music");
    }
    FakePlatform platform;
    // Members are initialised in the order of declaration, so platform has to stay first: this
    // reference, host, windows and frm are all bound to it. The window comes last because it takes
    // all the other objects; it is also destroyed first, while they still live.
    QStringList &calls = platform.calls;
    RecordingHost host{platform.calls};
    RecordingDialogs dialogs;
    RecordingTrayWindows windows{platform.calls};
    MenuImageList images;
    TfrmLaunch frm{platform, host, dialogs, windows, images};
};

// Without the recursive flag, findItems looks at top-level nodes only, so an item inside a
// category is not found by its caption. The result is null when nothing matches, and the first
// node when several do.
QTreeWidgetItem *topNode(QTreeWidget *tree, const QString &caption)
{
    const auto found = tree->findItems(caption, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

void clickNode(QTreeWidget *tree, QTreeWidgetItem *node, bool twice = false)
{
    // visualItemRect answers in viewport coordinates, so a node scrolled out of view would give a
    // point outside the viewport. A child needs its category expanded first, as it has no
    // rectangle otherwise.
    tree->scrollToItem(node);
    const QPoint at = tree->visualItemRect(node).center();
    // A double click is a click, then the second press that makes it one.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    if (twice)
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
}

} // namespace

// The temporary folder and the configuration file in it are shared by all test functions, while
// the window is built anew in each. A test must therefore write its own configuration and not
// count on what an earlier one left there.
class TestFrmLaunch : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString cfg() const { return m_dir.filePath("QuillTray.cfg"); }
    // Takes the text by value, so the replacement changes a copy and the caller's string keeps its
    // $T.
    QString expand(QString text) const { return text.replace(QLatin1String("$T"), m_dir.path()); }

    // Replaces the whole file, in UTF-8. A window already open keeps its old tree until it is
    // shown again or its configure row is clicked.
    void configure(const QString &text) { testfiles::write(cfg(), expand(text).toUtf8()); }
    void show(Launcher &l, bool launchOnSingle = false)
    {
        // No icon rectangle is given here, so the point does not decide the place:
        // rebuiltAndPlacedOnEveryShow finds the window in the bottom right corner of the screen
        // after this call.
        l.frm.ShowLauncherWindow({cfg(), launchOnSingle}, QPoint(5, 5));
        QVERIFY(QTest::qWaitForWindowExposed(&l.frm));
    }

private slots:
    void initTestCase();
    void treeClicks_data();
    void treeClicks();
    void aCategoryClickClosesTheOthers();
    void commonFoldersOption_data();
    void commonFoldersOption();
    void commonFolderRows_data();
    void commonFolderRows();
    void configureKeepsTheWindowAndRebuilds();
    void drives();
    void rebuiltAndPlacedOnEveryShow();
    void hoverRaisesTheRow();
    void anotherWindowTakingTheFocusClosesIt();
    void filterBoxFindsAndLaunches_data();
    void filterBoxFindsAndLaunches();
    void applicationItemsShowTheirOwnIcon();
    void aLongCaptionEndsInAnEllipsisAndShowsWhole_data();
    void aLongCaptionEndsInAnEllipsisAndShowsWhole();
};

// Runs once, before the first test. The two files must exist because the launch rules differ for
// missing ones: the cases naming missing.txt and missing.exe rely on those never being written.
void TestFrmLaunch::initTestCase()
{
    testfiles::write(m_dir.filePath("app.exe"), "MZ");
    testfiles::write(m_dir.filePath("go.qtx"), "@DEBUG(x)\n");
}

void TestFrmLaunch::treeClicks_data()
{
    QTest::addColumn<bool>("launchOnSingle");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("expected"); // recorded actions
    QTest::addColumn<bool>("staysOpen");

    // The fields are parted by bars: path, parameters, caption. The expected lists hold one string
    // per recorded action, with tabs between its parts, and the folder of the program is entered
    // before it is run.
    const QString app = "$T/app.exe|-v|App||||||";
    const QStringList runApp{"chdir\t$T/", "run-program\t$T/app.exe\t-v"};
    QTest::newRow("single click, single off: only selects") << false << false << app << QStringList{} << true;
    QTest::newRow("double click, single off") << false << true << app << runApp << false;
    QTest::newRow("single click, single on") << true << false << app << runApp << false;
    QTest::newRow("two fields: single click launches nothing but closes")
        << true << false << "$T/app.exe|-v" << QStringList{} << false;
    QTest::newRow("two fields: double click launches") << false << true << "$T/app.exe|-v" << runApp << false;
    // The same line takes two routes. A single click hands the script to the script runner without
    // the parameter a; a double click, in the next case, gives it to the shell with that
    // parameter.
    QTest::newRow("script, single click: the script runner")
        << true << false << "$T/go.qtx|a|Go" << QStringList{"chdir\t$T/", "run-script\t$T/go.qtx"} << false;
    QTest::newRow("script, double click: the shell")
        << false << true << "$T/go.qtx|a|Go" << QStringList{"chdir\t$T/", "shell\topen\t$T/go.qtx\ta"}
        << false;
    QTest::newRow("bare path to a missing file: the shell")
        << false << true << "$T/missing.txt" << QStringList{"open\t$T/missing.txt"} << false;
    QTest::newRow("missing file with fields: nothing")
        << false << true << "$T/missing.exe|x|M" << QStringList{} << false;
    QTest::newRow("link") << false << true << "https://example.org|||"
                          << QStringList{"open\thttps://example.org"} << false;
}

void TestFrmLaunch::treeClicks()
{
    QFETCH(bool, launchOnSingle);
    QFETCH(bool, doubleClick);
    QFETCH(QString, line);
    QFETCH(QStringList, expected);
    QFETCH(bool, staysOpen);
    configure("[Options]\nCommonFolders=1\n[Cats]\nCount=1\n1=Tools\n[CatTools]\nCount=1\n1=" + line + "\n");
    Launcher l(m_dir.path());
    show(l, launchOnSingle);
    QTreeWidgetItem *tools = topNode(l.frm.tvLauncher, "Tools");
    QVERIFY(tools);
    // The category has to be opened first, or its child would have no place to click.
    clickNode(l.frm.tvLauncher, tools);
    QVERIFY(tools->isExpanded());
    // Drops whatever was recorded so far, so that the comparison below covers the click on the
    // item alone.
    l.calls.clear();
    clickNode(l.frm.tvLauncher, tools->child(0), doubleClick);
    for (QString &e : expected)
        e = expand(e);
    QCOMPARE(l.calls, expected);
    QCOMPARE(l.frm.isVisible(), staysOpen);
    // Holds for the missing files too: they are passed over or handed on without a message.
    QCOMPARE(l.dialogs.shown, QStringList{});
}

void TestFrmLaunch::aCategoryClickClosesTheOthers()
{
    configure("[Cats]\nCount=2\n1=A\n2=B\n[CatA]\nCount=1\n1=/opt/a\n[CatB]\nCount=1\n1=/opt/b\n");
    Launcher l(m_dir.path());
    show(l);
    QTreeWidgetItem *a = topNode(l.frm.tvLauncher, "A");
    QTreeWidgetItem *b = topNode(l.frm.tvLauncher, "B");
    clickNode(l.frm.tvLauncher, a);
    QVERIFY(a->isExpanded());
    clickNode(l.frm.tvLauncher, b);
    QVERIFY(!a->isExpanded());
    QVERIFY(b->isExpanded());
    // The open category shows the open folder while selected.
    QCOMPARE(l.frm.tvLauncher->currentItem(), b);
    // Copies of one QIcon share their cache key, so this compares which list entry the node uses
    // and not its pixels: entry 0 for the open category, entry 1 for the closed one.
    QCOMPARE(b->icon(0).cacheKey(), l.images.icon(0).cacheKey());
    QCOMPARE(a->icon(0).cacheKey(), l.images.icon(1).cacheKey());
    QVERIFY(l.calls.isEmpty());
}

void TestFrmLaunch::commonFoldersOption_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<bool>("panel");
    QTest::addColumn<int>("treeWidth");
    // Hiding the panel gives its room to the tree, 140 pixels: 370 instead of 230. An empty file
    // counts as the option being on.
    QTest::newRow("default") << "" << true << 230;
    QTest::newRow("off") << "[Options]\nCommonFolders=0\n" << false << 370;
}

void TestFrmLaunch::commonFoldersOption()
{
    QFETCH(QString, options);
    configure(options);
    Launcher l(m_dir.path());
    show(l);
    QTEST(l.frm.pnlCommonFolders->isVisible(), "panel");
    QTEST(l.frm.tvLauncher->width(), "treeWidth");
    QCOMPARE(l.frm.tvLauncher->toolTip(),
             QStringLiteral("Click Folder to open, then double click to launch item."));
    // The window is still open here, so this also checks that a second show applies the new click
    // setting to a visible window.
    show(l, true);
    QCOMPARE(l.frm.tvLauncher->toolTip(), QStringLiteral("Click Folder to open, then click to launch item."));
}

void TestFrmLaunch::commonFolderRows_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<bool>("staysOpen");
    // The row tag doubles as the expected caption and accessible name, while the first column is
    // the object name used to find the widget. Folders are opened with a slash at the end, though
    // the platform was given them without one.
    QTest::newRow("Documents") << "rowDocuments"
                               << "$T/Documents/" << false;
    QTest::newRow("Pictures") << "rowPictures"
                              << "$T/Pictures/" << false;
    QTest::newRow("Videos") << "rowVideos"
                            << "$T/Videos/" << false;
    QTest::newRow("Music") << "rowMusic"
                           << "$T/Music/" << false;
    // Named for what it opens on this system; the control keeps its name.
    QTest::newRow("System") << "rowWindows"
                            << "/usr/" << true;
    QTest::newRow("Auto Scan Dir") << "rowAutoScanDir"
                                   << "$T/config/Quill/QuillTrayAuto/" << false;
}

void TestFrmLaunch::commonFolderRows()
{
    QFETCH(QString, row);
    QFETCH(QString, opened);
    QFETCH(bool, staysOpen);
    configure("");
    // Removes the folder an earlier case may have left, so that its existence at the end proves
    // this run created it. That is checked for all rows, not just for the one that opens it.
    QDir(m_dir.filePath("config")).removeRecursively();
    Launcher l(m_dir.path());
    show(l);
    auto *widget = l.frm.findChild<LauncherRow *>(row);
    QVERIFY(widget);
    QCOMPARE(widget->accessibleName(), QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(widget->text->text(), QString::fromLatin1(QTest::currentDataTag()));
    l.calls.clear();
    // The picture and the text are part of the row.
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->text->geometry().center());
    QCOMPARE(l.calls, QStringList{"open\t" + expand(opened)});
    QCOMPARE(l.frm.isVisible(), staysOpen);
    QVERIFY(QDir(m_dir.filePath("config/Quill/QuillTrayAuto")).exists()); // made before it is opened
}

void TestFrmLaunch::configureKeepsTheWindowAndRebuilds()
{
    configure("[Cats]\nCount=1\n1=Old\n");
    Launcher l(m_dir.path());
    show(l);
    configure("[Cats]\nCount=1\n1=New\n"); // as the configuration dialog would save it
    // The host only records the request, so the new category can appear only because the window
    // reads the file again afterwards.
    QTest::mouseClick(l.frm.rowConfigure, Qt::LeftButton);
    QCOMPARE(l.calls, QStringList{"configuration"});
    QVERIFY(l.frm.isVisible());
    QVERIFY(topNode(l.frm.tvLauncher, "New"));
    // The title is a second way to the same dialog. The list is not cleared in between, hence two
    // entries.
    QTest::mouseClick(l.frm.lblTitle, Qt::LeftButton);
    QCOMPARE(l.calls, (QStringList{"configuration", "configuration"}));
}

void TestFrmLaunch::drives()
{
    configure("");
    Launcher l(m_dir.path());
    // Has to be set before the box is used. The second path contains a space, a dash and a space,
    // so it must come back whole and not be cut at something that looks like a separator.
    l.platform.driveList = {{"/", DriveInfo::Kind::Fixed},
                            {"/media/my - stick/", DriveInfo::Kind::Removable}};
    show(l);
    l.frm.cboDrives->showPopup();
    QCOMPARE(l.frm.cboDrives->count(), 2);
    l.frm.cboDrives->hidePopup();
    // Opening and hiding the popup chooses nothing, so the signal is sent by hand. Index 1 is the
    // second drive of the list.
    emit l.frm.cboDrives->activated(1);
    QCOMPARE(l.calls, QStringList{"open\t/media/my - stick/"});
    QVERIFY(l.frm.isVisible());
}

void TestFrmLaunch::rebuiltAndPlacedOnEveryShow()
{
    configure("[Cats]\nCount=1\n1=First\n");
    Launcher l(m_dir.path());
    show(l);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(l.frm.frameGeometry().bottomRight(), area.bottomRight());
    QCOMPARE(l.frm.size(), QSize(394, 376));
    l.frm.btnClose->click();
    QVERIFY(!l.frm.isVisible());
    QCOMPARE(l.frm.tvLauncher->topLevelItemCount(), 0); // a hidden window keeps no tree
    QVERIFY(l.frm.ItemLines.isEmpty());
    // The native window may go only once the event loop has run, so the check is repeated until it
    // holds or times out.
    QTRY_VERIFY(!l.frm.windowHandle()); // nor its native window and paint buffer
    configure("[Cats]\nCount=2\n1=First\n2=Second\n");
    // Moves the hidden window away, so that the corner found below is the work of the new show and
    // not a leftover position.
    l.frm.move(0, 0);
    show(l);
    // Two categories from the file and one further top-level node.
    QCOMPARE(l.frm.tvLauncher->topLevelItemCount(), 3);
    QCOMPARE(l.frm.frameGeometry().bottomRight(), area.bottomRight());
    l.frm.btnClose->click();

    // Opened from a tray icon whose place is known: next to it, never over
    // it, inside the screen; at the top of the screen, below it.
    const QRect bottomIcon(area.right() - 60, area.bottom() - 23, 24, 24);
    l.frm.ShowLauncherWindow({cfg(), false}, bottomIcon.center(), bottomIcon);
    QVERIFY(QTest::qWaitForWindowExposed(&l.frm));
    QCOMPARE(l.frm.frameGeometry().bottomRight(), QPoint(bottomIcon.right(), bottomIcon.top() - 1));
    l.frm.btnClose->click();
    // This icon fills the first 24 pixel rows of the area, so the window has to start at
    // area.top() + 24, with its left edge on the icon's.
    const QRect topIcon(area.left() + 100, area.top(), 24, 24);
    l.frm.ShowLauncherWindow({cfg(), false}, topIcon.center(), topIcon);
    QVERIFY(QTest::qWaitForWindowExposed(&l.frm));
    QCOMPARE(l.frm.frameGeometry().topLeft(), QPoint(topIcon.left(), topIcon.bottom() + 1));
    QVERIFY(area.contains(l.frm.frameGeometry()));
}

void TestFrmLaunch::hoverRaisesTheRow()
{
    configure("");
    Launcher l(m_dir.path());
    show(l);
    LauncherRow *row = l.frm.folderRows.front();
    // The events are sent straight to the row, so the test does not depend on where the real
    // pointer is.
    QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), QPointF(3, 3));
    QApplication::sendEvent(row, &enter);
    QCOMPARE(row->frameShadow(), QFrame::Raised);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(row, &leave);
    QCOMPARE(row->frameShape(), QFrame::NoFrame);
}

void TestFrmLaunch::anotherWindowTakingTheFocusClosesIt()
{
    configure("");
    Launcher l(m_dir.path());
    show(l);
    l.frm.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&l.frm));
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    // Losing the focus may be handled a little after the other window became active, so the check
    // waits.
    QTRY_VERIFY(!l.frm.isVisible());
}

void TestFrmLaunch::filterBoxFindsAndLaunches_data()
{
    // Commands are searched too, and they lie in a folder of random letters:
    // words of two or three letters could match it by chance.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("downs");            // Down presses in the filter box
    QTest::addColumn<QStringList>("tree");     // "Category: item, item", every category open
    QTest::addColumn<QStringList>("expected"); // recorded on Enter

    QTest::newRow("the first match is launched")
        << "example" << 0 << QStringList{"Web: Example One, Example Two"}
        << QStringList{"open\thttps://one.example.org"};
    // The first match is already current after typing, so one Down reaches the second.
    QTest::newRow("the arrows move through the tree")
        << "example" << 1 << QStringList{"Web: Example One, Example Two"}
        << QStringList{"open\thttps://two.example.org"};
    QTest::newRow("Enter keeps the double-click rules: a script goes to the shell")
        << "gopher" << 0 << QStringList{"Tools: Gopher"}
        << QStringList{"chdir\t$T/", "shell\topen\t$T/go.qtx\ta"};
    // Each word may match in a different place and in any case: APP is in the caption, while Ëxe
    // without its accent is found in app.exe.
    QTest::newRow("words across caption and command, accents ignored")
        << "APP Ëxe" << 0 << QStringList{"Tools: App"}
        << QStringList{"chdir\t$T/", "run-program\t$T/app.exe\t-v"};
    QTest::newRow("nothing matches: nothing shown, nothing launched")
        << "zzqx" << 0 << QStringList{} << QStringList{};
}

void TestFrmLaunch::filterBoxFindsAndLaunches()
{
    QFETCH(QString, typed);
    QFETCH(int, downs);
    QFETCH(QStringList, tree);
    QFETCH(QStringList, expected);
    configure(
        "[Cats]\nCount=2\n1=Tools\n2=Web\n[CatTools]\nCount=2\n1=$T/app.exe|-v|App\n2=$T/go.qtx|a|Gopher\n"
        "[CatWeb]\nCount=2\n1=https://one.example.org||Example One||\n"
        "2=https://two.example.org||Example Two||\n");
    Launcher l(m_dir.path());
    show(l, true); // a single click would run the script; Enter is a double click
    // The filter box has the focus as soon as the window is shown, so typing needs no click first.
    QCOMPARE(l.frm.focusWidget(), l.frm.txtFilter);

    QTest::keyClicks(l.frm.txtFilter, typed);
    QStringList shown;
    for (int i = 0; i < l.frm.tvLauncher->topLevelItemCount(); ++i) {
        QTreeWidgetItem *category = l.frm.tvLauncher->topLevelItem(i);
        QVERIFY(category->isExpanded());
        QStringList items;
        for (int c = 0; c < category->childCount(); ++c)
            items << category->child(c)->text(0);
        shown << category->text(0) + ": " + items.join(", ");
    }
    QCOMPARE(shown, tree);
    for (int i = 0; i < downs; ++i)
        QTest::keyClick(l.frm.txtFilter, Qt::Key_Down);
    // The arrows move the current node in the tree, yet the box keeps the focus and typing can go
    // on.
    QCOMPARE(l.frm.focusWidget(), l.frm.txtFilter);
    l.calls.clear();
    QTest::keyClick(l.frm.txtFilter, Qt::Key_Return);
    for (QString &e : expected)
        e = expand(e);
    QCOMPARE(l.calls, expected);
    // A launch closes the window; Enter without a match leaves it open.
    QCOMPARE(l.frm.isVisible(), expected.isEmpty());
    // A closed window has dropped its tree, so only the case without matches can go on to check
    // the emptied box.
    if (!l.frm.isVisible())
        return;

    // Emptied, the box gives the whole tree back, closed.
    l.frm.txtFilter->clear();
    QCOMPARE(l.frm.tvLauncher->topLevelItemCount(), 3);
    QVERIFY(!l.frm.tvLauncher->topLevelItem(1)->isExpanded());
}

void TestFrmLaunch::applicationItemsShowTheirOwnIcon()
{
    // The picture and the desktop file naming it must be on disk before the show that builds the
    // items.
    QVERIFY(writeRedPicture(m_dir.filePath("red.png")));
    testfiles::write(
        m_dir.filePath("red.desktop"),
        expand("[Desktop Entry]\nType=Application\nName=Red\nExec=red\nIcon=$T/red.png\n").toUtf8());
    configure("[Cats]\nCount=1\n1=Apps\n[CatApps]\nCount=2\n1=$T/red.desktop||Red||\n2=$T/app.exe|-v|App\n");
    Launcher l(m_dir.path());
    show(l);
    QTreeWidgetItem *apps = topNode(l.frm.tvLauncher, "Apps");
    clickNode(l.frm.tvLauncher, apps);
    QCOMPARE(centreColour(apps->child(0)->icon(0)), QColor(Qt::red));
    QVERIFY(centreColour(apps->child(1)->icon(0)) != QColor(Qt::red));
    // Selected and left again, it keeps its own icon.
    l.frm.tvLauncher->setCurrentItem(apps->child(0));
    l.frm.tvLauncher->setCurrentItem(apps->child(1));
    QCOMPARE(centreColour(apps->child(0)->icon(0)), QColor(Qt::red));
}

// Needs only the class declaration, so the definitions that follow may come after it. The moc
// include has to stay at the end because the Q_OBJECT class is declared in a source file and not
// in a header.
QTEST_MAIN(TestFrmLaunch)
void TestFrmLaunch::aLongCaptionEndsInAnEllipsisAndShowsWhole_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("cut");
    QTest::newRow("fits") << QStringLiteral("Documents") << false;
    QTest::newRow("a translation longer than the row")
        << QStringLiteral("Éléments du dossier de dépôt automatique") << true;
}

void TestFrmLaunch::aLongCaptionEndsInAnEllipsisAndShowsWhole()
{
    QFETCH(QString, caption);
    QFETCH(bool, cut);
    QWidget window;
    // Neither the row nor its parent is ever shown, so the caption must already be shortened by
    // the constructor.
    LauncherRow row(QStringLiteral("row"), QIcon(), caption, &window);
    const QLabel *text = row.text;
    // What the label shows fits inside its frame, after the indent.
    QVERIFY2(text->fontMetrics().horizontalAdvance(text->text()) <=
                 text->contentsRect().width() - text->indent(),
             qPrintable(text->text()));
    QCOMPARE(text->text() == caption, !cut);
    QCOMPARE(text->text().endsWith(QChar(0x2026)), cut);
    // The tooltip is there only when something was cut off, while the accessible name carries the
    // whole caption in both cases.
    QCOMPARE(row.toolTip(), cut ? caption : QString());
    QCOMPARE(row.accessibleName(), caption);
}

#include "tst_frmlaunch.moc"
