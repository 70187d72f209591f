#include "core/app/windowrequest.h"
#include "gui/app/frmmain.h"
#include "gui/app/trayapplication.h"
#include "gui/app/traymenufilter.h"
#include "gui/common/lazymodule.h"
#include "gui/common/waithold.h"
#include "gui/configdlg/frmdlgconfig.h"
#include "gui/editor/frmdlgqtxeditor.h"
#include "gui/editor/scripteditor.h"
#include "platform/fake/fakedesktopsession.h"
#include "platform/fake/fakeglobalhotkey.h"
#include "platform/fake/fakeplatform.h"
#include "support/desktopfixture.h"
#include "support/iconpixels.h"
#include "support/recordingtraywindows.h"
#include "support/testfiles.h"
#include "support/testscripthost.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTime>
#include <QTimer>

#include <tuple>

namespace {

// What the find-as-you-type list beside the tray menu shows: its header,
// then each found entry's caption and category.
QStringList foundEntries(const TfrmMain &frm)
{
    if (!frm.menuFilter->pnlFind || !frm.menuFilter->pnlFind->isVisible())
        return {};
    QStringList out{frm.menuFilter->lblFind->text()};
    for (int i = 0; i < frm.menuFilter->lvFound->count(); ++i) {
        const QListWidgetItem *item = frm.menuFilter->lvFound->item(i);
        out << item->text() + "\t" + item->data(Qt::UserRole).toString();
    }
    return out;
}

// Opens the tray menu as a right click does.
bool openMenu(TfrmMain &frm)
{
    frm.popTray->popup(QPoint(0, 0));
    return QTest::qWaitForWindowExposed(frm.popTray);
}

// The highlighted entry of the list.
QString currentFound(const TfrmMain &frm)
{
    const QListWidgetItem *item = frm.menuFilter->lvFound->currentItem();
    return item ? item->text() : QString();
}

// The tray form on a fake platform, with the scan folder and the rest of the
// user's folders inside the test's folder, and dialogs that record.
struct Tray {
    explicit Tray(const QString &appData)
    {
        platform.userFolders.insert(QStringLiteral("appdata"), appData);
        // The installed applications are the fixture's, whatever this system has.
        platform.dataFolders = fixtureDataFolders();
    }
    FakePlatform platform;
    RecordingDialogs dialogs;
    TrayAssembly assembly{platform, dialogs, {}};
    TfrmMain &frm = assembly.tray();
    // The three a test works with, by name.
    std::tuple<FakePlatform &, RecordingDialogs &, TfrmMain &> parts() { return {platform, dialogs, frm}; }
};

// Session services that record into the platform's calls, given to the tray.
FakeDesktopSession &addSession(Tray &t)
{
    auto session = std::make_unique<FakeDesktopSession>(t.platform.calls);
    FakeDesktopSession &fake = *session;
    t.frm.setDesktopSession(std::move(session));
    return fake;
}

// A hotkey that records into the platform's calls, given to the tray.
FakeGlobalHotkey &addHotkey(Tray &t)
{
    auto hotkey = std::make_unique<FakeGlobalHotkey>(t.platform.calls);
    FakeGlobalHotkey &fake = *hotkey;
    t.frm.setGlobalHotkey(std::move(hotkey));
    return fake;
}

} // namespace

class TestFrmMain : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString cfg() const { return m_dir.filePath("QuillTray.cfg"); }

    static QStringList captions(const QMenu *menu)
    {
        QStringList out;
        for (const QAction *a : menu->actions())
            out << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return out;
    }

private slots:
    void initTestCase();
    void menuFromTheConfiguration();
    void failingStartUpStillGivesAMenu();
    void exitRunsTheShutDownSequence();
    void dividersInARowAreBothDrawn();
    void rebuildLeavesNoOldSubmenus();
    void firstMenuFailureIsReportedOnce();
    void exitWithAConfigurationThatCannotBeSavedEnds();
    void hourlyCheckStartsAfterStartUp();
    void nothingStartsInsideAWait();
    void scriptEndedByAnErrorIsReported();
    void clicksOpenTheirWindows_data();
    void clicksOpenTheirWindows();
    void menuEntriesOpenTheirWindows();
    void laterStartsAskForWindows_data();
    void laterStartsAskForWindows();
    void configurationOpensTheScriptEditor();
    void shutDownLockWhileAListWaits_data();
    void shutDownLockWhileAListWaits();
    void shutDownLockFollowsConfigurationChanges();
    void sessionEndRunsTheSequenceOnce();
    void balloonsAreDesktopNotifications();
    void noTrayHostIsSaid_data();
    void noTrayHostIsSaid();
    void resumeRunsTheHourlyCheck();
    void menuRequestPopsTheTrayMenu();
    void rebuildRequestReadsTheConfiguration();
    void hotkeyGoesToTheShortcutPortal();
    void hotkeyIsGrabbedWithoutAPortal_data();
    void hotkeyIsGrabbedWithoutAPortal();
    void typedLettersFilterTheMenu();
    void escapeClearsTheFilterThenCloses();
    void lettersAlwaysSearchAltChoosesAccelerators();
    void typingInASubmenuSearchesFromTheMenu();
    void categoriesNotOpenedAreFoundFromTheirLines();
    void scannedEntriesGoWhenTheMenuCloses();
    void closedMenusGiveTheirWindowsBack();
    void foundListStaysOnScreen();
    void applicationItemsShowTheirOwnIcon();
    void aFirstStartOffersAMenu_data();
    void aFirstStartOffersAMenu();
};

void TestFrmMain::initTestCase()
{
    // The script editor, linked in here instead of loaded from the module
    // beside the tray program.
    provideModule("editor", &newScriptEditor);
}

void TestFrmMain::menuFromTheConfiguration()
{
    testfiles::write(cfg(),
                     "[Options]\nQTNotifications=0\n[Cats]\nCount=1\n1=Web\n"
                     "[CatWeb]\nCount=2\n1=https://example.org|||||||\n2=mailto:x@example.com|||||||\n");
    Tray t(m_dir.filePath("appdata"));
    auto [platform, dialogs, frm] = t.parts();
    frm.FormCreate(cfg(), {});
    QCOMPARE(captions(frm.popTray).mid(0, 4), (QStringList{"Scanned", "-", "Web", "-"}));
    QMenu *web = frm.popTray->actions()[2]->menu();
    QVERIFY(web->actions().isEmpty()); // filled when it opens
    emit web->aboutToShow();
    QCOMPARE(captions(web), (QStringList{"example", "x@example"}));
    web->actions()[0]->trigger();
    QCOMPARE(platform.calls.last(), QStringLiteral("open\thttps://example.org"));
}

