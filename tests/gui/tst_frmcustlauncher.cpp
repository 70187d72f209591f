/*
 * Writes launcher form definitions to a configuration file, opens the forms from it and checks the
 * windows, the launches and the places saved back. The fake platform, the host and the recorder of
 * tray windows share one list of calls, so the order of actions across them can be compared;
 * messages go to a separate list. A definition has to be written before the form that reads it is
 * opened. Closed windows are freed by deferred deletion, which the tests carry out themselves
 * where they need the window gone. The last test uses the tray's real assembly instead of the
 * local fixture.
 */
#include "core/config/inistore.h"
#include "gui/app/frmmain.h"
#include "gui/app/trayapplication.h"
#include "gui/launchers/launcherforms.h"
#include "gui/resources/menuimages.h"
#include "platform/fake/fakeplatform.h"
#include "support/recordinghost.h"
#include "support/recordingtraywindows.h"
#include "support/testfiles.h"
#include "support/testscripthost.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// Launcher forms on a fake platform: launches and forms asked for by a
// button land in `calls`.
struct Forms {
    // Members are initialised in the order they are declared, and most later ones hold references
    // to earlier ones: calls, host and windows refer to the platform's list, services gathers
    // them, and forms is built on services. Keep that order when adding or moving a member, or a
    // reference is taken from an object that does not exist yet.
    explicit Forms(const QString &file) : configFile(file) {}
    QString configFile;
    FakePlatform platform;
    // An alias of the platform's own list, not a copy: clearing it clears what the platform has
    // recorded.
    QStringList &calls = platform.calls;
    RecordingHost host{platform.calls};
    RecordingDialogs dialogs;
    RecordingTrayWindows windows{platform.calls};
    MenuImageList images;
    LauncherFormServices services{platform, host, dialogs, windows, images, configFile};
    LauncherForms forms{services};

    // Gives null both when no form is open and when there are several, so a result that is used
    // without a check relies on exactly one being open.
    TfrmCustLauncher *only()
    {
        const auto open = forms.openForms();
        return open.size() == 1 ? open.first() : nullptr;
    }
};

QStringList buttonCaptions(const TfrmCustLauncher *form)
{
    QStringList captions;
    // Only direct children are taken, so buttons nested deeper in the panel would not be counted.
    // The order is that in which they were added to the panel.
    for (const QToolButton *b : form->pnlButtons->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
        captions << b->text();
    return captions;
}

} // namespace

class TestFrmCustLauncher : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // The path is the same for the whole class, so a test has to write its own definition with
    // configure() before it reads anything.
    QString cfg() const { return m_dir.filePath("QuillTray.cfg"); }
    // Takes its text by value because replace() changes it in place. "$T/app.exe" becomes the path
    // of app.exe in the temporary directory; a colour such as "$0000FF00" has no "$T" and stays as
    // it is.
    QString expand(QString text) const { return text.replace(QLatin1String("$T"), m_dir.path()); }
    void configure(const QString &text) { testfiles::write(cfg(), expand(text).toUtf8()); }
    // Opens the file anew on each call, so it sees what was written to disk and not what a form
    // holds in memory. A missing key gives -1, and the point is Left, then Top.
    QPoint saved(const QString &form)
    {
        TIniStore store(cfg());
        const QString section = "Form_" + form;
        return {store.ReadInteger(section, u"Left", -1), store.ReadInteger(section, u"Top", -1)};
    }

private slots:
    void initTestCase();
    void cleanup();
    void openersAndWindows();
    void formsThatShowNothing();
    void sizeRules_data();
    void sizeRules();
    void buttonsAndTheirPopupEntries_data();
    void buttonsAndTheirPopupEntries();
    void popupCommands();
    void draggedFormReopensWhereItWasDropped();
    void onlyAPlaceTheUserChoseIsSaved();
    void reloadRereadsTheDefinition();
    void colours();
    void unreadableDefinitionIsShownNotOpened();
    void aButtonOpensTheFormItNamesInTheProgram();
};

