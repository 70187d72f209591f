// Every window worked with the keyboard alone: Tab reaches each control
// once, in the order the eye reads them, each shows when it has the focus,
// and Escape closes the window.

#include "gui/common/focusmarks.h"
#include "gui/configdlg/frmdlgadddir.h"
#include "gui/configdlg/frmdlgconfig.h"
#include "gui/configdlg/frmdlgentry.h"
#include "gui/dialogs/applicationsdialog.h"
#include "gui/dialogs/frmask.h"
#include "gui/dialogs/frmdlgabout.h"
#include "gui/dialogs/frmdlgwarning.h"
#include "gui/editor/frmdlgctdviewer.h"
#include "gui/editor/frmdlghtmlviewer.h"
#include "gui/editor/frmdlgqtxeditor.h"
#include "gui/launchers/frmlaunch.h"
#include "gui/launchers/launcherforms.h"
#include "gui/launchers/launcherrow.h"
#include "gui/resources/menuimages.h"
#include "gui/script/frmlaunchfile.h"
#include "platform/fake/fakeplatform.h"
#include "support/keyboardwalk.h"
#include "support/recordinghost.h"
#include "support/recordingtraywindows.h"
#include "support/testfiles.h"
#include "support/testscripthost.h"

#include <Qsci/qsciscintilla.h>

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <functional>
#include <memory>

namespace {

// What every window of the table needs around it.
struct Surroundings {
    // Writes the configuration file anew for each test row, so nothing an earlier window saved
    // there carries over. "Games" is listed without a section of its own, which gives a category
    // without entries beside "Tools" with one.
    explicit Surroundings(const QString &dir) : configFile(dir + QStringLiteral("/QuillTray.cfg"))
    {
        platform.userFolders.insert(QStringLiteral("appdata"), dir + QStringLiteral("/config"));
        testfiles::write(configFile,
                         "[Cats]\nCount=2\n1=Tools\n2=Games\n[CatTools]\nCount=1\n1=/bin/sh||Shell|||||||\n"
                         "[QTForms]\nCount=1\n1=Main\n[About]\nUpdateURL=\n"
                         "[Form_Main]\nTop=40\nLeft=40\nButtonCount=3\nButton0_Command=/bin/sh\n"
                         "Button0_Caption=Shell\nButton1_Command=/bin/ls\nButton1_Caption=List\n"
                         "Button2_Command=/bin/true\nButton2_Caption=True\n");
    }
    // Has to be declared before the host and the tray windows: members are initialised in this
    // order, and both are given the platform's call list. All three therefore record into one
    // list, in the order things happen.
    FakePlatform platform;
    RecordingHost host{platform.calls};
    RecordingDialogs dialogs;
    RecordingTrayWindows windows{platform.calls};
    MenuImageList images;
    QString configFile;
};

// A window of the table, opened and shown; `owner` keeps it alive.
struct Opened {
    // A shared pointer to void still destroys the object by its real type, so one struct can hold
    // windows of unrelated classes.
    std::shared_ptr<void> owner;
    QWidget *window = nullptr;
    QList<QWidget *> keepTab; // controls left with Ctrl+Tab: Tab is theirs
};
using Open = std::function<Opened(Surroundings &)>;

// Fits windows that a plain show() opens. The list of controls that keep Tab starts empty, and a
// row adds to it afterwards if it needs to.
template <typename Window> Opened opened(std::shared_ptr<Window> window)
{
    window->show();
    return {window, window.get(), {}};
}

// The configuration dialog opened at the page its selector names `caption`
// (on the launcher-forms page, at its tab `tab`).
Opened configurationPage(Surroundings &s, const QString &caption, int tab = 0)
{
    auto frm = std::make_shared<TfrmDLGConfig>(s.platform, s.dialogs, s.images, s.configFile);
    // Replaced before FormCreate, so a pause the model asks for costs the test no time.
    frm->model().pause = [](int) {};
    frm->FormCreate();
    // The iterator visits nested items as well as top-level ones and yields null after the last,
    // which ends the loop.
    for (QTreeWidgetItemIterator it(frm->tvSelector); *it; ++it) {
        if ((*it)->text(0) == caption) {
            frm->tvSelector->setCurrentItem(*it);
            // Making an item current does not emit itemClicked, so the signal is sent by hand to
            // run what a mouse click would run as well.
            emit frm->tvSelector->itemClicked(*it, 0);
            frm->pcForms->setCurrentIndex(tab);
            return opened(frm);
        }
    }
    // Aborts the whole run, so a caption that no longer matches cannot end in a test of the wrong
    // page. It also means that no return value is needed here.
    qFatal("no configuration page \"%s\"", qPrintable(caption));
}

// A launcher form of three buttons, opened as the tray's submenu opens one.
struct OpenForm {
    // The forms are built from the services, so the services must stay the first member.
    explicit OpenForm(Surroundings &s)
        : services{s.platform, s.host, s.dialogs, s.windows, s.images, s.configFile}
    {}
    LauncherFormServices services;
    LauncherForms forms{services};
};

} // namespace