void TestFrmMain::failingStartUpStillGivesAMenu()
{
    testfiles::write(m_dir.filePath("prog.exe"), "MZ");
    testfiles::write(cfg(), ("[QTStartUp]\nCount=1\n1=" + m_dir.filePath("prog.exe") + "|-x|P\n").toUtf8());
    Tray t(m_dir.filePath("appdata"));
    auto [platform, dialogs, frm] = t.parts();
    platform.startError = 13;
    const auto errors = [&dialogs] { return dialogs.shown.filter(QStringLiteral("error: ")); };
    frm.FormCreate(cfg(), {});
    QCOMPARE(errors(), QStringList{"error: Failed to execute " + m_dir.filePath("prog.exe") + " -x : 13"});
    QVERIFY(captions(frm.popTray).contains(QStringLiteral("&Exit")));
}

void TestFrmMain::exitRunsTheShutDownSequence()
{
    testfiles::write(cfg(), "[Options]\nQTNotifications=0\n");
    Tray t(m_dir.filePath("appdata"));
    auto [platform, dialogs, frm] = t.parts();
    frm.FormCreate(cfg(), {});
    QSignalSpy finished(&frm, &TfrmMain::finished);
    frm.popTray->actions().last()->trigger();
    QCOMPARE(finished.size(), 1);
    QVERIFY(testfiles::read(cfg()).contains("LastHour="));
}

void TestFrmMain::dividersInARowAreBothDrawn()
{
    testfiles::write(cfg(), "[Options]\nQTNotifications=0\n[Cats]\nCount=4\n1=A\n2=-\n3=-\n4=B\n");
    Tray t(m_dir.filePath("appdata"));
    auto [platform, dialogs, frm] = t.parts();
    frm.FormCreate(cfg(), {});
    const QList<QAction *> actions = frm.popTray->actions();
    QCOMPARE(captions(frm.popTray).mid(2, 4), (QStringList{"A", "-", "-", "B"}));
    // A collapsed divider gets no room in the menu.
    QVERIFY(!frm.popTray->actionGeometry(actions[3]).isEmpty());
    QVERIFY(!frm.popTray->actionGeometry(actions[4]).isEmpty());
}

void TestFrmMain::rebuildLeavesNoOldSubmenus()
{
    testfiles::write(cfg(), "[Options]\nQTNotifications=0\n[Cats]\nCount=2\n1=A\n2=B\n");
    Tray t(m_dir.filePath("appdata"));
    auto [platform, dialogs, frm] = t.parts();
    frm.FormCreate(cfg(), {});
    const auto submenus = [&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return frm.popTray->findChildren<QMenu *>().size();
    };
    const qsizetype before = submenus();
    QVERIFY(before >= 3); // Scanned, A, B
    QPointer<QMenu> old = frm.popTray->actions()[2]->menu();
    for (int i = 0; i < 3; ++i)
        frm.mnuUpdateClick();
    QCOMPARE(submenus(), before);
    QVERIFY(old.isNull());
}

void TestFrmMain::firstMenuFailureIsReportedOnce()
{
    // A configuration that cannot be read fails start-up and the menu alike.
    QDir().mkpath(m_dir.filePath("unreadable.cfg"));
    Tray t(m_dir.filePath("appdata"));
    auto [platform, dialogs, frm] = t.parts();
    const auto errors = [&dialogs] { return dialogs.shown.filter(QStringLiteral("error: ")); };
    frm.FormCreate(m_dir.filePath("unreadable.cfg"), {});
    QCOMPARE(errors().size(), 1);
    QVERIFY(captions(frm.popTray).contains(QStringLiteral("&Exit")));
}

void TestFrmMain::exitWithAConfigurationThatCannotBeSavedEnds()
{
    // Larger than the file size limit below: every save fails.
    const QString shutDownMark = m_dir.filePath("shutdown-ran");
    testfiles::write(cfg(), ("[Options]\nQTNotifications=0\nEnableShutdown=1\n[QTShutDown]\nCount=1\n1=" +
                             m_dir.filePath("prog.exe") + "|-s|S\n[Big]\nx=" + QString(8192, u'x') + "\n")
                                .toUtf8());
    testfiles::write(m_dir.filePath("prog.exe"), "MZ");
    Tray t(m_dir.filePath("appdata"));
    auto [platform, dialogs, frm] = t.parts();
    const auto errors = [&dialogs] { return dialogs.shown.filter(QStringLiteral("error: ")); };
    frm.FormCreate(cfg(), {});
    QVERIFY(errors().isEmpty());
    QSignalSpy finished(&frm, &TfrmMain::finished);
    frm.lifecycle().LaunchOnSingle = true; // something to save
    {
        testfiles::FileSizeLimit limit(4096);
        frm.mnuExitClick();
    }
    QCOMPARE(finished.size(), 1);
    QCOMPARE(errors().size(), 1);
    QVERIFY2(errors().first().startsWith("error: Cannot save"), qPrintable(errors().first()));
    QCOMPARE(platform.calls.filter(QStringLiteral("run-program")).size(), 1);
    QVERIFY(testfiles::read(cfg()).endsWith(QByteArray(8192, 'x') + "\n")); // the old file, whole
}

void TestFrmMain::hourlyCheckStartsAfterStartUp()
{
    // The hour already run is read before the hourly check may act.
    const int hour = QTime::currentTime().hour();
    testfiles::write(cfg(), QStringLiteral("[Options]\nQTNotifications=0\n[LauncherHourly]\nCount=1\n"
                                           "1=/opt/hourly|x|H\n[LauncherOptions]\nLastHour=%1\n")
                                .arg(hour)
                                .toUtf8());
    Tray t(m_dir.filePath("appdata"));
    auto [platform, dialogs, frm] = t.parts();
    QVERIFY(!frm.tmrHourly->isActive()); // no tick can come inside the start-up list
    frm.FormCreate(cfg(), {});
    QVERIFY(frm.tmrHourly->isActive());
    frm.tmrHourlyTimer();
    if (QTime::currentTime().hour() == hour)
        QVERIFY(platform.calls.filter(QStringLiteral("hourly")).isEmpty());
}

void TestFrmMain::nothingStartsInsideAWait()
{
    testfiles::write(m_dir.filePath("forwarded.qtx"), "@SHELL.RUN(/opt/forwarded, x)\n");
    testfiles::write(cfg(), "[Options]\nQTNotifications=0\n[LauncherHourly]\nCount=1\n1=/opt/hourly|x|H\n"
                            "[LauncherOptions]\nLastHour=-1\n");
    Tray t(m_dir.filePath("appdata"));
    auto [platform, dialogs, frm] = t.parts();
    frm.FormCreate(cfg(), {});
    platform.calls.clear();
    {
        WaitHold hold;
        frm.sysUniqueOtherInstance({m_dir.filePath("forwarded.qtx")});
        frm.tmrHourlyTimer();
        QTest::qWait(150);
        QVERIFY2(platform.calls.isEmpty(), qPrintable(platform.calls.join(u'\n')));
    }
    QTRY_VERIFY(platform.calls.contains(QStringLiteral("run-program\t/opt/forwarded\tx")));
}