void TestFrmCustLauncher::initTestCase()
{
    // The files that commands beginning with "$T" name. They are written once and stay for the
    // tests that follow.
    testfiles::write(m_dir.filePath("app.exe"), "MZ");
    testfiles::write(m_dir.filePath("go.qtx"), "@DEBUG(x)\n");
}

void TestFrmCustLauncher::cleanup()
{
    // Qt Test runs this after each test function and each data row. No event loop is sure to run
    // in between, so the pending deletions are sent by hand; otherwise closed windows could live
    // on into a later test, and the last one searches the application's top-level windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestFrmCustLauncher::openersAndWindows()
{
    configure("[Form_Bar]\nTop=10\nLeft=20\nButtonCount=1\nButton0_Command=$T/app.exe\n");
    Forms f(cfg());
    // By name (a launch's form field, a form button): one window, brought to the front.
    f.forms.OpenLauncherForm("Bar");
    // Names are compared without regard to case, so "BAR" finds the window opened as "Bar" instead
    // of adding one.
    f.forms.OpenLauncherForm("BAR");
    QCOMPARE(f.forms.openForms().size(), 1);
    TfrmCustLauncher *first = f.only();
    QVERIFY(first->isVisible());
    QCOMPARE(first->pos(), QPoint(20, 10));
    QCOMPARE(first->LauncherName, QStringLiteral("Bar"));
    QVERIFY(first->windowFlags() & Qt::WindowStaysOnTopHint);
    // The type is compared under the mask because the window types share bits: Qt::Tool contains
    // the bit of Qt::Window, so a plain test for that bit would also accept a tool window.
    QCOMPARE(first->windowFlags() & Qt::WindowType_Mask, Qt::Window); // with a task-bar button
    // From the tray's submenu: a new window each time, each with a name of its own.
    f.forms.mnuFormItemClick(" Bar ");
    // Surrounding spaces are dropped, so " Bar " and "Bar" mean the same form. With the window
    // opened by name this makes 1 + 2 = 3.
    f.forms.mnuFormItemClick("Bar");
    const auto open = f.forms.openForms();
    QCOMPARE(open.size(), 3);
    QVERIFY(open[0]->objectName() != open[1]->objectName());
    QVERIFY(open[1]->objectName() != open[2]->objectName());
    // Start-up opens at the place given.
    f.forms.openAutoForm("Bar", 10, 20);
    // A start-up form is added even though three windows of that name are open.
    QCOMPARE(f.forms.openForms().size(), 4);
    QVERIFY(f.dialogs.shown.isEmpty());
}

void TestFrmCustLauncher::formsThatShowNothing()
{
    // Two different ways of being empty: Form_Empty sets a count of 0 although a command is given,
    // and Form_NoCount has a section without any count. "Missing" below has no section at all.
    configure("[Form_Empty]\nTop=40\nButtonCount=0\nButton0_Command=/opt/a.exe\n[Form_NoCount]\nTop=5\n");
    Forms f(cfg());
    // No section: nothing by name; the submenu says so.
    f.forms.OpenLauncherForm("Missing");
    QVERIFY(f.forms.openForms().isEmpty());
    f.forms.mnuFormItemClick("Missing");
    // The submenu refuses a section without ButtonCount, while opening such a form by name shows
    // its caption bar, as the first row of sizeRules expects.
    f.forms.mnuFormItemClick("NoCount");
    QCOMPARE(f.dialogs.shown, (QStringList{"message: Empty Form!", "message: Empty Form!"}));
    f.forms.mnuFormItemClick("  ");
    // Still two messages: a blank name is ignored without a word.
    QCOMPARE(f.dialogs.shown.size(), 2);
    QVERIFY(f.forms.openForms().isEmpty());

    // A count of 0 opens and closes at once; nobody moved it, so no place
    // is written.
    f.forms.OpenLauncherForm("Empty");
    QVERIFY(f.forms.openForms().isEmpty());
    // The definition above has Top but no Left, so a "Left=" in the file could only come from a
    // place being saved.
    QVERIFY(!testfiles::read(cfg()).contains("Left="));
}

void TestFrmCustLauncher::sizeRules_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("captionBar");
    // The heights in these rows fit together: the caption bar alone gives 30, two buttons add 56
    // to make 86, and hiding the bar takes away 24, which leaves 62.
    const QString two = "ButtonCount=2\nButton0_Command=/opt/a.exe\nButton1_Command=/opt/b.exe\n";
    QTest::newRow("no ButtonCount: the caption bar only") << "Top=7\nLeft=9\nWidth=190\n"
                                                          << QRect(9, 7, 190, 30) << true;
    // No Left is given, so the form starts at 0.
    QTest::newRow("two buttons") << "Top=7\nWidth=100\n" + two << QRect(0, 7, 100, 86) << true;
    QTest::newRow("hidden caption bar")
        << "Top=7\nWidth=100\nHideCaption=1\n" + two << QRect(0, 7, 100, 62) << false;
    // A width below the minimum is raised to 75. The rows without a Width expect the same 75.
    QTest::newRow("width 20") << "Top=7\nWidth=20\n" + two << QRect(0, 7, 75, 86) << true;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The height follows ButtonCount and not the number of commands: only the first of the 1000
    // buttons has one, yet the form fills the whole height of the screen.
    QTest::newRow("taller than the screen: at its top, cut")
        << "Top=50\nLeft=3\nButtonCount=1000\nButton0_Command=/opt/a.exe\n"
        << QRect(3, screen.top(), 75, screen.height()) << true;
    // QRect::right() is the last pixel inside the rectangle, hence the + 1. On a screen from 0 to
    // 799 the left edge becomes 799 + 1 - 75 = 725, which puts the form flush with the right edge.
    QTest::newRow("beyond the screen: pulled back")
        << "Top=-500\nLeft=90000\n"
        << QRect(screen.right() + 1 - 75, screen.top(), 75, 30) << true;
}