// Lets the function type travel through the test table as a column. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Open)

class TestKeyboard : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase() { useFocusMarks(); } // as the program does
    void tabAndEscape_data();
    void tabAndEscape();
    void launcherEscapeEmptiesTheFindBoxFirst();
    void launcherRowsWorkWithTheKeyboard();
    void configurationPagesFollowTheArrows();
    void editorEscapeAsksLikeCancel();
    void editorFileMenuEndsWithExit();
};

void TestKeyboard::tabAndEscape_data()
{
    // A row stores a function and not a window, because the whole table is built before the first
    // row runs. Each window is thus created only when its own row is tested.
    QTest::addColumn<Open>("open");
    // Every row below passes true; false would leave out the focus mark check for that window and
    // keep the rest of the test.
    QTest::addColumn<bool>("everyControlShowsFocus");

    QTest::newRow("launcher window") << Open([](Surroundings &s) {
        auto frm = std::make_shared<TfrmLaunch>(s.platform, s.host, s.dialogs, s.windows, s.images);
        // This call shows the window itself at the given point, so the row fills the struct
        // directly instead of going through opened().
        frm->ShowLauncherWindow({s.configFile, false}, QPoint(5, 5));
        return Opened{frm, frm.get(), {}};
    }) << true;
    // Every page of the configuration dialog ("Auto Run/Open" shows the
    // start-up page).
    for (const char *page : {"Launcher Categories (Menu and Launcher)", "Edit Category Content",
                             "Launcher Forms", "Auto Run on Start-Up", "Auto Run on Shut-Down",
                             "Auto Open Launcher Forms", "Auto Run Hourly", "Options"}) {
        // Captured by value below, since the function runs long after this loop has ended.
        const QString caption = QString::fromLatin1(page);
        QTest::addRow("configuration dialog, %s", page)
            << Open([caption](Surroundings &s) { return configurationPage(s, caption); }) << true;
    }
    // Tab 0 is already covered by the "Launcher Forms" row above, through the default argument.
    for (const int tab : {1, 2}) {
        QTest::addRow("configuration dialog, Launcher Forms, tab %d", tab) << Open([tab](Surroundings &s) {
            return configurationPage(s, QStringLiteral("Launcher Forms"), tab);
        }) << true;
    }
    QTest::newRow("script editor") << Open([](Surroundings &s) {
        Opened editor = opened(std::make_shared<TfrmDLGQTXEditor>(s.dialogs, s.windows, QString()));
        // Tab belongs to the text here, so the walk has to leave this control with Ctrl+Tab. The
        // cast holds because the line above created the window with this type.
        editor.keepTab << static_cast<TfrmDLGQTXEditor *>(editor.window)->synEdit;
        return editor;
    }) << true;
    QTest::newRow("about box") << Open([](Surroundings &s) {
        return opened(std::make_shared<TfrmDLGAbout>(s.platform, s.dialogs, s.configFile));
    }) << true;
    QTest::newRow("question") << Open([](Surroundings &) {
        auto frm = std::make_shared<TfrmAsk>();
        frm->Memo1->setPlainText(QStringLiteral("Make a first menu?"));
        return opened(frm);
    }) << true;
    QTest::newRow("warning") << Open([](Surroundings &) {
        return opened(std::make_shared<TfrmDLGWarning>());
    }) << true;
    QTest::newRow("entry editor") << Open([](Surroundings &s) {
        return opened(std::make_shared<TfrmDLGEntry>(s.platform, s.dialogs, EditScript(), nullptr));
    }) << true;
    QTest::newRow("add directory") << Open([](Surroundings &s) {
        return opened(std::make_shared<TfrmDLGAddDir>(s.dialogs, nullptr));
    }) << true;
    QTest::newRow("document viewer") << Open([](Surroundings &) {
        return opened(std::make_shared<TfrmDLGCTDViewer>());
    }) << true;
    QTest::newRow("launcher form") << Open([](Surroundings &s) {
        auto form = std::make_shared<OpenForm>(s);
        // The form is opened and kept by the launcher forms object, so that object is the owner in
        // this row and the window is only pointed to.
        form->forms.mnuFormItemClick(QStringLiteral("Main"));
        const QList<TfrmCustLauncher *> open = form->forms.openForms();
        // value(0) gives null if no form was opened, which the test reports as a failure instead
        // of reading past an empty list.
        return Opened{form, open.value(0), {}};
    }) << true;
    QTest::newRow("script log window")
        << Open([](Surroundings &s) { return opened(std::make_shared<TfrmLaunchFile>(s.dialogs)); }) << true;
    QTest::newRow("applications chooser") << Open([](Surroundings &s) {
        std::vector<InstalledApplication> apps{
            {QStringLiteral("Calculator"), QStringLiteral("/usr/share/applications/calc.desktop"), {}, {}},
            {QStringLiteral("Editor"), QStringLiteral("/usr/share/applications/editor.desktop"), {}, {}}};
        return opened(std::make_shared<ApplicationsDialog>(std::move(apps), false, s.images));
    }) << true;
    QTest::newRow("help viewer") << Open([](Surroundings &s) {
        return opened(std::make_shared<TfrmDLGHTMLViewer>(s.platform));
    }) << true;
}