void TestFrmMain::scriptEndedByAnErrorIsReported()
{
    testfiles::write(m_dir.filePath("fails.qtx"), "@DEBUG(one)\n@SHELL.RUN(/opt/tool, -x)\n@DEBUG(never)\n");
    testfiles::write(cfg(), "[Options]\nQTNotifications=0\n");
    Tray t(m_dir.filePath("appdata"));
    auto [platform, dialogs, frm] = t.parts();
    platform.startError = 2;
    frm.FormCreate(cfg(), {});
    QStringList failures;
    frm.reportScriptFailure = [&](const QString &message) { failures << message; };
    frm.sysUniqueOtherInstance({m_dir.filePath("fails.qtx")});
    QCOMPARE(failures, QStringList{"fails.qtx stopped at line 1: Failed to execute /opt/tool -x : 2"});
}

void TestFrmMain::clicksOpenTheirWindows_data()
{
    QTest::addColumn<int>("reason");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("left click: the launcher window")
        << int(QSystemTrayIcon::Trigger) << QStringList{"launcher-window"};
    QTest::newRow("a quick second left click is still a left click")
        << int(QSystemTrayIcon::DoubleClick) << QStringList{"launcher-window"};
    QTest::newRow("middle click: the configuration")
        << int(QSystemTrayIcon::MiddleClick) << QStringList{"configuration"};
    QTest::newRow("right click: only the menu, which the icon opens itself")
        << int(QSystemTrayIcon::Context) << QStringList{};
}

void TestFrmMain::clicksOpenTheirWindows()
{
    QFETCH(int, reason);
    QFETCH(QStringList, calls);
    testfiles::write(cfg(), "[Options]\nQTNotifications=0\n");
    Tray t(m_dir.filePath("appdata"));
    auto [platform, dialogs, frm] = t.parts();
    QStringList windowCalls;
    frm.setWindows(std::make_unique<RecordingTrayWindows>(windowCalls));
    frm.FormCreate(cfg(), {});
    QCOMPARE(windowCalls, QStringList{"create-configuration"}); // made hidden at start-up
    windowCalls.clear();
    emit frm.sysTray->activated(QSystemTrayIcon::ActivationReason(reason));
    QCOMPARE(windowCalls, calls);
}

void TestFrmMain::menuEntriesOpenTheirWindows()
{
    testfiles::write(cfg(), "[Options]\nQTNotifications=0\n[QTForms]\nCount=1\n1=Tools\n");
    Tray t(m_dir.filePath("appdata"));
    auto [platform, dialogs, frm] = t.parts();
    QStringList windowCalls;
    frm.setWindows(std::make_unique<RecordingTrayWindows>(windowCalls));
    frm.FormCreate(cfg(), {});
    windowCalls.clear();
    frm.popTray->findChild<QAction *>(QStringLiteral("mnuConfig"))->trigger();
    frm.popTray->findChild<QAction *>(QStringLiteral("mnuAboutQuillTray"))->trigger();
    QMenu *forms = nullptr;
    for (QAction *action : frm.popTray->actions())
        if (action->text() == u"Launcher &Forms")
            forms = action->menu();
    QVERIFY(forms);
    emit forms->aboutToShow();
    QVERIFY(!forms->actions().isEmpty());
    forms->actions().first()->trigger();
    QCOMPARE(windowCalls, (QStringList{"configuration", "about", "menu-form\tTools"}));
}

void TestFrmMain::laterStartsAskForWindows_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("a start without arguments: the launcher window")
        << QStringList{} << QStringList{"launcher-window"};
    QTest::newRow("--launcher") << QStringList{"--launcher"} << QStringList{"launcher-window"};
    QTest::newRow("--open-form") << QStringList{"--open-form", "My Bar"} << QStringList{"form\tMy Bar"};
    QTest::newRow("--configure") << QStringList{"--configure"} << QStringList{"configuration"};
    QTest::newRow("a script") << QStringList{"/no/such/script.qtx"} << QStringList{};
}

void TestFrmMain::laterStartsAskForWindows()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, calls);
    testfiles::write(cfg(), "[Options]\nQTNotifications=0\n");
    Tray t(m_dir.filePath("appdata"));
    auto [platform, dialogs, frm] = t.parts();
    QStringList windowCalls;
    frm.setWindows(std::make_unique<RecordingTrayWindows>(windowCalls));
    frm.FormCreate(cfg(), {});
    windowCalls.clear();
    frm.sysUniqueOtherInstance(arguments);
    QCOMPARE(windowCalls, calls);
}

// The configuration dialog's script button and script rows reach the real
// script editor: an edited script is saved on OK, a new one is placed where
// the user says at once, and Cancel leaves the file alone.
void TestFrmMain::configurationOpensTheScriptEditor()
{
    testfiles::write(cfg(), "[Options]\nQTNotifications=0\n");
    Tray t(m_dir.filePath("appdata"));
    auto [platform, dialogs, frm] = t.parts();
    frm.FormCreate(cfg(), {});
    frm.sysTrayActivated(QSystemTrayIcon::MiddleClick); // makes the dialog
    TfrmDLGConfig *config = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == u"frmDLGConfig")
            config = qobject_cast<TfrmDLGConfig *>(w);
    }
    QVERIFY(config && config->editScript);

    // In the editor once it shows: set the text (unless null), then OK or Cancel.
    const auto whenShown = [](const QString &text, bool ok) {
        auto *poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, [=] {
            auto *editor = qobject_cast<TfrmDLGQTXEditor *>(QApplication::activeModalWidget());
            if (!editor || !editor->isVisible())
                return;
            poll->deleteLater();
            poll->stop();
            if (!text.isNull())
                editor->synEdit->setText(text);
            (ok ? editor->btnOK : editor->btnCancel)->click();
        });
        poll->start(20);
    };
    const QString script = m_dir.filePath("edit.qtx");
    testfiles::write(script, "@DEBUG(old)\n");
    whenShown(QStringLiteral("@DEBUG(new)\n"), true);
    QCOMPARE(config->editScript(config, script, ScriptEdit::SaveOnOk), std::optional<QString>(script));
    QCOMPARE(testfiles::read(script), QByteArray("@DEBUG(new)\n"));

    whenShown(QString(), false);
    QCOMPARE(config->editScript(config, script, ScriptEdit::SaveOnOk), std::nullopt);
    QCOMPARE(testfiles::read(script), QByteArray("@DEBUG(new)\n"));

    const QString chosen = m_dir.filePath("chosen.qtx");
    dialogs.fileAnswers = {{chosen}};
    whenShown(QString(), true);
    QCOMPARE(config->editScript(config, m_dir.filePath("missing.qtx"), ScriptEdit::CreateIfMissing),
             std::optional<QString>(chosen));
    QVERIFY(QFileInfo::exists(chosen));
}