void TestFrmCustLauncher::sizeRules()
{
    QFETCH(QString, section);
    QFETCH(QRect, geometry);
    configure("[Form_Bar]\n" + section);
    Forms f(cfg());
    f.forms.OpenLauncherForm("Bar");
    TfrmCustLauncher *form = f.only();
    QVERIFY(form);
    // geometry() leaves out any frame a window manager adds, so the numbers do not depend on the
    // desktop.
    QCOMPARE(form->geometry(), geometry);
    QTEST(form->pnlCaption->isVisible(), "captionBar");
    // The saved place is corrected only when the user moves or closes the form.
    QCOMPARE(testfiles::read(cfg()), expand("[Form_Bar]\n" + section).toUtf8());
}

void TestFrmCustLauncher::buttonsAndTheirPopupEntries_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("byButton");
    QTest::addColumn<QStringList>("byPopupEntry");
    // The parameter is split as on a command line, with the quotes removed: -v "a b" becomes the
    // two arguments "-v" and "a b". The button also opens the form named beside the command; the
    // popup entry starts the program only.
    QTest::newRow("program with a form")
        << "Button0_Command=$T/app.exe\nButton0_Parameter=-v \"a b\"\nButton0_Form=Other\n"
        << QStringList{"chdir\t$T/", "run-program\t$T/app.exe\t-v\ta b", "open-form\tOther"}
        << QStringList{"chdir\t$T/", "run-program\t$T/app.exe\t-v\ta b"};
    // The button has the script run by the host, and the parameter is not part of that call. The
    // popup entry hands the file to the shell, with the parameter.
    QTest::newRow("launch script") << "Button0_Command=$T/go.qtx\nButton0_Parameter=p\n"
                                   << QStringList{"chdir\t$T/", "run-script\t$T/go.qtx"}
                                   << QStringList{"chdir\t$T/", "shell\topen\t$T/go.qtx\tp"};
    QTest::newRow("link") << "Button0_Command=https://example.org\n"
                          << QStringList{"chdir\thttps://", "shell\topen\thttps://example.org\t"}
                          << QStringList{"chdir\thttps://", "shell\topen\thttps://example.org\t"};
}