void TestKeyboard::tabAndEscape()
{
    QFETCH(Open, open);
    QFETCH(bool, everyControlShowsFocus);
    // Declared before the opened window and so destroyed after it, as the windows are handed
    // references to its members.
    Surroundings surroundings(m_dir.path());
    const Opened shown = open(surroundings);
    QWidget *window = shown.window;
    QVERIFY(window);
    const QPointer<QWidget> alive = window; // a launcher form frees itself as it closes
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));

    // Comparing descriptions instead of pointers makes a failure print which controls are
    // concerned.
    QCOMPARE(keyboardwalk::describe(keyboardwalk::unreachable(window)), QStringList());
    const QList<QWidget *> expected = keyboardwalk::inScreenOrder(window);
    // Guards the first() calls below, which need at least one control.
    QVERIFY(!expected.isEmpty());
    const QList<QWidget *> visited = keyboardwalk::tabWalk(window, expected.first(), shown.keepTab);
    // Equal lists prove three things at once: no control is left out, none is visited twice, and
    // the order is that of the screen.
    QCOMPARE(keyboardwalk::describe(visited), keyboardwalk::describe(expected));

    if (everyControlShowsFocus) {
        // Gathers all unmarked controls before failing, so one run names every one of them.
        QStringList unmarked;
        for (QWidget *control : expected) {
            if (!keyboardwalk::showsFocus(control))
                unmarked << keyboardwalk::describe(control);
        }
        QVERIFY2(unmarked.isEmpty(), qPrintable(QStringLiteral("no focus mark: ") + unmarked.join(u", ")));
    }

    expected.first()->setFocus(Qt::TabFocusReason);
    // The key goes to whatever holds the focus now, as a control may pass its focus on to another
    // widget.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // A window that deleted itself has set the guarded pointer to null, so that is tested first; a
    // window that is merely hidden counts as closed too. The retry allows for a close or deletion
    // that takes another turn of the event loop.
    QTRY_VERIFY(!alive || !alive->isVisible());
}

void TestKeyboard::launcherEscapeEmptiesTheFindBoxFirst()
{
    Surroundings s(m_dir.path());
    TfrmLaunch frm(s.platform, s.host, s.dialogs, s.windows, s.images);
    frm.ShowLauncherWindow({s.configFile, false}, QPoint(5, 5));
    QVERIFY(QTest::qWaitForWindowActive(&frm));
    QTest::keyClicks(frm.txtFilter, QStringLiteral("sh"));
    // The same key has two meanings by state: with "sh" in the box it only clears the text, and
    // with the box empty it closes the window.
    QTest::keyClick(frm.txtFilter, Qt::Key_Escape);
    QVERIFY(frm.isVisible());
    QCOMPARE(frm.txtFilter->text(), QString());
    QTest::keyClick(frm.txtFilter, Qt::Key_Escape);
    QVERIFY(!frm.isVisible());
}