namespace {

// Two categories for the menu's filter.
constexpr char kFindConfig[] = "[Options]\nQTNotifications=0\n[Cats]\nCount=3\n1=Web\n2=-\n3=Tools\n"
                               "[CatWeb]\nCount=3\n1=https://firefox.example.org||Firefox||\n"
                               "2=-\n3=https://mail.example.org/fire||Mail||\n"
                               "[CatTools]\nCount=1\n1=https://xterm.example.org||\xc3\x89"
                               "cran & Terminal||\n";

} // namespace

void TestFrmMain::scannedEntriesGoWhenTheMenuCloses()
{
    // The scan folder is listed each time the menu opens; the tray keeps
    // none of it while it idles, but never lets an entry go under a loop
    // that runs inside an entry's work (a dialog it opened).
    testfiles::write(cfg(), "[Options]\nQTNotifications=0\n");
    QVERIFY(QDir().mkpath(m_dir.filePath("appdata/Quill/QuillTrayAuto")));
    testfiles::write(m_dir.filePath("appdata/Quill/QuillTrayAuto/bonfire.txt"), "x");
    Tray t(m_dir.filePath("appdata"));
    auto [platform, dialogs, frm] = t.parts();
    frm.FormCreate(cfg(), {});
    QMenu *scanned = frm.popTray->actions().first()->menu();
    QVERIFY(frm.menuModel().front().items.empty());
    QVERIFY(captions(scanned).isEmpty());
    const QStringList listed{"bonfire", "-", "Open Scan Dir..."};
    for (int opening = 0; opening < 2; ++opening) {
        QVERIFY(openMenu(frm));
        QCOMPARE(captions(scanned), listed);
        frm.popTray->hide();
        QEventLoop inside;
        QTimer::singleShot(100, &inside, &QEventLoop::quit);
        inside.exec();
        QCOMPARE(captions(scanned), listed);
        QCOMPARE(frm.menuModel().front().items.size(), 3u);
        QTRY_VERIFY(captions(scanned).isEmpty());
        QVERIFY(frm.menuModel().front().items.empty());
    }
    // Chosen after all that, an entry still launches.
    QVERIFY(openMenu(frm));
    scanned->actions().first()->trigger();
    QCOMPARE(platform.calls.last(),
             "shell\topen\t" + m_dir.filePath("appdata/Quill/QuillTrayAuto/bonfire.txt") + "\t");
}

void TestFrmMain::closedMenusGiveTheirWindowsBack()
{
    // A long menu is drawn in an image as large as the screen: a closed
    // menu, and a closed category, keep none; opened again, each is drawn.
    testfiles::write(cfg(), "[Options]\nQTNotifications=0\n[Cats]\nCount=1\n1=Web\n"
                            "[CatWeb]\nCount=1\n1=https://example.org|||||||\n");
    Tray t(m_dir.filePath("appdata"));
    auto [platform, dialogs, frm] = t.parts();
    frm.FormCreate(cfg(), {});
    QMenu *web = frm.popTray->actions()[2]->menu();
    for (int opening = 0; opening < 2; ++opening) {
        QVERIFY(openMenu(frm));
        web->popup(QPoint(50, 0));
        QVERIFY(QTest::qWaitForWindowExposed(web));
        QCOMPARE(captions(web), QStringList{"example"});
        QVERIFY(frm.popTray->backingStore() && web->backingStore());
        web->hide();
        frm.popTray->hide();
        // Not under a loop inside an entry's work (a dialog it opened).
        QEventLoop inside;
        QTimer::singleShot(100, &inside, &QEventLoop::quit);
        inside.exec();
        QVERIFY(frm.popTray->backingStore() && web->backingStore());
        QTRY_VERIFY(!frm.popTray->backingStore() && !web->backingStore());
    }
    // Opened again before the closing was over, it keeps its window.
    QVERIFY(openMenu(frm));
    frm.popTray->hide();
    frm.popTray->popup(QPoint(0, 0));
    QVERIFY(QTest::qWaitForWindowExposed(frm.popTray));
    QTest::qWait(50);
    QVERIFY(frm.popTray->isVisible() && frm.popTray->backingStore());
    frm.popTray->hide();
}

void TestFrmMain::typedLettersFilterTheMenu()
{
    testfiles::write(cfg(), kFindConfig);
    testfiles::write(m_dir.filePath("appdata/Quill/QuillTrayAuto/bonfire.txt"), "x");
    Tray t(m_dir.filePath("appdata"));
    auto [platform, dialogs, frm] = t.parts();
    frm.FormCreate(cfg(), {});
    const QStringList plainMenu = captions(frm.popTray);
    QVERIFY(openMenu(frm));

    // Captions starting with the word first, then menu order: the scanned
    // file comes before the categories, the command matches too.
    QTest::keyClicks(frm.popTray, "fire");
    QCOMPARE(foundEntries(frm), (QStringList{"Find: fire", "Firefox\tWeb", "bonfire\tScanned", "Mail\tWeb"}));
    QCOMPARE(currentFound(frm), QStringLiteral("Firefox"));
    // The menu itself is left as it was; the list lies beside it.
    QCOMPARE(captions(frm.popTray), plainMenu);
    const QRect list = frm.menuFilter->pnlFind->geometry();
    QVERIFY(!list.intersects(frm.popTray->geometry()));
    QCOMPARE(list.top(), frm.popTray->geometry().top());

    // More words narrow it; the arrows move; Enter launches by the tray's rules.
    QTest::keyClicks(frm.popTray, " mail");
    QCOMPARE(foundEntries(frm), (QStringList{"Find: fire mail", "Mail\tWeb"}));
    QTest::keyClick(frm.popTray, Qt::Key_Backspace);
    QTest::keyClick(frm.popTray, Qt::Key_Backspace);
    QTest::keyClick(frm.popTray, Qt::Key_Backspace);
    QTest::keyClick(frm.popTray, Qt::Key_Backspace);
    QCOMPARE(foundEntries(frm).size(), 4);
    QTest::keyClick(frm.popTray, Qt::Key_Down);
    QCOMPARE(currentFound(frm), QStringLiteral("bonfire"));
    QTest::keyClick(frm.popTray, Qt::Key_Return);
    QTRY_VERIFY(!frm.popTray->isVisible());
    QCOMPARE(platform.calls.last(),
             "shell\topen\t" + m_dir.filePath("appdata/Quill/QuillTrayAuto/bonfire.txt") + "\t");

    // Closed, the menu is the plain menu again; accents and "&" are not typed.
    QCOMPARE(captions(frm.popTray), plainMenu);
    QVERIFY(openMenu(frm));
    QTest::keyClicks(frm.popTray, "term ecran"); // "e" would be "&Exit" as the first letter
    QCOMPARE(foundEntries(frm), (QStringList{"Find: term ecran", "\u00c9cran & Terminal\tTools"}));
    QTest::keyClick(frm.popTray, Qt::Key_Enter);
    QCOMPARE(platform.calls.last(), QStringLiteral("open\thttps://xterm.example.org"));
}