void TestFrmCustLauncher::buttonsAndTheirPopupEntries()
{
    QFETCH(QString, button);
    QFETCH(QStringList, byButton);
    QFETCH(QStringList, byPopupEntry);
    configure("[Form_Bar]\nTop=0\nButtonCount=1\n" + button);
    Forms f(cfg());
    f.forms.OpenLauncherForm("Bar");
    TfrmCustLauncher *form = f.only();
    QVERIFY(form);
    auto *b = form->pnlButtons->findChild<QToolButton *>("btnItem0");
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton);
    // The data rows keep "$T" as written; it is replaced here in the fetched copies.
    for (QString &e : byButton)
        e = expand(e);
    QCOMPARE(f.calls, byButton);
    // Emptied so that the second comparison sees the calls of the popup entry alone.
    f.calls.clear();
    // Entries for the buttons come first in the popup menu, so the first action belongs to
    // Button0.
    form->popCustom->actions().first()->trigger();
    for (QString &e : byPopupEntry)
        e = expand(e);
    QCOMPARE(f.calls, byPopupEntry);
}

void TestFrmCustLauncher::popupCommands()
{
    // The count is 3, but Button1 has no command and is left out of both the panel and the menu.
    // Button0 has no caption and takes the file name without its extension: "/opt/tool.exe" gives
    // "tool".
    configure("[Form_Bar]\nTop=0\nButtonCount=3\nButton0_Command=/opt/tool.exe\n"
              "Button2_Command=/opt/b.exe\nButton2_Caption=Bee\n");
    Forms f(cfg());
    f.forms.OpenLauncherForm("Bar");
    // A QPointer turns null when the window is deleted, which the end of the test relies on.
    QPointer<TfrmCustLauncher> form = f.only();
    QCOMPARE(buttonCaptions(form), (QStringList{"tool", "Bee"}));
    QStringList entries;
    for (const QAction *a : form->popCustom->actions())
        entries << (a->isSeparator() ? QStringLiteral("-") : a->text());
    QCOMPARE(entries,
             (QStringList{"tool", "Bee", "-", "&Configuration", "-", "&Reload Form", "&Close Form"}));
    form->popCustom->findChild<QAction *>("mnuConfiguration")->trigger();
    QCOMPARE(f.calls, QStringList{"configuration"});
    form->popCustom->findChild<QAction *>("mnuCloseForm")->trigger();
    // Closing only schedules the deletion. Without this the pointer would still be set at the
    // check below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(form.isNull()); // closing frees the window
}