void TestKeyboard::launcherRowsWorkWithTheKeyboard()
{
    Surroundings s(m_dir.path());
    TfrmLaunch frm(s.platform, s.host, s.dialogs, s.windows, s.images);
    frm.ShowLauncherWindow({s.configFile, false}, QPoint(5, 5));
    QVERIFY(QTest::qWaitForWindowActive(&frm));
    // Each row of the right-hand panel is a stop of Tab.
    const QList<QWidget *> stops = keyboardwalk::tabStops(&frm);
    for (QWidget *row : frm.folderRows)
        QVERIFY2(stops.contains(row), qPrintable(row->objectName()));
    QVERIFY(stops.contains(frm.rowConfigure));
    // Drops what opening the window recorded, so the comparison below counts the two key presses
    // alone.
    s.platform.calls.clear();
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        // Focus is set again for each key, since the first activation may have moved it. Space and
        // Return must each open the configuration exactly once.
        frm.rowConfigure->setFocus(Qt::TabFocusReason);
        QTest::keyClick(frm.rowConfigure, key);
    }
    QCOMPARE(s.platform.calls, (QStringList{"configuration", "configuration"}));
}

void TestKeyboard::configurationPagesFollowTheArrows()
{
    Surroundings s(m_dir.path());
    TfrmDLGConfig frm(s.platform, s.dialogs, s.images, s.configFile);
    frm.model().pause = [](int) {};
    frm.FormCreate();
    frm.show();
    QVERIFY(QTest::qWaitForWindowActive(&frm));
    frm.tvSelector->setFocus(Qt::TabFocusReason);
    const QStringList pages{"pgCategories", "pgCategory", "pgLauncherForms", "pgAutoRunStartup"};
    // Starts at 1 because the first page is the starting point: three presses of Down are checked
    // against the last three names.
    for (qsizetype step = 1; step < pages.size(); ++step) {
        QTest::keyClick(frm.tvSelector, Qt::Key_Down);
        QCOMPARE(frm.nbConfig->currentWidget()->objectName(), pages[step]);
    }
}

void TestKeyboard::editorEscapeAsksLikeCancel()
{
    Surroundings s(m_dir.path());
    TfrmDLGQTXEditor frm(s.dialogs, s.windows, QString());
    frm.show();
    QVERIFY(QTest::qWaitForWindowActive(&frm));
    frm.synEdit->setFocus();
    QTest::keyClicks(frm.synEdit, QStringLiteral("@DEBUG(x)"));
    // Cancelled: the editor stays with its text.
    QTest::keyClick(frm.synEdit, Qt::Key_Escape);
    // No answer was queued for the save question, and the recording dialogs then act as if it had
    // been cancelled.
    QVERIFY(frm.isVisible());
    QCOMPARE(s.dialogs.shown.size(), 1);
    QVERIFY(s.dialogs.shown.first().startsWith(u"save changes: "));
    QCOMPARE(frm.synEdit->text(), QStringLiteral("@DEBUG(x)"));
    // Not saved: the editor closes as Cancel does.
    s.dialogs.answers << DialogService::No;
    QTest::keyClick(frm.synEdit, Qt::Key_Escape);
    QVERIFY(!frm.isVisible());
    QCOMPARE(frm.result(), int(QDialog::Rejected));
}

void TestKeyboard::editorFileMenuEndsWithExit()
{
    Surroundings s(m_dir.path());
    TfrmDLGQTXEditor frm(s.dialogs, s.windows, QString());
    QMenu *file = frm.mnuMain->actions().first()->menu();
    QStringList entries;
    // Separators are skipped, so grouping may change freely, while captions, their mnemonics and
    // their order are fixed by the comparison.
    for (const QAction *action : file->actions()) {
        if (!action->isSeparator())
            entries << action->text();
    }
    QCOMPARE(entries, (QStringList{"&New", "&Open", "&Save", "Save &As...", "&Exit"}));
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