void TestFrmMain::escapeClearsTheFilterThenCloses()
{
    testfiles::write(cfg(), kFindConfig);
    Tray t(m_dir.filePath("appdata"));
    auto [platform, dialogs, frm] = t.parts();
    frm.FormCreate(cfg(), {});
    const QStringList plainMenu = captions(frm.popTray);
    QVERIFY(openMenu(frm));
    // Four letters: the scanned file's folder is named with random ones.
    QTest::keyClicks(frm.popTray, "zqxj");
    QCOMPARE(foundEntries(frm), (QStringList{"Find: zqxj (no entry matches)"}));
    QTest::keyClick(frm.popTray, Qt::Key_Return); // nothing to launch
    QTest::keyClick(frm.popTray, Qt::Key_Escape);
    QVERIFY(frm.popTray->isVisible());
    QCOMPARE(captions(frm.popTray), plainMenu);
    QTest::keyClick(frm.popTray, Qt::Key_Escape);
    QTRY_VERIFY(!frm.popTray->isVisible());
    QCOMPARE(platform.calls.filter(QStringLiteral("open")), QStringList{});
}

void TestFrmMain::lettersAlwaysSearchAltChoosesAccelerators()
{
    // Many matches are cut to a page, with a line saying how many more.
    QByteArray config = "[Options]\nQTNotifications=0\n[Cats]\nCount=1\n1=Many\n[CatMany]\nCount=60\n";
    for (int i = 1; i <= 60; ++i)
        config += QByteArray::number(i) + "=https://example.org/" + QByteArray::number(i) + "||Page " +
                  QByteArray::number(i) + "||\n";
    config += "[QTForms]\nCount=1\n1=Coffee Break\n";
    testfiles::write(cfg(), config);
    Tray t(m_dir.filePath("appdata"));
    auto [platform, dialogs, frm] = t.parts();
    QStringList windowCalls;
    frm.setWindows(std::make_unique<RecordingTrayWindows>(windowCalls));
    frm.FormCreate(cfg(), {});
    windowCalls.clear();
    QSignalSpy finished(&frm, &TfrmMain::finished);

    // The "&" letters act with Alt held.
    QVERIFY(openMenu(frm));
    // Alt goes down first, and on its own leaves the menu open.
    QTest::keyPress(frm.popTray, Qt::Key_Alt);
    QVERIFY(frm.popTray->isVisible());
    QTest::keyClick(frm.popTray, Qt::Key_A, Qt::AltModifier); // "&About quillTray"
    QTRY_COMPARE(windowCalls, QStringList{"about"});

    // Without Alt every letter searches, "&" letter or not: "e" is not
    // "&Exit", "c" not "Help &Contents" or "&Configuration".
    QVERIFY(openMenu(frm));
    QTest::keyClicks(frm.popTray, "pa");
    QStringList found = foundEntries(frm);
    QCOMPARE(found.size(), 1 + TrayMenuFilter::kShown);
    QCOMPARE(found[0], QStringLiteral("Find: pa (the first 40 of 60)"));
    QCOMPARE(found[1], QStringLiteral("Page 1\tMany"));
    frm.popTray->hide();

    // The program's own entries and the launcher forms are found by their
    // captions like items.
    QVERIFY(openMenu(frm));
    QTest::keyClicks(frm.popTray, "co");
    QCOMPARE(foundEntries(frm),
             (QStringList{"Find: co", "Coffee Break\tLauncher Forms", "Help Contents\t", "Configuration\t"}));
    QTest::keyClick(frm.popTray, Qt::Key_Down);
    QTest::keyClick(frm.popTray, Qt::Key_Down);
    QTest::keyClick(frm.popTray, Qt::Key_Return);
    QTRY_COMPARE(windowCalls, (QStringList{"about", "configuration"}));
    QVERIFY(!frm.popTray->isVisible());

    QVERIFY(openMenu(frm));
    QTest::keyClicks(frm.popTray, "coffee");
    QTest::keyClick(frm.popTray, Qt::Key_Return);
    QCOMPARE(windowCalls.last(), QStringLiteral("menu-form\tCoffee Break"));
    QCOMPARE(finished.size(), 0);

    // "exit", then Enter, exits.
    QVERIFY(openMenu(frm));
    QTest::keyClicks(frm.popTray, "exit");
    QCOMPARE(foundEntries(frm), (QStringList{"Find: exit", "Exit\t"}));
    QTest::keyClick(frm.popTray, Qt::Key_Return);
    QCOMPARE(finished.size(), 1);
}

void TestFrmMain::typingInASubmenuSearchesFromTheMenu()
{
    testfiles::write(cfg(), kFindConfig);
    Tray t(m_dir.filePath("appdata"));
    auto [platform, dialogs, frm] = t.parts();
    frm.FormCreate(cfg(), {});
    QVERIFY(openMenu(frm));
    // The keyboard's way into "Web": down past Scanned and the divider, right.
    QTest::keyClick(frm.popTray, Qt::Key_Down);
    QTest::keyClick(frm.popTray, Qt::Key_Down);
    QTest::keyClick(frm.popTray, Qt::Key_Right);
    QMenu *web = frm.popTray->actions()[2]->menu();
    QTRY_VERIFY(web->isVisible());
    QTRY_COMPARE(QApplication::activePopupWidget(), web);

    // "m" is no letter of that submenu's entries; "f" is Firefox's first.
    QTest::keyClick(web, Qt::Key_F);
    QVERIFY(!web->isVisible());
    QCOMPARE(QApplication::activePopupWidget(), frm.popTray);
    QCOMPARE(foundEntries(frm).value(0), QStringLiteral("Find: f"));
    // The keys go on to the list now: BackSpace, a new word, Enter.
    QWidget *keys = QApplication::activePopupWidget();
    QTest::keyClick(keys, Qt::Key_Backspace);
    QCOMPARE(foundEntries(frm), QStringList{});
    QTest::keyClicks(keys, "mail");
    QCOMPARE(foundEntries(frm), (QStringList{"Find: mail", "Mail\tWeb"}));
    QTest::keyClick(keys, Qt::Key_Return);
    QTRY_VERIFY(!frm.popTray->isVisible());
    QCOMPARE(platform.calls.last(), QStringLiteral("open\thttps://mail.example.org/fire"));
}