void TestFrmCustLauncher::draggedFormReopensWhereItWasDropped()
{
    configure("[Form_Bar]\nTop=100\nLeft=100\nWidth=120\nButtonCount=1\nButton0_Command=/opt/a.exe\n");
    Forms f(cfg());
    f.forms.OpenLauncherForm("Bar");
    QPointer<TfrmCustLauncher> form = f.only();
    // The drag is made with mouse events, so the window has to be on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QLabel *caption = form->stCaption;
    // The form follows the pointer by the difference from the point pressed: from 10,5 to 50,25 is
    // 40,20, and 100,100 becomes 140,120. The release ends the drag without shifting the form
    // again.
    QTest::mousePress(caption, Qt::LeftButton, {}, QPoint(10, 5));
    QTest::mouseMove(caption, QPoint(50, 25));
    QTest::mouseRelease(caption, Qt::LeftButton, {}, QPoint(50, 25));
    QCOMPARE(form->pos(), QPoint(140, 120));
    QCOMPARE(saved("Bar"), QPoint(140, 120)); // written on the drop
    QTest::mouseClick(form->btnClose, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(form.isNull());
    // A new window, which can know the place only from the file, since the old one is gone.
    f.forms.OpenLauncherForm("Bar");
    QCOMPARE(f.only()->pos(), QPoint(140, 120));
}

void TestFrmCustLauncher::onlyAPlaceTheUserChoseIsSaved()
{
    configure("[Form_Bar]\nTop=5\nLeft=5\n");
    Forms f(cfg());
    // A window manager that places windows itself put it elsewhere: the
    // user's place stays for a desktop that honours it.
    f.forms.OpenLauncherForm("Bar");
    // Moved by the program and not dragged by its caption, so it does not count as the user's
    // choice.
    f.only()->move(550, 387);
    f.only()->close(); // however it closes
    QCOMPARE(saved("Bar"), QPoint(5, 5));
    // The form leaves the list of open forms as soon as it closes, before its window is deleted.
    QVERIFY(f.forms.openForms().isEmpty());
    // A drag that the close cut short (the program ended under the pointer)
    // is still the user's place.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    f.forms.OpenLauncherForm("Bar");
    QVERIFY(QTest::qWaitForWindowExposed(f.only()));
    QTest::mousePress(f.only()->stCaption, Qt::LeftButton, {}, QPoint(10, 5));
    QTest::mouseMove(f.only()->stCaption, QPoint(40, 15));
    // No release was sent, so the drag is still under way and the close has to save it. The
    // pointer went from 10,5 to 40,15, that is 30,10, and 5,5 becomes 35,15.
    f.only()->close();
    QCOMPARE(saved("Bar"), QPoint(35, 15));
}

void TestFrmCustLauncher::reloadRereadsTheDefinition()
{
    configure("[Form_Bar]\nTop=5\nLeft=5\nButtonCount=1\nButton0_Command=/opt/a.exe\n");
    Forms f(cfg());
    f.forms.OpenLauncherForm("Bar");
    TfrmCustLauncher *form = f.only();
    form->move(300, 300); // not saved: a reload goes back to the saved place
    configure("[Form_Bar]\nTop=6\nLeft=7\nCaption=Renamed\nButtonCount=2\nButton0_Command=/opt/a.exe\n"
              "Button1_Command=/opt/b.exe\nShowMenuButton=0\nStayOnTop=0\nShowTaskBar=0\n");
    QTest::mouseClick(form->btnRefresh, Qt::LeftButton);
    // A reload fills the existing window anew; pointers to the form stay valid.
    QCOMPARE(f.only(), form);
    QCOMPARE(buttonCaptions(form), (QStringList{"a", "b"}));
    QCOMPARE(form->stCaption->text(), QStringLiteral("Renamed"));
    QCOMPARE(form->pos(), QPoint(7, 6));
    QVERIFY(!form->btnMenu->isVisible());
    // Changing the flags of a Qt window hides it, so a reload that changes StayOnTop or
    // ShowTaskBar has to show the form again.
    QVERIFY(form->isVisible());
    QVERIFY(!(form->windowFlags() & Qt::WindowStaysOnTopHint));
    QCOMPARE(form->windowFlags() & Qt::WindowType_Mask, Qt::Tool); // no task-bar button
    // Two button entries, two separators and three commands. There were six before the reload, so
    // the menu is rebuilt and not added to.
    QCOMPARE(form->popCustom->actions().size(), 7);
}

void TestFrmCustLauncher::colours()
{
    // BGColor is meant for the form and its buttons. No background is given for the caption bar,
    // which therefore keeps its default grey, and no text colour for the buttons, which take that
    // of the form.
    configure("[Form_Bar]\nTop=0\nBGColor=clRed\nCaptionFontColor=$0000FF00\nFontSize=14\nButtonCount=1\n"
              "Button0_Command=/opt/a.exe\n");
    Forms f(cfg());
    f.forms.OpenLauncherForm("Bar");
    TfrmCustLauncher *form = f.only();
    QCOMPARE(form->palette().color(QPalette::Window), QColor(Qt::red));
    QCOMPARE(form->pnlCaption->palette().color(QPalette::Window), QColor(0x80, 0x80, 0x80)); // clGray
    QCOMPARE(form->stCaption->palette().color(QPalette::WindowText), QColor(0, 0xFF, 0));
    auto *b = form->pnlButtons->findChild<QToolButton *>("btnItem0");
    QCOMPARE(b->palette().color(QPalette::Button), QColor(Qt::red));
    QCOMPARE(b->font().pointSize(), 14);
    QCOMPARE(b->palette().color(QPalette::ButtonText), form->palette().color(QPalette::WindowText));
}

void TestFrmCustLauncher::unreadableDefinitionIsShownNotOpened()
{
    // One value that cannot be read is enough: the form does not open with a default colour in its
    // place, and a single error names both the form and the value.
    configure("[Form_Bar]\nTop=0\nColor=reddish\n");
    Forms f(cfg());
    f.forms.OpenLauncherForm("Bar");
    QVERIFY(f.forms.openForms().isEmpty());
    QCOMPARE(f.dialogs.shown.size(), 1);
    QVERIFY2(
        f.dialogs.shown[0].startsWith("error: The launcher form \"Bar\" cannot be opened: \"reddish\" is not "
                                      "a valid colour"),
        qPrintable(f.dialogs.shown[0]));
}

void TestFrmCustLauncher::aButtonOpensTheFormItNamesInTheProgram()
{
    // The tray's own windows: the submenu opens A, whose button launches
    // through the tray and then opens B by name.
    configure("[Options]\nQTNotifications=0\n[QTForms]\nCount=2\n1=A\n2=B\n"
              "[Form_A]\nTop=0\nButtonCount=1\nButton0_Command=$T/app.exe\nButton0_Form=b\n"
              "[Form_B]\nTop=50\nButtonCount=1\nButton0_Command=/opt/x.exe\n");
    FakePlatform platform;
    // Points the program's data folder into the temporary directory, which is removed when the
    // test object goes.
    platform.userFolders.insert(QStringLiteral("appdata"), m_dir.filePath("appdata"));
    RecordingDialogs dialogs;
    TrayAssembly assembly(platform, dialogs, {});
    TfrmMain &frm = assembly.tray();
    frm.FormCreate(cfg(), {});
    // Collects the visible launcher windows of the whole application, since the forms belong to
    // the assembly here. The names are sorted because Qt promises no order for its top-level
    // widgets.
    const auto forms = [] {
        QStringList names;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *form = qobject_cast<TfrmCustLauncher *>(w); form && form->isVisible())
                names << form->LauncherName;
        }
        names.sort();
        return names;
    };
    frm.mnuFormItemClick("A");
    QCOMPARE(forms(), QStringList{"A"});
    TfrmCustLauncher *a = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *form = qobject_cast<TfrmCustLauncher *>(w); form && form->LauncherName == u"A")
            a = form;
    }
    QTest::mouseClick(a->pnlButtons->findChild<QToolButton *>("btnItem0"), Qt::LeftButton);
    // Looked for among the calls rather than compared with the whole list, so other calls the tray
    // makes do not matter.
    QVERIFY(platform.calls.contains(expand("run-program\t$T/app.exe")));
    // The window carries the name the button used, "b", although its section is Form_B; section
    // names are found regardless of case. Capitals sort before small letters, so A comes first.
    QCOMPARE(forms(), (QStringList{"A", "b"}));
    // A second click brings the open window of B to the front: still one.
    QTest::mouseClick(a->pnlButtons->findChild<QToolButton *>("btnItem0"), Qt::LeftButton);
    QCOMPARE(forms(), (QStringList{"A", "b"}));
    QVERIFY(dialogs.shown.isEmpty());
}

QTEST_MAIN(TestFrmCustLauncher)
#include "tst_frmcustlauncher.moc"