void TestFrmMain::categoriesNotOpenedAreFoundFromTheirLines()
{
    // Files whose folders are full of the letters typed: only captions and
    // file names are searched. A line without a caption of its own is found
    // and shown by the caption its category will show.
    const QString folder = m_dir.filePath("oooo/foo");
    QVERIFY(QDir().mkpath(folder));
    testfiles::write(folder + "/report.txt", "x");
    testfiles::write(folder + "/notes.txt", "x");
    testfiles::write(m_dir.filePath("viewer.desktop"),
                     "[Desktop Entry]\nType=Application\nName=Picture Viewer\nExec=true\n");
    testfiles::write(cfg(), ("[Options]\nQTNotifications=0\n[Cats]\nCount=1\n1=Files\n[CatFiles]\nCount=5\n"
                             "1=" +
                             folder + "/report.txt||||\n2=" + folder + "/notes.txt||Notes||\n3=-\n4=" +
                             m_dir.filePath("viewer.desktop") + "||||\n5=" + folder + "/report.txt\n")
                                .toUtf8());
    Tray t(m_dir.filePath("appdata"));
    auto [platform, dialogs, frm] = t.parts();
    frm.FormCreate(cfg(), {});
    const MenuEntry &files = frm.menuModel()[2];
    QVERIFY(!files.pendingLines.isEmpty());

    QVERIFY(openMenu(frm));
    QTest::keyClicks(frm.popTray, "oo");
    QCOMPARE(foundEntries(frm), QStringList{"Find: oo (no entry matches)"});
    QTest::keyClick(frm.popTray, Qt::Key_Escape);
    QTest::keyClicks(frm.popTray, "rep");
    QCOMPARE(foundEntries(frm), (QStringList{"Find: rep", "report\tFiles", "report\tFiles"}));
    QTest::keyClick(frm.popTray, Qt::Key_Escape);
    // By the file name, shown by the desktop entry's name.
    QTest::keyClicks(frm.popTray, "viewer.desk");
    QCOMPARE(foundEntries(frm), (QStringList{"Find: viewer.desk", "Picture Viewer\tFiles"}));
    const QIcon listed = frm.menuFilter->lvFound->item(0)->icon();
    frm.popTray->hide();
    // Searching made none of the category's entries.
    QVERIFY(files.items.empty());

    // The same picture as the opened category shows.
    QMenu *filesMenu = frm.popTray->actions()[2]->menu();
    emit filesMenu->aboutToShow();
    QCOMPARE(filesMenu->actions()[3]->text(), QStringLiteral("Picture Viewer"));
    QCOMPARE(filesMenu->actions()[3]->icon().pixmap(22).toImage(), listed.pixmap(22).toImage());
}

void TestFrmMain::foundListStaysOnScreen()
{
    // A caption longer than half the screen is cut in the middle; the whole
    // of it is the row's tooltip.
    const QString longCaption = QStringLiteral("Findme ") + QString(300, u'x') + QStringLiteral(" end");
    testfiles::write(cfg(), ("[Options]\nQTNotifications=0\n[Cats]\nCount=1\n1=Tools\n[CatTools]\nCount=2\n"
                             "1=https://example.org/1||" +
                             longCaption + "||\n2=https://example.org/2||Findme short||\n")
                                .toUtf8());
    Tray t(m_dir.filePath("appdata"));
    auto [platform, dialogs, frm] = t.parts();
    frm.FormCreate(cfg(), {});
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QCursor::setPos(area.bottomRight() - QPoint(5, 5));
    frm.popTray->popup(area.bottomRight() - QPoint(5, 5));
    QVERIFY(QTest::qWaitForWindowExposed(frm.popTray));

    QTest::keyClicks(frm.popTray, "findme short");
    const QRect placed = frm.menuFilter->pnlFind->geometry();
    QVERIFY2(area.contains(placed), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                   .arg(placed.x())
                                                   .arg(placed.y())
                                                   .arg(placed.width())
                                                   .arg(placed.height())));
    // The menu at the right edge: the list at its left.
    QCOMPARE(placed.right() + 1, frm.popTray->geometry().left());
    const int narrow = frm.menuFilter->lvFound->width();
    QVERIFY(frm.menuFilter->lvFound->item(0)->toolTip().isEmpty());

    QTest::keyClick(frm.popTray, Qt::Key_Escape);
    QTest::keyClicks(frm.popTray, "findme");
    QVERIFY(area.contains(frm.menuFilter->pnlFind->geometry()));
    QListWidget *list = frm.menuFilter->lvFound;
    QVERIFY(list->width() > narrow);
    QVERIFY(list->width() <= area.width() / 2);
    QCOMPARE(list->item(0)->text(), longCaption);
    QCOMPARE(list->item(0)->toolTip(), longCaption);
    QVERIFY(list->item(1)->toolTip().isEmpty());

    // The menu keeps the pointer; over the list it points at rows, and a
    // click there chooses one.
    const QPoint second = list->visualItemRect(list->item(1)).center();
    QTest::mouseMove(list->viewport(), second);
    QTRY_COMPARE(list->currentRow(), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
    QTRY_VERIFY(!frm.popTray->isVisible());
    QCOMPARE(platform.calls.last(), QStringLiteral("open\thttps://example.org/2"));
}

void TestFrmMain::applicationItemsShowTheirOwnIcon()
{
    // An application whose icon is an absolute path, one whose icon the
    // theme does not know (the image list's picture stays), and a plain item.
    QVERIFY(writeRedPicture(m_dir.filePath("red.png")));
    testfiles::write(
        m_dir.filePath("red.desktop"),
        ("[Desktop Entry]\nType=Application\nName=Red\nExec=red\nIcon=" + m_dir.filePath("red.png") + "\n")
            .toUtf8());
    testfiles::write(
        m_dir.filePath("plain.desktop"),
        "[Desktop Entry]\nType=Application\nName=Plain\nExec=plain\nIcon=no-such-icon-anywhere\n");
    testfiles::write(cfg(), ("[Options]\nQTNotifications=0\n[Cats]\nCount=1\n1=Apps\n[CatApps]\nCount=3\n1=" +
                             m_dir.filePath("red.desktop") + "||Red||\n2=" + m_dir.filePath("plain.desktop") +
                             "||Plain||\n3=https://example.org||Site||\n")
                                .toUtf8());
    Tray t(m_dir.filePath("appdata"));
    auto [platform, dialogs, frm] = t.parts();
    frm.FormCreate(cfg(), {});
    QMenu *apps = frm.popTray->actions()[2]->menu();
    emit apps->aboutToShow();
    QCOMPARE(centreColour(apps->actions()[0]->icon()), QColor(Qt::red));
    const QIcon desktopPicture = frm.ilMenu_22px.icon(17);
    QCOMPARE(centreColour(apps->actions()[1]->icon()), centreColour(desktopPicture));
    QVERIFY(centreColour(apps->actions()[2]->icon()) != QColor(Qt::red));

    // The same in the list of found entries.
    QVERIFY(openMenu(frm));
    QTest::keyClicks(frm.popTray, "desk red"); // "r" first would be "&Rebuild Menu"
    QCOMPARE(foundEntries(frm), (QStringList{"Find: desk red", "Red\tApps"}));
    QCOMPARE(centreColour(frm.menuFilter->lvFound->item(0)->icon()), QColor(Qt::red));
    frm.popTray->hide();
}

void TestFrmMain::aFirstStartOffersAMenu_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("categories"); // of the menu built at start-up
    QTest::newRow("accepted") << int(DialogService::Yes)
                              << QStringList{"Internet",    "Office", "Graphics", "Multimedia",
                                             "Development", "System", "Utilities"};
    QTest::newRow("declined") << int(DialogService::No) << QStringList{};
}

void TestFrmMain::aFirstStartOffersAMenu()
{
    QFETCH(int, answer);
    QFETCH(QStringList, categories);
    const QString file = m_dir.filePath("first/QuillTray.cfg");
    QDir(m_dir.filePath("first")).removeRecursively();
    Tray t(m_dir.filePath("appdata"));
    auto [platform, dialogs, frm] = t.parts();
    addSession(t);
    dialogs.answers << answer;
    frm.FormCreate(file, {});
    QCOMPARE(dialogs.shown.filter("question: ").size(), 1);
    QVERIFY(dialogs.shown.first().contains("installed applications (10, in 7 categories)"));
    QCOMPARE(QFileInfo::exists(file), !categories.isEmpty());
    // Yes says what it made; No says nothing.
    const QStringList told = platform.calls.filter("notify\tquillTray\tMade a menu");
    QCOMPARE(told.size(), categories.isEmpty() ? 0 : 1);
    QStringList shown;
    for (const MenuEntry &entry : frm.menuModel()) {
        if (entry.kind == MenuEntry::Kind::Submenu && entry.image == 0)
            shown << entry.caption;
    }
    QCOMPARE(shown, categories);
    // Declined, what the program writes anyway is the hour of the hourly
    // check and the launcher window's click setting at exit: no menu.
    frm.tmrHourlyTimer();
    frm.mnuExitClick();
    const QByteArray saved = testfiles::read(file);
    QVERIFY2(saved.contains("LastHour=") && saved.contains("LaunchOnSingle=0"), saved.constData());
    QCOMPARE(saved.contains("[Cats]"), !categories.isEmpty());

    // Asked once either way: the next start finds the file.
    Tray again(m_dir.filePath("appdata"));
    again.frm.FormCreate(file, {});
    QVERIFY(again.dialogs.shown.filter("question: ").isEmpty());
}

QTEST_MAIN(TestFrmMain)
#include "tst_frmmain.moc"

void TestFrmMain::shutDownLockWhileAListWaits_data()
{
    QTest::addColumn<QString>("config");
    QTest::addColumn<bool>("held");
    QTest::newRow("a shut-down list") << "\n[QTShutDown]\nCount=1\n1=$T/down.exe|x|D\n" << true;
    QTest::newRow("an empty list") << "\n[QTShutDown]\nCount=0\n" << false;
    QTest::newRow("the list switched off") << "EnableShutdown=0\n[QTShutDown]\nCount=1\n1=$T/down.exe|x|D\n"
                                           << false;
}

void TestFrmMain::shutDownLockWhileAListWaits()
{
    QFETCH(QString, config);
    QFETCH(bool, held);
    testfiles::write(m_dir.filePath("down.exe"), "MZ");
    testfiles::write(cfg(), ("[Options]\nQTNotifications=0\n" + config.replace("$T", m_dir.path())).toUtf8());
    Tray t(m_dir.filePath("appdata"));
    auto [platform, dialogs, frm] = t.parts();
    QStringList windowCalls;
    frm.setWindows(std::make_unique<RecordingTrayWindows>(windowCalls));
    FakeDesktopSession &session = addSession(t);
    frm.FormCreate(cfg(), {});
    QCOMPARE(session.holding, held);
    platform.calls.clear();
    frm.mnuExitClick();
    // Released once the list has run; open forms closed, keeping their places.
    const QStringList expected =
        held ? QStringList{"chdir\t" + m_dir.path() + "/",
                           "run-program\t" + m_dir.filePath("down.exe") + "\tx", "release-shutdown"}
             : QStringList{};
    QCOMPARE(platform.calls, expected);
    QCOMPARE(windowCalls.last(), QStringLiteral("close-forms"));
}

void TestFrmMain::shutDownLockFollowsConfigurationChanges()
{
    const QByteArray withList = "[Options]\nQTNotifications=0\n[QTShutDown]\nCount=1\n1=/opt/down|x|D\n";
    testfiles::write(cfg(), withList);
    Tray t(m_dir.filePath("appdata"));
    FakeDesktopSession &session = addSession(t);
    t.frm.FormCreate(cfg(), {});
    QVERIFY(session.holding);
    // The configuration dialog rebuilds the menu after each change.
    testfiles::write(cfg(), "[Options]\nQTNotifications=0\nEnableShutdown=0\n");
    t.frm.BuildTrayMenu();
    QVERIFY(!session.holding);
    testfiles::write(cfg(), withList);
    t.frm.BuildTrayMenu();
    QVERIFY(session.holding);
}

void TestFrmMain::sessionEndRunsTheSequenceOnce()
{
    // A list that fails would keep Exit in the tray; the session's end goes on.
    testfiles::write(m_dir.filePath("prog.exe"), "MZ");
    testfiles::write(cfg(), ("[Options]\nQTNotifications=0\n[QTShutDown]\nCount=1\n1=" +
                             m_dir.filePath("prog.exe") + "|-s|S\n")
                                .toUtf8());
    Tray t(m_dir.filePath("appdata"));
    auto [platform, dialogs, frm] = t.parts();
    QStringList windowCalls;
    frm.setWindows(std::make_unique<RecordingTrayWindows>(windowCalls));
    FakeDesktopSession &session = addSession(t);
    frm.FormCreate(cfg(), {});
    QVERIFY(session.holding);
    platform.startError = 13;
    frm.lifecycle().LaunchOnSingle = true;
    QSignalSpy finished(&frm, &TfrmMain::finished);
    session.shutdownStarting(); // the login manager announces the shut-down
    frm.sessionEnding();        // then the session's own end, and the signals
    QCOMPARE(finished.size(), 1);
    QCOMPARE(platform.calls.filter(QStringLiteral("run-program")).size(), 1);
    QVERIFY(!session.holding);
    QVERIFY(dialogs.shown.filter(QStringLiteral("error: ")).isEmpty()); // nobody is there to answer
    QVERIFY(windowCalls.contains(QStringLiteral("close-forms")));
    QVERIFY(testfiles::read(cfg()).contains("LaunchOnSingle=1"));
}

void TestFrmMain::balloonsAreDesktopNotifications()
{
    testfiles::write(m_dir.filePath("prog.exe"), "MZ");
    testfiles::write(cfg(), ("[Options]\nEnableAutoForms=0\n[QTStartUp]\nCount=1\n1=" +
                             m_dir.filePath("prog.exe") + "|-x|P\n")
                                .toUtf8());
    Tray t(m_dir.filePath("appdata"));
    addSession(t);
    t.frm.FormCreate(cfg(), {});
    QCOMPARE(t.platform.calls.filter(QStringLiteral("notify")),
             QStringList{"notify\tquillTray\tRun (1) Start-Up Launches!"});
}

void TestFrmMain::noTrayHostIsSaid_data()
{
    QTest::addColumn<bool>("trayHost");
    QTest::newRow("a tray host: nothing said") << true;
    QTest::newRow("no tray host: said once") << false;
}

void TestFrmMain::noTrayHostIsSaid()
{
    QFETCH(bool, trayHost);
    // Said even with notifications off: without it the program is invisible.
    testfiles::write(cfg(), "[Options]\nQTNotifications=0\n");
    Tray t(m_dir.filePath("appdata"));
    addSession(t);
    t.frm.trayHostAvailable = [trayHost] { return trayHost; };
    t.frm.FormCreate(cfg(), {});
    t.frm.checkTrayHost();
    const QStringList said = t.platform.calls.filter(QStringLiteral("notify"));
    QCOMPARE(said.size(), trayHost ? 0 : 1);
    if (!trayHost)
        QVERIFY2(said.first().contains(QStringLiteral("\"quilltray --launcher\"")), qPrintable(said.first()));
}

void TestFrmMain::resumeRunsTheHourlyCheck()
{
    testfiles::write(m_dir.filePath("hourly.exe"), "MZ");
    testfiles::write(cfg(), ("[Options]\nQTNotifications=0\n[LauncherHourly]\nCount=1\n1=" +
                             m_dir.filePath("hourly.exe") + "|x|H\n[LauncherOptions]\nLastHour=-1\n")
                                .toUtf8());
    Tray t(m_dir.filePath("appdata"));
    FakeDesktopSession &session = addSession(t);
    t.frm.FormCreate(cfg(), {});
    QVERIFY(t.platform.calls.filter(QStringLiteral("hourly")).isEmpty());
    session.resumed();
    QCOMPARE(t.platform.calls.filter(QStringLiteral("hourly")),
             QStringList{"run-program\t" + m_dir.filePath("hourly.exe") + "\tx"});
}

void TestFrmMain::menuRequestPopsTheTrayMenu()
{
    testfiles::write(cfg(), "[Options]\nQTNotifications=0\n");
    Tray t(m_dir.filePath("appdata"));
    t.frm.FormCreate(cfg(), {});
    QVERIFY(!t.frm.popTray->isVisible());
    t.frm.sysUniqueOtherInstance(encodeWindowRequest({WindowRequest::Kind::Menu, QString()}));
    QVERIFY(t.frm.popTray->isVisible());
    t.frm.popTray->hide();
}

void TestFrmMain::rebuildRequestReadsTheConfiguration()
{
    testfiles::write(cfg(), "[Options]\nQTNotifications=0\n[Cats]\nCount=1\n1=Before\n");
    Tray t(m_dir.filePath("appdata"));
    t.frm.FormCreate(cfg(), {});
    QCOMPARE(captions(t.frm.popTray).at(2), QStringLiteral("Before"));
    // An import has replaced the configuration.
    testfiles::write(cfg(), "[Options]\nQTNotifications=0\n[Cats]\nCount=1\n1=After\n");
    t.frm.sysUniqueOtherInstance(encodeWindowRequest({WindowRequest::Kind::RebuildMenu, QString()}));
    QCOMPARE(captions(t.frm.popTray).at(2), QStringLiteral("After"));
}

void TestFrmMain::hotkeyGoesToTheShortcutPortal()
{
    testfiles::write(cfg(), "[Options]\nQTNotifications=0\nHotkey=Meta+Space\n");
    Tray t(m_dir.filePath("appdata"));
    QStringList windowCalls;
    t.frm.setWindows(std::make_unique<RecordingTrayWindows>(windowCalls));
    FakeDesktopSession &session = addSession(t);
    session.shortcutPortal = true;
    addHotkey(t);
    t.frm.FormCreate(cfg(), {});
    QCOMPARE(t.platform.calls.filter(QStringLiteral("bind-shortcut")),
             QStringList{"bind-shortcut\tMeta+Space"});
    QCOMPARE(t.platform.calls.filter(QStringLiteral("grab-key")), QStringList{}); // not grabbed as well
    windowCalls.clear();
    session.shortcutActivated();
    QCOMPARE(windowCalls, QStringList{"launcher-window"});
    // Bound again only when the key changes.
    t.frm.BuildTrayMenu();
    testfiles::write(cfg(), "[Options]\nQTNotifications=0\nHotkey=Ctrl+Alt+K\n");
    t.frm.BuildTrayMenu();
    QCOMPARE(t.platform.calls.filter(QStringLiteral("bind-shortcut")),
             (QStringList{"bind-shortcut\tMeta+Space", "bind-shortcut\tCtrl+Alt+K"}));
}

void TestFrmMain::hotkeyIsGrabbedWithoutAPortal_data()
{
    // A refused grab is told where the desktop lets programs grab keys at
    // all; elsewhere the options page says what to do instead.
    QTest::addColumn<bool>("grabs");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QStringList>("told");
    QTest::newRow("grabbed") << true << QString() << QStringList{};
    QTest::newRow("taken by another program")
        << true << "Another program already uses the key."
        << QStringList{"notify\tquillTray\tAnother program already uses the key."};
    QTest::newRow("no grabs on this desktop") << false << QString() << QStringList{};
}

void TestFrmMain::hotkeyIsGrabbedWithoutAPortal()
{
    QFETCH(bool, grabs);
    QFETCH(QString, refusal);
    QFETCH(QStringList, told);
    testfiles::write(cfg(), "[Options]\nQTNotifications=0\nHotkey=Ctrl+Alt+K\n");
    Tray t(m_dir.filePath("appdata"));
    QStringList windowCalls;
    t.frm.setWindows(std::make_unique<RecordingTrayWindows>(windowCalls));
    addSession(t).shortcutPortal = false;
    FakeGlobalHotkey &hotkey = addHotkey(t);
    hotkey.grabs = grabs;
    hotkey.refusal = refusal;
    t.frm.FormCreate(cfg(), {});
    QCOMPARE(t.platform.calls.filter(QStringLiteral("-key")), QStringList{"grab-key\tCtrl+Alt+K"});
    QCOMPARE(t.platform.calls.filter(QStringLiteral("notify")), told);
    windowCalls.clear();
    emit hotkey.activated();
    QCOMPARE(windowCalls, QStringList{"launcher-window"});
    // A new key in the options takes the old one's place.
    testfiles::write(cfg(), "[Options]\nQTNotifications=0\nHotkey=F12\n");
    t.frm.BuildTrayMenu();
    QCOMPARE(t.platform.calls.filter(QStringLiteral("-key")),
             (grabs && refusal.isEmpty() ? QStringList{"grab-key\tCtrl+Alt+K", "release-key", "grab-key\tF12"}
                                         : QStringList{"grab-key\tCtrl+Alt+K", "grab-key\tF12"}));
}
