/*
 * Drives the configuration dialog through its real controls and checks the configuration file it
 * writes, then the entry editor alone and the running tray. In the table-driven tests a row holds
 * the file before, a step on the controls and the file after; one shared body writes the first,
 * runs the step on a fresh Config and compares the result. Config answers sub-dialogs from a queue
 * and message boxes and choosers from RecordingDialogs, so nothing waits for a user. The file must
 * exist before a Config is built, because the dialog's pages are filled from it by the time the
 * constructor returns. Tests share one temporary folder and one configuration path.
 */
#include "gui/app/frmmain.h"
#include "gui/app/trayapplication.h"
#include "gui/configdlg/frmdlgadddir.h"
#include "gui/configdlg/frmdlgconfig.h"
#include "gui/configdlg/frmdlgentry.h"
#include "gui/configdlg/itemview.h"
#include "gui/resources/menuimages.h"
#include "platform/fake/fakeplatform.h"
#include "support/keyboardwalk.h"
#include "support/recordingtraywindows.h"
#include "support/testfiles.h"
#include "support/testscripthost.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUrl>

#include <functional>

namespace {

// The configuration dialog on a fake platform with recording dialogs. Each
// modal sub-dialog is answered by the next function of `answers`, which
// checks and fills its controls; the dialog is then confirmed. With no
// answer left, it is cancelled.
struct Config {
    // The members passed to frm are declared before it, so they are constructed first and
    // destroyed after it. Keep that order when adding a member that frm is given.
    explicit Config(const QString &file) : frm(platform, dialogs, images, file)
    {
        // This pause returns at once, so whatever in the model calls it does not slow the tests
        // down.
        frm.model().pause = [](int) {};
        frm.execDialog = [this](QDialog &dialog) {
            // The name is noted before the queue is looked at, so `opened` also lists dialogs that
            // end up cancelled.
            opened << dialog.objectName();
            if (answers.isEmpty())
                return int(QDialog::Rejected);
            // The answer leaves the queue before it runs, so it serves exactly one dialog, and the
            // answers must be queued in the order in which the dialogs will open.
            answers.takeFirst()(dialog);
            // A failed check inside an answer returns from that function alone. Asking Qt Test
            // whether the test has failed turns this into a cancel, so a half-filled dialog is not
            // confirmed and saved.
            return int(QTest::currentTestFailed() ? QDialog::Rejected : QDialog::Accepted);
        };
        // Called with both hooks already in place, so anything FormCreate sets off meets the
        // replaced pause and the queued answers.
        frm.FormCreate();
    }
    FakePlatform platform;
    RecordingDialogs dialogs;
    MenuImageList images;
    TfrmDLGConfig frm;
    QList<std::function<void(QDialog &)>> answers;
    QStringList opened;
};

using Step = std::function<void(Config &)>;

// QVERIFY returns from this helper alone: a null button marks the test as failed, but the step
// that called it runs on.
void click(QToolButton *button)
{
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Setting the index from code does not emit activated(), which a user's choice does, so the signal
// is sent by hand. A text that is not in the box gives index -1, and the slot then receives -1.
void chooseInBox(QComboBox *box, const QString &text)
{
    box->setCurrentIndex(box->findText(text));
    emit box->activated(box->currentIndex());
}

// Selects through the selection model, so separate rows such as 0 and 2 can be selected together
// without modifier keys. The old selection is cleared first, which leaves exactly the listed rows.
void selectRows(QTableWidget *view, const QList<int> &rows)
{
    view->clearSelection();
    for (int row : rows)
        view->selectionModel()->select(view->model()->index(row, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// Searches the whole tree and insists on a single match, so a renamed or doubled caption fails
// here and not later on the wrong page. itemClicked is emitted by hand because setCurrentItem does
// not send it.
void showPage(TfrmDLGConfig &frm, const QString &nodeText)
{
    const QList<QTreeWidgetItem *> nodes =
        frm.tvSelector->findItems(nodeText, Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(nodes.size(), 1);
    frm.tvSelector->setCurrentItem(nodes.first());
    emit frm.tvSelector->itemClicked(nodes.first(), 0);
}

// Every row must hold an item in column c; a cell without one would be a null pointer here.
QStringList column(const QTableWidget *view, int c)
{
    QStringList out;
    for (int r = 0; r < view->rowCount(); ++r)
        out << view->item(r, c)->text();
    return out;
}

// Delivers the files to the target widget itself as a copy action. sendEvent returns once the
// event has been handled, so the mime data can live on the stack.
void drop(QWidget *target, const QStringList &files)
{
    QMimeData data;
    QList<QUrl> urls;
    for (const QString &file : files)
        urls << QUrl::fromLocalFile(file);
    data.setUrls(urls);
    // As the file manager does it: the window must take the drag before the drop.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent event(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// The rest of a configuration file as the dialog saves it, after the
// category sections, with one form.
const QByteArray kRest =
    "[QTStartUp]\nCount=0\n[QTShutDown]\nCount=0\n[LauncherHourly]\nCount=0\n"
    "[Options]\nLaunchOnSingle=0\nQTNotifications=1\nEnableStartup=1\nEnableShutdown=1\n"
    "EnableAutoForms=1\nCommonFolders=1\n[QTForms]\nCount=1\n1=Tools\n[QTAutoForms]\nCount=0\n";

} // namespace

// Lets a Step travel through a test data column, which stores its values by meta type. The macro
// has to stand at global scope, outside the unnamed namespace that holds the alias.
Q_DECLARE_METATYPE(Step)

class TestFrmDLGConfig : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString cfg() const { return m_dir.filePath(QStringLiteral("QuillTray.cfg")); }
    QString file(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase();
    // Qt Test calls this before each test function and again before each data row, so no row sees
    // the file that the row before it left behind.
    void init() { QFile::remove(cfg()); }
    void actionsThroughTheControlsWriteTheFile_data();
    void actionsThroughTheControlsWriteTheFile();
    void runListAndFormPagesWriteTheFile_data();
    void runListAndFormPagesWriteTheFile();
    void formPageShowsTheFormAndItsNotice();
    void theDialogReadsInTheDesktopsFont();
    void openingShowsThePagesFromTheFile();
    void filesDroppedOnAnotherPageAreIgnored();
    void editingADividerOpensNothing();
    void scriptRowsOpenTheScriptEditor();
    void entryEditorCaptionFollowsTheCommandUntilTyped();
    void entryEditorButtonsFollowTheCommand_data();
    void entryEditorButtonsFollowTheCommand();
    void entryEditorScriptButtonCreatesAMissingScript();
    void cancelledSubDialogsChangeNothing();
    void optionsReachTheTrayAtOnce();
    void aFileThatCannotBeWrittenIsReported();
    void trayMiddleClickOpensItAndOkRebuildsTheMenu();
    void optionsTakeEffectInTheRunningTray();
    void aLaterStartAsksForTheConfiguration();
};

void TestFrmDLGConfig::initTestCase()
{
    // These files must really exist on disk: a caption is derived from a command only when the
    // command names an existing file.
    testfiles::write(file("tool.sh"), "#!/bin/sh\n");
    testfiles::write(file("notes.txt"), "x");
    // The Name entry, not the file name, is what the rows for installed applications expect as
    // caption: "Text Editor" and not "editor".
    testfiles::write(file("editor.desktop"),
                     "[Desktop Entry]\nType=Application\nName=Text Editor\nExec=gedit\n");
    QVERIFY(QDir(m_dir.path()).mkpath("folder"));
    // Three files for the directory filter "*.exe *.bat": a.exe matches, b.BAT matches only if
    // case is ignored, and c.txt must be left out.
    testfiles::write(file("folder/a.exe"), "x");
    testfiles::write(file("folder/b.BAT"), "x");
    testfiles::write(file("folder/c.txt"), "x");
}

// `after` is the complete file and not an extract, so a row also fails when its step disturbs a
// section it should have left alone.
void TestFrmDLGConfig::actionsThroughTheControlsWriteTheFile_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<Step>("step");
    QTest::addColumn<QByteArray>("after");

    // A category named "-" is a divider. It takes a number in the list but has no section of its
    // own.
    const QByteArray cats = "[Cats]\nCount=3\n1=Web\n2=-\n3=Work\n";
    // A full entry line has ten fields parted by nine bars. The first four are command, parameter,
    // caption and form, as the rows below show by filling them; "a" with nine bars is a command
    // and nothing else.
    const QByteArray web = "[CatWeb]\nCount=3\n1=a|||||||||\n2=b|||||||||\n3=c|||||||||\n";
    const QByteArray work = "[CatWork]\nCount=1\n1=w|||||||||\n";
    const QByteArray start = cats + kRest + web + work;
    const QString tool = file("tool.sh");
    const QString notes = file("notes.txt");
    const QString app = file("editor.desktop");

    // The lambda is wrapped in Step because Qt Test compares the type of each value with the type
    // declared for its column, and a bare lambda has a type of its own.
    QTest::newRow("category typed and Enter") << start << Step([](Config &c) {
        QTest::keyClicks(c.frm.txtCat, "New");
        QTest::keyClick(c.frm.txtCat, Qt::Key_Return);
        // Enter also empties the field, so the next category can be typed straight away.
        QCOMPARE(c.frm.txtCat->text(), QString());
    }) << "[Cats]\nCount=4\n1=Web\n2=-\n3=Work\n4=New\n" + kRest + web + work;
    QTest::newRow("category deleted, closed by the close box") << start << Step([](Config &c) {
        c.frm.lbCats->setCurrentRow(0);
        click(c.frm.ToolButton1);
        // The deleted name goes into the text field, from where Enter could add it again.
        QCOMPARE(c.frm.txtCat->text(), QStringLiteral("Web"));
        // After the close box the section [CatWeb] is gone from the file while [Cats] still lists
        // Web with Count=3. The next row makes the same deletion and leaves by OK.
        c.frm.close();
    }) << cats + kRest + work;
    QTest::newRow("category deleted, closed by OK") << start << Step([](Config &c) {
        c.frm.lbCats->setCurrentRow(0);
        click(c.frm.ToolButton1);
        // OK writes the category list as well: two names are left and are numbered afresh, so the
        // divider moves from 2 to 1 and Work from 3 to 2.
        QTest::mouseClick(c.frm.OKButton, Qt::LeftButton);
    }) << "[Cats]\nCount=2\n1=-\n2=Work\n" + kRest + work;
    QTest::newRow("sort with dividers and case twins")
        << "[Cats]\nCount=5\n1=web\n2=-\n3=Web\n4=-\n5=Alpha\n" + kRest << Step([](Config &c) {
               // Five entries become three. "web" and "Web" count as one name and the first
               // spelling stays, the two dividers shrink to one, and "-" sorts before the letters.
               click(c.frm.ToolButton4);
               QCOMPARE(c.frm.lbCats->count(), 3);
           })
        << "[Cats]\nCount=3\n1=-\n2=Alpha\n3=web\n" + kRest;
    QTest::newRow("first category up, still written") << start << Step([](Config &c) {
        // The first row has nothing above it to change places with, so the selection stays at 0
        // and the file must come out with the same content.
        c.frm.lbCats->setCurrentRow(0);
        click(c.frm.ToolButton13);
        QCOMPARE(c.frm.lbCats->currentRow(), 0);
    }) << start;
    QTest::newRow("divider inserted before the selection") << start << Step([](Config &c) {
        // Row 2 is Work. The new divider takes its place and pushes it to entry 4, which leaves
        // two dividers side by side; inserting does not merge them as sorting does.
        c.frm.lbCats->setCurrentRow(2);
        click(c.frm.ToolButton16);
    }) << "[Cats]\nCount=4\n1=Web\n2=-\n3=-\n4=Work\n" + kRest + web + work;
    QTest::newRow("several rows deleted") << start << Step([](Config &c) {
        // The chosen rows are not neighbours, which tests the order of removal: if row 0 went
        // first and the old numbers were kept, row 2 would no longer be "c". Only "b" may remain,
        // renumbered to 1.
        selectRows(c.frm.lvCategory, {0, 2});
        click(c.frm.btnDelete);
    }) << cats + kRest + "[CatWeb]\nCount=1\n1=b|||||||||\n" + work;
    QTest::newRow("move down moves the first selected row") << start << Step([](Config &c) {
        // With rows 0 and 1 selected just "a" moves, giving b, a, c. The selection then shrinks to
        // row 1, where "a" now stands, so a second click would move the same entry on.
        selectRows(c.frm.lvCategory, {0, 1});
        click(c.frm.btnCatMoveDown);
        QCOMPARE(selectedRows(c.frm.lvCategory), QList<int>{1});
    }) << cats + kRest + "[CatWeb]\nCount=3\n1=b|||||||||\n2=a|||||||||\n3=c|||||||||\n" + work;
    QTest::newRow("divider row")
        << start << Step([](Config &c) {
               // No row has been selected by the step, and the divider lands at the end as row 3,
               // selected. It is stored with "-" both as command and as caption.
               click(c.frm.btnDivider);
               QCOMPARE(selectedRows(c.frm.lvCategory), QList<int>{3});
               QCOMPARE(c.frm.lvCategory->item(3, 0)->text(), QStringLiteral("-"));
           })
        << cats + kRest + "[CatWeb]\nCount=4\n1=a|||||||||\n2=b|||||||||\n3=c|||||||||\n4=-||-|||||||\n" +
               work;
    QTest::newRow("row moved to another category")
        << start << Step([](Config &c) {
               // Row 1 is "b". It leaves Web and is appended after "w" in Work, so both sections
               // change in one save while the view stays on Web.
               selectRows(c.frm.lvCategory, {1});
               chooseInBox(c.frm.cboMove, "Work");
               QCOMPARE(column(c.frm.lvCategory, 0), (QStringList{"a", "c"}));
           })
        << cats + kRest + "[CatWeb]\nCount=2\n1=a|||||||||\n2=c|||||||||\n" +
               "[CatWork]\nCount=2\n1=w|||||||||\n2=b|||||||||\n";
    // A name that is not UTF-8 still finds its section; moving other
    // categories keeps its bytes, in the list and in its section.
    QTest::newRow("category named in bytes that are not UTF-8")
        << "[Cats]\nCount=2\n1=Web\n2=Bad\xff\xfeutf\n" + kRest + web +
               "[CatBad\xff\xfeutf]\nCount=1\n1=x|y\xfe|X|||||||\n"
        << Step([](Config &c) {
               // The category is picked by its index and not through chooseInBox, which needs a
               // text to look for and these bytes are not valid UTF-8.
               c.frm.cboCats->setCurrentIndex(1);
               emit c.frm.cboCats->activated(1);
               QCOMPARE(column(c.frm.lvCategory, 0), QStringList{"x"});
               // Moving Web down one place rewrites the list around the odd name, which is where
               // its bytes could get lost on the way through text.
               c.frm.lbCats->setCurrentRow(0);
               click(c.frm.ToolButton14);
           })
        << "[Cats]\nCount=2\n1=Bad\xff\xfeutf\n2=Web\n" + kRest + web +
               "[CatBad\xff\xfeutf]\nCount=1\n1=x|y\xfe|X|||||||\n";
    QTest::newRow("category switched, edited, switched back") << start << Step([](Config &c) {
        // Going to Web and back forces the view to be filled again, so the divider found in Work
        // at the end must have been kept and is not just left over on screen.
        chooseInBox(c.frm.cboCats, "Work");
        click(c.frm.btnDivider);
        chooseInBox(c.frm.cboCats, "Web");
        chooseInBox(c.frm.cboCats, "Work");
        QCOMPARE(column(c.frm.lvCategory, 0), (QStringList{"w", "-"}));
    }) << cats + kRest + web + "[CatWork]\nCount=2\n1=w|||||||||\n2=-||-|||||||\n";
    QTest::newRow("files added from the chooser")
        << start << Step([notes](Config &c) {
               // The reply is queued before the click, since the chooser is answered during it.
               // The new row gets the caption "notes", the file name without its extension.
               c.dialogs.fileAnswers << QStringList{notes};
               click(c.frm.btnAddFiles);
               QCOMPARE(c.dialogs.shown, QStringList{"file: dlgAdd"});
           })
        << cats + kRest + "[CatWeb]\nCount=4\n1=a|||||||||\n2=b|||||||||\n3=c|||||||||\n4=" + notes.toUtf8() +
               "||notes|||||||\n" + work;
    QTest::newRow("installed applications added from their chooser")
        << start << Step([app](Config &c) {
               c.dialogs.fileAnswers << QStringList{app};
               click(c.frm.btnAddApplication);
               QCOMPARE(c.dialogs.shown, QStringList{"applications"});
           })
        << cats + kRest + "[CatWeb]\nCount=4\n1=a|||||||||\n2=b|||||||||\n3=c|||||||||\n4=" + app.toUtf8() +
               "||Text Editor|||||||\n" + work;
    QTest::newRow("chooser cancelled: nothing added") << start << Step([](Config &c) {
        // No reply is queued, so the chooser comes back as cancelled.
        click(c.frm.btnAddApplication);
        QCOMPARE(c.dialogs.shown, QStringList{"applications"});
    }) << cats + kRest + web + work;
    QTest::newRow("an installed application chosen in the entry editor")
        << start << Step([app](Config &c) {
               // This answer runs inside the click on btnAddItem below, while c is still alive, so
               // capturing it by reference is fine. The chooser's reply is queued from within
               // because that chooser belongs to the entry editor.
               c.answers << [app, &c](QDialog &d) {
                   auto *entry = qobject_cast<TfrmDLGEntry *>(&d);
                   c.dialogs.fileAnswers << QStringList{app};
                   click(entry->btnAddApplication);
                   QCOMPARE(entry->feCommandLine->text(), app);
                   QCOMPARE(entry->txtCaption->text(), QStringLiteral("Text Editor"));
               };
               click(c.frm.btnAddItem);
               QCOMPARE(c.dialogs.shown, QStringList{"application"});
           })
        << cats + kRest + "[CatWeb]\nCount=4\n1=a|||||||||\n2=b|||||||||\n3=c|||||||||\n4=" + app.toUtf8() +
               "||Text Editor|||||||\n" + work;
    QTest::newRow("files dropped on the contents page")
        << start << Step([tool](Config &c) {
               // The drop is aimed at the dialog window and not at the table, and the page on show
               // decides whether it counts. The file lands in the category on view, Web.
               showPage(c.frm, "Edit Category Content");
               drop(&c.frm, {tool});
           })
        << cats + kRest + "[CatWeb]\nCount=4\n1=a|||||||||\n2=b|||||||||\n3=c|||||||||\n4=" + tool.toUtf8() +
               "||tool|||||||\n" + work;
    QTest::newRow("item added in the entry editor")
        << start << Step([tool](Config &c) {
               c.answers << [tool](QDialog &d) {
                   auto *entry = qobject_cast<TfrmDLGEntry *>(&d);
                   // Typed key by key, so the caption has to appear as soon as the text names an
                   // existing file and must not be fixed by some shorter beginning of the path.
                   QTest::keyClicks(entry->feCommandLine, tool);
                   QCOMPARE(entry->txtCaption->text(), QStringLiteral("tool"));
                   QTest::keyClicks(entry->txtParam, "-v");
                   // Index 0 is Tools, the one form that kRest lists, and it ends up in the fourth
                   // field.
                   entry->cboForms->setCurrentIndex(0);
               };
               click(c.frm.btnAddItem);
               // The whole list of calls is compared: typing the long path and confirming may
               // cause just this one change of folder, to the folder of the command with a closing
               // slash.
               QCOMPARE(c.platform.calls, QStringList{"chdir\t" + QFileInfo(tool).path() + "/"});
           })
        << cats + kRest + "[CatWeb]\nCount=4\n1=a|||||||||\n2=b|||||||||\n3=c|||||||||\n4=" + tool.toUtf8() +
               "|-v|tool|Tools||||||\n" + work;
    QTest::newRow("edited row whose form is gone stores no form")
        << cats + kRest + "[CatWeb]\nCount=1\n1=a|p|A|Gone||||||\n"
        << Step([](Config &c) {
               c.answers << [](QDialog &d) {
                   auto *entry = qobject_cast<TfrmDLGEntry *>(&d);
                   // "Gone" is not among the forms of the file, so the box has nothing to select.
                   // Confirming then stores an empty form field, even though nothing was typed.
                   QCOMPARE(entry->cboForms->currentIndex(), -1);
                   QCOMPARE(entry->txtCaption->text(), QStringLiteral("A"));
               };
               selectRows(c.frm.lvCategory, {0});
               click(c.frm.btnEditItem);
           })
        << cats + kRest + "[CatWeb]\nCount=1\n1=a|p|A|||||||\n";
    QTest::newRow("directory added with the stored filter")
        << start << Step([this](Config &c) {
               c.answers << [this](QDialog &d) {
                   auto *dialog = qobject_cast<TfrmDLGAddDir *>(&d);
                   // The filter comes from the [Launcher] section, which the test body puts in
                   // front of the `before` text for this row.
                   QCOMPARE(dialog->txtFilter->text(), QStringLiteral("*.exe *.bat"));
                   dialog->deDirectory->setText(file("folder"));
               };
               click(c.frm.btnAddDirectory);
           })
        << "[Launcher]\nFilter=*.exe *.bat\n" + cats + kRest +
               "[CatWeb]\nCount=5\n1=a|||||||||\n2=b|||||||||\n3=c|||||||||\n4=" +
               file("folder/a.exe").toUtf8() + "||a|||||||\n5=" + file("folder/b.BAT").toUtf8() +
               "||b|||||||\n" + work;
}

// The body for every row of both data tables. It needs nothing but the three columns, so a new row
// means no change here.
void TestFrmDLGConfig::actionsThroughTheControlsWriteTheFile()
{
    QFETCH(QByteArray, before);
    QFETCH(Step, step);
    QFETCH(QByteArray, after);
    // The add-directory row starts from a stored filter; elsewhere it is extra.
    const bool filterRow = after.startsWith("[Launcher]");
    const QByteArray stored = filterRow ? "[Launcher]\nFilter=*.exe *.bat\n" + before : before;
    // The file is written before Config is built, since a later change would not be what the
    // dialog had loaded. The expected text passes through the same testfiles::ini, which keeps
    // both sides in one format.
    testfiles::write(cfg(), testfiles::ini(stored));
    Config c(cfg());
    c.frm.show();
    // A failed check in the step ends the step, not this function, so the comparison of the files
    // below still runs.
    step(c);
    // Line by line, so that a failure names the first line that differs.
    QCOMPARE(testfiles::read(cfg()).split('\n'), testfiles::ini(after).split('\n'));
    // An error box could leave the file as expected and go unnoticed, so the record of shown
    // dialogs is searched as well.
    QCOMPARE(c.dialogs.shown.filter("error"), QStringList());
}

void TestFrmDLGConfig::runListAndFormPagesWriteTheFile_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<Step>("step");
    QTest::addColumn<QByteArray>("after");

    using testfiles::formSection;
    const QByteArray cats = "[Cats]\nCount=1\n1=Web\n[CatWeb]\nCount=0\n";
    const QString tool = file("tool.sh");
    const QString notes = file("notes.txt");
    // kRest with other run lists, auto-open entries or forms.
    const auto rest = [](const QByteArray &from, const QByteArray &to) {
        // kRest is constant and replace() changes the array it is called on, so the work is done
        // on a copy. A `from` text that does not occur would leave the copy as it was, without any
        // warning.
        return QByteArray(kRest).replace(from, to);
    };
    const QByteArray start = cats + kRest;
    // What a save on the forms page writes for a Tools form nobody has touched. `start` has no
    // such section, so rows that save there expect it as an addition.
    const QByteArray tools = formSection("Tools");

    // Lines the runner skips (fewer than three fields) are rows shown as not
    // run, and keep their bytes; a line of three fields runs and is written
    // in full.
    QTest::newRow("start-up: short lines kept, the first selected row moved")
        << cats + rest("[QTStartUp]\nCount=0\n",
                       "[QTStartUp]\nCount=5\n1=/bin/a\n2=/bin/b|-x\n3=/bin/c|-y|C|||||||\n4=\n5=/bin/d||D\n")
        << Step([](Config &c) {
               showPage(c.frm, "Auto Run on Start-Up");
               QCOMPARE(column(c.frm.lvStartUp, 2), (QStringList{"", "", "C", "", "D"}));
               for (int row = 0; row < 5; ++row) {
                   const bool notRun = row == 0 || row == 1 || row == 3;
                   const QTableWidgetItem *cell = c.frm.lvStartUp->item(row, 1);
                   QCOMPARE(cell->toolTip().startsWith("Not run: the line has fewer than three fields"),
                            notRun);
                   QCOMPARE(cell->foreground() ==
                                c.frm.lvStartUp->palette().brush(QPalette::Disabled, QPalette::Text),
                            notRun);
               }
               // Of the two selected rows the first, /bin/a, changes places with /bin/b. The short
               // lines keep their form, while /bin/d, which has three fields, is filled up to ten
               // in the same save.
               selectRows(c.frm.lvStartUp, {0, 2});
               click(c.frm.btnMoveStartupItemDown);
               QCOMPARE(selectedRows(c.frm.lvStartUp), QList<int>{1});
           })
        << cats + rest("[QTStartUp]\nCount=0\n",
                       "[QTStartUp]\nCount=5\n1=/bin/b|-x\n2=/bin/a\n3=/bin/c|-y|C|||||||\n4=\n"
                       "5=/bin/d||D|||||||\n");
    QTest::newRow("start-up: a short row is written in full only once edited")
        << cats + rest("[QTStartUp]\nCount=0\n", "[QTStartUp]\nCount=2\n1=/bin/a\n2=/bin/b|\xff\n")
        << Step([](Config &c) {
               showPage(c.frm, "Auto Run on Start-Up");
               selectRows(c.frm.lvStartUp, {1});
               c.answers << [](QDialog &) {}; // the entry editor confirmed as it opened
               click(c.frm.btnEditStartupItem);
               // Checked before the second edit. The byte \xff is not valid UTF-8, so writing the
               // line again from its decoded text would have changed it; opening and confirming
               // must not do that.
               QVERIFY(testfiles::read(c.frm.model().configFile()).contains("\r\n2=/bin/b|\xff\r\n"));
               selectRows(c.frm.lvStartUp, {0});
               // A real change this time: "/bin/a" becomes a line of ten fields. It now has the
               // three that a run needs, so the "not run" tooltip must disappear.
               c.answers << [](QDialog &d) { qobject_cast<TfrmDLGEntry *>(&d)->txtParam->setText("-p"); };
               click(c.frm.btnEditStartupItem);
               QCOMPARE(c.frm.lvStartUp->item(0, 1)->toolTip(), QString());
           })
        << cats +
               rest("[QTStartUp]\nCount=0\n", "[QTStartUp]\nCount=2\n1=/bin/a|-p||||||||\n2=/bin/b|\xff\n");
    QTest::newRow("shut-down: item added in the entry editor, rows deleted")
        << cats + rest("[QTShutDown]\nCount=0\n", "[QTShutDown]\nCount=2\n1=a|||||||||\n2=b|||||||||\n")
        << Step([tool](Config &c) {
               showPage(c.frm, "Auto Run on Shut-Down");
               // The caption is derived when the command is set from code too, not just when it is
               // typed: the saved line ends up with "tool".
               c.answers <<
                   [tool](QDialog &d) { qobject_cast<TfrmDLGEntry *>(&d)->feCommandLine->setText(tool); };
               click(c.frm.btnAddItem2);
               // The new item was appended as row 2, behind a and b. Deleting rows 0 and 1 leaves
               // it alone in the list, renumbered to 1.
               selectRows(c.frm.lvShutDown, {0, 1});
               click(c.frm.btnDelete2);
           })
        << cats + rest("[QTShutDown]\nCount=0\n",
                       "[QTShutDown]\nCount=1\n1=" + tool.toUtf8() + "||tool|||||||\n");
    QTest::newRow("hourly: files added, missing paths removed, a row edited by double click")
        << cats +
               rest("[LauncherHourly]\nCount=0\n",
                    "[LauncherHourly]\nCount=3\n1=/gone/x.sh||x|||||||\n2=https://example.org||Site|||||||\n"
                    "3=-||-|||||||\n")
        << Step([notes](Config &c) {
               showPage(c.frm, "Auto Run Hourly");
               c.dialogs.fileAnswers << QStringList{notes};
               click(c.frm.btnAddFilesHourly);
               QCOMPARE(c.dialogs.shown, QStringList{"file: dlgAdd"});
               // Asked first, with the missing path listed; No removes nothing.
               click(c.frm.btnCheckItemsHourly);
               // The web address and the divider are no files either, yet the question must not
               // name them. No answer is queued for this first question, so it counts as a
               // refusal.
               QCOMPARE(c.dialogs.shown.last(),
                        "question: These items name files or folders that do not exist:\n\n  /gone/x.sh\n\n"
                        "Remove them from the list?");
               QCOMPARE(column(c.frm.lvHourly, 0).first(), "/gone/x.sh");
               c.dialogs.answers << DialogService::Yes;
               click(c.frm.btnCheckItemsHourly);
               // Four rows are down to three: the missing path is gone, and the address, the
               // divider and the added file keep their order.
               QCOMPARE(column(c.frm.lvHourly, 0), (QStringList{"https://example.org", "-", notes}));
               // With nothing missing any more, the same button gives a plain message and asks
               // nothing.
               click(c.frm.btnCheckItemsHourly);
               QCOMPARE(c.dialogs.shown.last(), "message: Every item of the list exists on disk.");
               c.answers << [](QDialog &d) { qobject_cast<TfrmDLGEntry *>(&d)->txtParam->setText("-p"); };
               // Row 2 is the file added above. It is both selected and named in the signal, as a
               // real double click would do it.
               selectRows(c.frm.lvHourly, {2});
               emit c.frm.lvHourly->cellDoubleClicked(2, 0);
           })
        << cats + rest("[LauncherHourly]\nCount=0\n",
                       "[LauncherHourly]\nCount=3\n1=https://example.org||Site|||||||\n"
                       "2=-||-|||||||\n3=" +
                           notes.toUtf8() + "|-p|notes|||||||\n");
    QTest::newRow("options: launch on a single click") << start << Step([](Config &c) {
        showPage(c.frm, "Options");
        // Choosing the entry is enough to save it; no OK follows.
        chooseInBox(c.frm.cboLaunchOn, "Single Click");
    }) << cats + rest("LaunchOnSingle=0", "LaunchOnSingle=1");

    // The launcher-forms page: each save rewrites the shown form's section.
    QTest::newRow("new form typed with spaces")
        << start << Step([](Config &c) {
               showPage(c.frm, "Launcher Forms");
               // The space is taken out of the typed name, and what is left serves both as the
               // name in the list and as the first caption.
               c.dialogs.textAnswers << QStringLiteral("My Form");
               click(c.frm.ToolButton31);
               QCOMPARE(c.frm.cboForms->currentText(), QStringLiteral("MyForm"));
               QCOMPARE(c.frm.txtFormCaption->text(), QStringLiteral("MyForm"));
               QCOMPARE(c.frm.lvForms->rowCount(), 0);
           })
        << cats +
               rest("1=Tools\n", "1=Tools\n2=MyForm\n").replace("[QTForms]\nCount=1", "[QTForms]\nCount=2") +
               tools + formSection("MyForm");
    QTest::newRow("a form that exists is refused") << start << Step([](Config &c) {
        showPage(c.frm, "Launcher Forms");
        // Without its space this is "Tools". The name is compared after the spaces are removed, or
        // a second Tools would slip in.
        c.dialogs.textAnswers << QStringLiteral("To ols");
        click(c.frm.ToolButton31);
        QCOMPARE(c.dialogs.shown,
                 (QStringList{"input: quillTray", "warning: quillTray: That form already exists!"}));
    }) << start + tools;
    QTest::newRow("form deleted after the question") << start + tools << Step([](Config &c) {
        showPage(c.frm, "Launcher Forms");
        // The Yes has to be queued before the click. Tools is the last form, so the box then has
        // nothing to select, and both the list entry and the form's section leave the file.
        c.dialogs.answers << DialogService::Yes;
        click(c.frm.ToolButton32);
        QCOMPARE(c.dialogs.shown, QStringList{"question: Are you sure you want to delete Tools ?"});
        QCOMPARE(c.frm.cboForms->currentIndex(), -1);
    }) << cats + rest("[QTForms]\nCount=1\n1=Tools\n", "[QTForms]\nCount=0\n");
    QTest::newRow("caption typed, width and height stepped, colour chosen")
        << start << Step([](Config &c) {
               showPage(c.frm, "Launcher Forms");
               // The keys are added behind the existing caption, which gives "Tools 2".
               QTest::keyClicks(c.frm.txtFormCaption, " 2");
               // Scroll bar and spin box hold one value between them. 300 set on the bar must
               // reach the box, and the step to 301 in the box must come back to the bar.
               c.frm.sbFormWidth->setValue(300);
               QCOMPARE(c.frm.seWidth->value(), 300);
               c.frm.seWidth->stepBy(1);
               QCOMPARE(c.frm.sbFormWidth->value(), 301);
               c.frm.seFormButtonHeight->stepBy(-1);
               QCOMPARE(c.frm.sbButtonHeight->value(), 29);
               c.frm.seFormFontSize->stepBy(2);
               // The colours are given as alpha, red, green, blue. Pure green is saved by its name
               // clLime; 0x123456 has no name and is saved with blue first, so 12, 34, 56 turns
               // into $00563412.
               c.dialogs.colorAnswers << 0xFF00FF00u << 0xFF123456u;
               click(c.frm.cbBackGround);
               click(c.frm.cbCaptionForeColor);
               click(c.frm.cbForeColor); // cancelled: stays
           })
        << start + formSection("Tools", "Caption=Tools 2\nWidth=301\nButtonHeight=29\nFontSize=10\n"
                                        "BGColor=clLime\nCaptionFontColor=$00563412");
    QTest::newRow("hiding the caption bar warns") << start << Step([](Config &c) {
        showPage(c.frm, "Launcher Forms");
        // Hiding the caption bar brings up one warning, and switching off the task bar entry right
        // after it adds none. Both changes are saved regardless of the warning.
        c.frm.chkFormHideCaptionBar->click();
        c.frm.chkFormShowInTaskBar->click();
        QCOMPARE(
            c.dialogs.shown,
            QStringList{"warning: quillTray: Hiding the caption bar makes it so you cannot move the form!"});
    }) << start + formSection("Tools", "HideCaption=1\nShowTaskBar=0");
    QTest::newRow("buttons added, edited, deleted")
        << start << Step([tool](Config &c) {
               showPage(c.frm, "Launcher Forms");
               // Adds two buttons that differ in their parameter. Each answer is queued and used
               // within the same turn of the loop. In the file, buttons are numbered from 0,
               // unlike the list entries, which start at 1.
               for (const char *param : {"-a", "-b"}) {
                   c.answers << [tool, param](QDialog &d) {
                       auto *entry = qobject_cast<TfrmDLGEntry *>(&d);
                       entry->feCommandLine->setText(tool);
                       entry->txtParam->setText(param);
                   };
                   click(c.frm.ToolButton10);
               }
               c.answers <<
                   [](QDialog &d) { qobject_cast<TfrmDLGEntry *>(&d)->txtCaption->setText("First"); };
               selectRows(c.frm.lvForms, {0});
               emit c.frm.lvForms->cellDoubleClicked(0, 0);
               // Only the form of the second button is changed, and it is stored by name:
               // Button1_Form is Tools while Button0_Form stays empty.
               c.answers <<
                   [](QDialog &d) { qobject_cast<TfrmDLGEntry *>(&d)->cboForms->setCurrentIndex(0); };
               selectRows(c.frm.lvForms, {1});
               click(c.frm.ToolButton15);
               click(c.frm.ToolButton10); // cancelled
               click(c.frm.ToolButton21); // nothing selected
               QCOMPARE(c.frm.lvForms->rowCount(), 2);
           })
        << start + formSection(
                       "Tools", {},
                       "ButtonCount=2\nButton0_Caption=First\nButton0_Command=" + tool.toUtf8() +
                           "\nButton0_Parameter=-a\nButton0_Form=\nButton1_Caption=tool\nButton1_Command=" +
                           tool.toUtf8() + "\nButton1_Parameter=-b\nButton1_Form=Tools\n");
    QTest::newRow("auto-open: chosen twice, listed once; unknown names checked out")
        << cats + rest("[QTAutoForms]\nCount=0\n", "[QTAutoForms]\nCount=2\n1=Gone\n2= \n")
        << Step([](Config &c) {
               showPage(c.frm, "Auto Open Launcher Forms");
               chooseInBox(c.frm.cboAutoFormSelect, "Tools");
               chooseInBox(c.frm.cboAutoFormSelect, "Tools");
               // Two entries were loaded, "Gone" and a blank one. Tools is chosen twice but added
               // once, which makes three.
               QCOMPARE(c.frm.lbAutoForms->count(), 3);
               c.frm.lbAutoForms->setCurrentRow(2);
               // Tools moves from row 2 to row 1, between the unknown name and the blank one. The
               // next click drops both neighbours, as neither is a form of the file.
               click(c.frm.btnMoveAutoFormUp);
               QCOMPARE(c.frm.lbAutoForms->currentRow(), 1);
               click(c.frm.ToolButton35);
           })
        << cats + rest("[QTAutoForms]\nCount=0\n", "[QTAutoForms]\nCount=1\n1=Tools\n");
    QTest::newRow("auto-open: the first entry up stays, an entry deleted")
        << cats + rest("[QTAutoForms]\nCount=0\n", "[QTAutoForms]\nCount=2\n1=Tools\n2=Gone\n")
        << Step([](Config &c) {
               showPage(c.frm, "Auto Open Launcher Forms");
               c.frm.lbAutoForms->setCurrentRow(0);
               click(c.frm.btnMoveAutoFormUp);
               QCOMPARE(c.frm.lbAutoForms->currentRow(), 0);
               c.frm.lbAutoForms->setCurrentRow(1);
               // The selected row, "Gone", is removed by hand here, without the check for unknown
               // names.
               click(c.frm.btnDeleteAutoForm);
           })
        << cats + rest("[QTAutoForms]\nCount=0\n", "[QTAutoForms]\nCount=1\n1=Tools\n");
}

// QFETCH reads from the data of the test function that is running, so calling the other body works
// as long as both tables use the same column names.
void TestFrmDLGConfig::runListAndFormPagesWriteTheFile()
{
    actionsThroughTheControlsWriteTheFile();
}

void TestFrmDLGConfig::formPageShowsTheFormAndItsNotice()
{
    // Tools has no section and must show default values. Games has a width that is too small, a
    // colour that cannot be read and a button with a blank caption, and the dialog has to put
    // something usable in place of each.
    testfiles::write(cfg(), testfiles::ini("[QTForms]\nCount=2\n1=Tools\n2=Games\n"
                                           "[Form_Games]\nCaption=Play\nWidth=20\nBGColor=no colour\n"
                                           "ButtonCount=1\nButton0_Caption= \nButton0_Command=" +
                                           file("tool.sh").toUtf8() + "\n"));
    Config c(cfg());
    auto &frm = c.frm;
    QCOMPARE(frm.pcForms->currentIndex(), 0);
    QCOMPARE(frm.pcForms->tabText(2), QStringLiteral("Form Style"));
    QVERIFY(frm.stFormsNotice->text().startsWith("Changes to existing and showing forms"));
    // With no stored caption, the form's name is shown.
    QCOMPARE(frm.txtFormCaption->text(), QStringLiteral("Tools"));
    QCOMPARE(frm.seWidth->value(), 190);
    // The upper limit is the width of the screen the dialog is on, so the test asks for it and
    // does not assume a number.
    QCOMPARE(frm.seWidth->maximum(), frm.screen()->geometry().width());
    QCOMPARE(frm.seFormButtonHeight->minimum(), 22);
    QCOMPARE(frm.seFormFontSize->maximum(), 30);
    showPage(frm, "Launcher Forms");
    chooseInBox(frm.cboForms, "Games");
    QCOMPARE(frm.txtFormCaption->text(), QStringLiteral("Play"));
    // The stored width of 20 is raised to 75.
    QCOMPARE(frm.sbFormWidth->value(), 75);
    QCOMPARE(frm.cbBackGround->toolTip(), QStringLiteral("clBtnFace"));
    // The blank button caption is filled from its command, tool.sh.
    QCOMPARE(column(frm.lvForms, 2), QStringList{"tool"});
    // Every control of the page is reached by its name (the parts that
    // views, spin boxes and the tab bar make for themselves aside).
    const auto ownPart = [](const QWidget *w) {
        // Climbs through all ancestors, because such a part may sit several levels below the view,
        // spin box or tab bar that made it.
        for (const QObject *p = w->parent(); p; p = p->parent()) {
            if (qobject_cast<const QAbstractItemView *>(p) || qobject_cast<const QAbstractSpinBox *>(p) ||
                qobject_cast<const QTabBar *>(p))
                return true;
        }
        return qobject_cast<const QTabBar *>(w) || w->objectName().startsWith(u"qt_");
    };
    // findChildren looks through all levels, so controls inside the page's tabs are covered too. A
    // control added later without an object name and an accessible name fails here, and the
    // message gives its class.
    for (QWidget *w : frm.nbConfig->widget(ConfigDialogModel::LauncherFormsPage)->findChildren<QWidget *>()) {
        if ((qobject_cast<QAbstractButton *>(w) || qobject_cast<QAbstractSpinBox *>(w) ||
             qobject_cast<QComboBox *>(w) || qobject_cast<QLineEdit *>(w) || qobject_cast<QScrollBar *>(w)) &&
            !ownPart(w))
            QVERIFY2(!w->objectName().isEmpty() && !w->accessibleName().isEmpty(),
                     w->metaObject()->className());
    }
}

void TestFrmDLGConfig::theDialogReadsInTheDesktopsFont()
{
    // 133 characters: five for "/opt/", 120 for the middle part and eight for "/tool.sh". That is
    // long enough to push the other columns out of view if the command column took the width it
    // asks for.
    const QString longCommand = "/opt/" + QString(120, u'x') + "/tool.sh";
    testfiles::write(
        cfg(), testfiles::ini("[Cats]\nCount=1\n1=Tools\n[CatTools]\nCount=1\n1=" + longCommand.toUtf8() +
                              "|-a|A caption of some length|Main||||||\n"
                              "[QTForms]\nCount=1\n1=Main\n"));
    Config c(cfg());
    auto &frm = c.frm;
    frm.show();
    // The sizes measured below depend on the finished layout, so the window must really be on
    // screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&frm));

    // The page list: the desktop's font, every caption whole.
    QCOMPARE(frm.tvSelector->font().pixelSize(), QApplication::font().pixelSize());
    QCOMPARE(frm.tvSelector->font().pointSizeF(), QApplication::font().pointSizeF());
    for (QTreeWidgetItemIterator it(frm.tvSelector); *it; ++it) {
        const QRect shown = frm.tvSelector->visualItemRect(*it);
        // The right end of the caption is the item's left edge plus the icon plus the width of the
        // text. Beyond the viewport it would be cut off.
        const int textRight = shown.left() + frm.tvSelector->iconSize().width() +
                              frm.tvSelector->fontMetrics().horizontalAdvance((*it)->text(0));
        QVERIFY2(textRight <= frm.tvSelector->viewport()->width(), qPrintable((*it)->text(0)));
    }

    // The contents: the caption and form columns in view beside a long command.
    showPage(frm, "Edit Category Content");
    // Lets pending layout and resize events run after the page switch; without that the old sizes
    // could be measured.
    QApplication::processEvents();
    const QHeaderView *header = frm.lvCategory->horizontalHeader();
    // Column 3 holds the form. Its left edge must lie inside the visible part of the table.
    QVERIFY(header->sectionViewportPosition(3) < frm.lvCategory->viewport()->width());
    QVERIFY(header->sectionSize(2) >=
            frm.lvCategory->fontMetrics().horizontalAdvance(QStringLiteral("A caption of some length")));

    // The forms page's notice shows every line it wraps to.
    showPage(frm, "Launcher Forms");
    QApplication::processEvents();
    // heightForWidth gives the height the wrapped text needs at the label's present width, so a
    // lower label would hide its last lines.
    QVERIFY(frm.stFormsNotice->height() >= frm.stFormsNotice->heightForWidth(frm.stFormsNotice->width()));

    // Every button that shows only a picture says what it does.
    for (QToolButton *button : frm.findChildren<QToolButton *>()) {
        if (button->text().isEmpty() || button->toolButtonStyle() == Qt::ToolButtonIconOnly) {
            // The buttons a tab bar makes for itself, and others whose names begin with "qt_",
            // come from Qt and are not the dialog's to label.
            if (qobject_cast<QTabBar *>(button->parentWidget()) || button->objectName().startsWith(u"qt_"))
                continue;
            QVERIFY2(!button->toolTip().isEmpty() && !button->accessibleName().isEmpty(),
                     qPrintable(keyboardwalk::describe(button) + " in " +
                                keyboardwalk::describe(button->parentWidget())));
        }
    }
    QCOMPARE(frm.btnDivider->toolTip(), QStringLiteral("Insert separator"));
    QVERIFY(frm.txtCat->placeholderText().contains(u"Enter"));
}

void TestFrmDLGConfig::openingShowsThePagesFromTheFile()
{
    // The list begins with a divider and the first line of Web holds just a command, so the test
    // sees how both are shown when they are read.
    testfiles::write(
        cfg(), testfiles::ini(
                   "[Cats]\nCount=3\n1=-\n2=Web\n3=Work\n[CatWeb]\nCount=2\n1=" + file("tool.sh").toUtf8() +
                   "\n2=-||-|||||||\n[CatWork]\nCount=0\n"
                   "[QTStartUp]\nCount=1\n1=/bin/true\n[QTForms]\nCount=2\n1=Tools\n2=Games\n"
                   "[Options]\nLaunchOnSingle=1\nQTNotifications=0\n"));
    const QByteArray before = testfiles::read(cfg());
    Config c(cfg());
    auto &frm = c.frm;
    QCOMPARE(testfiles::read(cfg()), before); // loading writes nothing
    QCOMPARE(frm.nbConfig->currentIndex(), 0);
    QCOMPARE(frm.tvSelector->currentItem()->text(0),
             QStringLiteral("Launcher Categories (Menu and Launcher)"));
    QCOMPARE(frm.lbCats->count(), 3);
    // The box passes over the divider in front and starts with Web. The list of categories counts
    // three rows, but the box for moving offers two.
    QCOMPARE(frm.cboCats->currentText(), QStringLiteral("Web"));
    QCOMPARE(frm.cboMove->count(), 2);
    // The short line has no caption of its own and shows "tool", taken from its command.
    QCOMPARE(column(frm.lvCategory, 2), (QStringList{"tool", "-"}));
    QCOMPARE(column(frm.lvStartUp, 0), QStringList{"/bin/true"});
    QCOMPARE(frm.cboForms->currentText(), QStringLiteral("Tools"));
    QVERIFY(!frm.chkNotifications->isChecked());
    QCOMPARE(frm.cboLaunchOn->currentText(), QStringLiteral("Single Click"));

    // Each page switch, and each opening, shows the first category again.
    chooseInBox(frm.cboCats, "Work");
    QCOMPARE(frm.lvCategory->rowCount(), 0);
    showPage(frm, "Options");
    QCOMPARE(frm.nbConfig->currentWidget()->objectName(), QStringLiteral("Page1"));
    QCOMPARE(frm.cboCats->currentText(), QStringLiteral("Web"));
    chooseInBox(frm.cboCats, "Work");
    // Work is chosen and another page is open at this point, so both the page and the category
    // have to be set back.
    frm.showConfiguration();
    QVERIFY(frm.isVisible());
    QCOMPARE(frm.nbConfig->currentIndex(), 0);
    QCOMPARE(frm.cboCats->currentText(), QStringLiteral("Web"));
}

void TestFrmDLGConfig::filesDroppedOnAnotherPageAreIgnored()
{
    testfiles::write(cfg(), testfiles::ini("[Cats]\nCount=1\n1=Web\n"));
    const QByteArray before = testfiles::read(cfg());
    {
        // The block ends the first dialog before the file is replaced for the second part.
        Config c(cfg());
        showPage(c.frm, "Options");
        // The helper insists that the drag is accepted, so on this page the window takes the drag
        // and it is the drop that has no effect.
        drop(&c.frm, {file("tool.sh")});
        QCOMPARE(testfiles::read(cfg()), before);
    }
    // No category at all: nothing is added, all pages are still saved.
    testfiles::write(cfg(), testfiles::ini("[Options]\nQTNotifications=0\n"));
    Config c(cfg());
    showPage(c.frm, "Edit Category Content");
    drop(&c.frm, {file("tool.sh")});
    QCOMPARE(c.frm.lvCategory->rowCount(), 0);
    // The file began without this section, so finding it shows that the drop was followed by a
    // save.
    QVERIFY(testfiles::read(cfg()).contains("QTStartUp"));
    QVERIFY(!testfiles::read(cfg()).contains("tool.sh"));
}

void TestFrmDLGConfig::editingADividerOpensNothing()
{
    testfiles::write(cfg(), testfiles::ini("[Cats]\nCount=1\n1=Web\n[CatWeb]\nCount=1\n1=-||-|||||||\n"));
    Config c(cfg());
    selectRows(c.frm.lvCategory, {0});
    // The row is selected and double clicked as for an edit, yet the list of opened dialogs must
    // stay empty.
    emit c.frm.lvCategory->cellDoubleClicked(0, 0);
    QCOMPARE(c.opened, QStringList());
}

void TestFrmDLGConfig::scriptRowsOpenTheScriptEditor()
{
    testfiles::write(cfg(),
                     testfiles::ini("[Cats]\nCount=1\n1=Web\n[CatWeb]\nCount=2\n1=/s/a.QTX|p|A|||||||\n"
                                    "2=/s/b.pnsc||B|||||||\n"));
    Config c(cfg());
    QStringList edited;
    // Stands in for the script editor and records how it was called. The first script comes back
    // under a new path; the second call gives no path, which means its row keeps the old one.
    c.frm.editScript = [&](QWidget *, const QString &script, ScriptEdit how) -> std::optional<QString> {
        edited << script + (how == ScriptEdit::SaveOnOk ? "" : " (not saved on OK)");
        return script == u"/s/a.QTX" ? std::optional<QString>(QStringLiteral("/s/renamed.qtx"))
                                     : std::nullopt;
    };
    selectRows(c.frm.lvCategory, {0});
    click(c.frm.btnEditItem);
    selectRows(c.frm.lvCategory, {1});
    // The other way in: one row uses the edit button and this one a double click, and both must
    // reach the script editor. The file name ending .QTX in capitals counts as well.
    emit c.frm.lvCategory->cellDoubleClicked(1, 0);
    QCOMPARE(edited, (QStringList{"/s/a.QTX", "/s/b.pnsc"}));
    QCOMPARE(c.opened, QStringList()); // no entry editor
    QVERIFY(testfiles::read(cfg()).contains("1=/s/renamed.qtx|p|A|||||||\r\n2=/s/b.pnsc||B|||||||\r\n"));
}

void TestFrmDLGConfig::entryEditorCaptionFollowsTheCommandUntilTyped()
{
    FakePlatform platform;
    RecordingDialogs dialogs;
    TfrmDLGEntry entry(platform, dialogs, {}, nullptr);
    // By the last key the text names an existing file, and the caption is its name without the
    // extension.
    QTest::keyClicks(entry.feCommandLine, file("notes.txt"));
    QCOMPARE(entry.txtCaption->text(), QStringLiteral("notes"));

    TfrmDLGEntry typed(platform, dialogs, {}, nullptr);
    // Typed first, the caption belongs to the user, and a command entered afterwards must not
    // replace it.
    QTest::keyClicks(typed.txtCaption, "Mine");
    QTest::keyClicks(typed.feCommandLine, file("notes.txt"));
    QCOMPARE(typed.txtCaption->text(), QStringLiteral("Mine"));

    // A command naming no file derives nothing.
    TfrmDLGEntry missing(platform, dialogs, {}, nullptr);
    QTest::keyClicks(missing.feCommandLine, file("gone.txt"));
    QCOMPARE(missing.txtCaption->text(), QString());
}

void TestFrmDLGConfig::entryEditorButtonsFollowTheCommand_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("scriptButton");
    QTest::addColumn<bool>("ok");
    QTest::newRow("empty") << "" << false << false;
    QTest::newRow("upper-case script") << "/s/A.QTX" << true << true;
    // The script button stays off for this ending, although the dialog's own list opens such a row
    // in the script editor.
    QTest::newRow("pnsc") << "/s/a.pnsc" << false << true;
    QTest::newRow("program") << "/bin/true" << false << true;
}

void TestFrmDLGConfig::entryEditorButtonsFollowTheCommand()
{
    QFETCH(QString, command);
    QFETCH(bool, scriptButton);
    QFETCH(bool, ok);
    FakePlatform platform;
    RecordingDialogs dialogs;
    TfrmDLGEntry entry(
        platform, dialogs, [](QWidget *, const QString &, ScriptEdit) { return std::nullopt; }, nullptr);
    entry.feCommandLine->setText(command);
    // Both follow on the next tick of the 150 ms timer.
    QTRY_COMPARE(entry.OKButton->isEnabled(), ok);
    QTRY_COMPARE(entry.btnEditQTX->isEnabled(), scriptButton);

    // The form must be one of the names passed along, here the second of two. SpeedButton1 then
    // clears the choice, and the item returned has no form.
    entry.setItem({command, {}, {}, "Tools"}, {"Games", "Tools"});
    QCOMPARE(entry.cboForms->currentText(), QStringLiteral("Tools"));
    click(entry.SpeedButton1);
    QCOMPARE(entry.item().form, QString());
}

void TestFrmDLGConfig::entryEditorScriptButtonCreatesAMissingScript()
{
    FakePlatform platform;
    RecordingDialogs dialogs;
    QStringList asked;
    TfrmDLGEntry entry(
        platform, dialogs,
        [&](QWidget *, const QString &script, ScriptEdit how) -> std::optional<QString> {
            // An expected mode leaves the path bare and another one adds a remark, so the single
            // comparison below checks the path and the mode together.
            asked << script + (how == ScriptEdit::CreateIfMissing ? "" : " (not created when missing)");
            return QStringLiteral("/s/saved.qtx");
        },
        nullptr);
    entry.feCommandLine->setText("/s/new.qtx");
    // Calls the timer's slot directly and does not wait for it, as the script button must be
    // enabled before it can be clicked.
    entry.tmrUpdateTimer();
    click(entry.btnEditQTX);
    QCOMPARE(asked, QStringList{"/s/new.qtx"});
    // The path returned by the script editor replaces the command, so saving under another name is
    // picked up.
    QCOMPARE(entry.feCommandLine->text(), QStringLiteral("/s/saved.qtx"));
}

void TestFrmDLGConfig::cancelledSubDialogsChangeNothing()
{
    testfiles::write(cfg(), testfiles::ini("[Cats]\nCount=1\n1=Web\n[CatWeb]\nCount=1\n1=a|||||||||\n"
                                           "[Launcher]\nFilter=*.sh\n"));
    const QByteArray before = testfiles::read(cfg());
    Config c(cfg());
    // No answer is queued in this test, so each dialog opens, is noted in `opened` and is
    // cancelled.
    click(c.frm.btnAddItem);
    click(c.frm.btnAddDirectory);
    selectRows(c.frm.lvCategory, {0});
    click(c.frm.btnEditItem);
    QCOMPARE(c.opened, (QStringList{"frmDLGEntry", "frmDLGAddDir", "frmDLGEntry"}));
    // The comparison is byte for byte, which rules out even a save that would merely tidy the
    // file, such as adding sections it lacks.
    QCOMPARE(testfiles::read(cfg()), before);
}

void TestFrmDLGConfig::optionsReachTheTrayAtOnce()
{
    testfiles::write(cfg(), testfiles::ini("[Options]\nQTNotifications=1\n"));
    Config c(cfg());
    QList<bool> notifications;
    // Takes the place of the receiver that is told about saved options; it notes the second value,
    // the state of the notifications.
    c.frm.model().optionsSaved = [&](bool, bool on) { notifications << on; };
    showPage(c.frm, "Options");
    c.frm.show();
    // A check box reacts to clicks on its box and label, not on the empty space to the right. The
    // click goes near the left edge because the middle of a wide check box could miss.
    QTest::mouseClick(c.frm.chkNotifications, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(notifications, QList<bool>{false});
    QVERIFY(testfiles::read(cfg()).contains("QTNotifications=0\r\n"));
}

void TestFrmDLGConfig::aFileThatCannotBeWrittenIsReported()
{
    // The file's folder is a plain file: nothing can be written there.
    testfiles::write(file("blocker"), "x");
    Config c(file("blocker/QuillTray.cfg"));
    QTest::keyClicks(c.frm.txtCat, "New");
    QTest::keyClick(c.frm.txtCat, Qt::Key_Return);
    // Opening the dialog on this path reports nothing and the one attempt to save reports once, so
    // exactly one error is expected, and it names the path.
    QCOMPARE(c.dialogs.shown.filter("error").size(), 1);
    QVERIFY(c.dialogs.shown.filter("error").first().contains("blocker"));
}

void TestFrmDLGConfig::trayMiddleClickOpensItAndOkRebuildsTheMenu()
{
    testfiles::write(cfg(), testfiles::ini("[Options]\nQTNotifications=0\n[Cats]\nCount=1\n1=Web\n"));
    FakePlatform platform;
    // Sends the application data folder into the temporary directory, so the tray finds it there
    // and not in a user's home.
    platform.userFolders.insert(QStringLiteral("appdata"), file("appdata"));
    RecordingDialogs dialogs;
    TrayAssembly assembly(platform, dialogs, {});
    TfrmMain &tray = assembly.tray();
    tray.FormCreate(cfg(), {});
    const auto findDialog = [] {
        TfrmDLGConfig *found = nullptr;
        // The dialog is looked up among the application's windows by its object name, since the
        // test has no direct pointer to it.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName() == u"frmDLGConfig")
                found = qobject_cast<TfrmDLGConfig *>(w);
        }
        return found;
    };
    QVERIFY(!findDialog()); // made when first shown, not while the tray idles
    tray.sysTrayActivated(QSystemTrayIcon::MiddleClick);
    TfrmDLGConfig *frm = findDialog();
    QVERIFY(frm);
    QVERIFY(frm->isVisible());
    QTest::keyClicks(frm->txtCat, "Added");
    QTest::keyClick(frm->txtCat, Qt::Key_Return);
    QTest::mouseClick(frm->OKButton, Qt::LeftButton);
    // The pointer is still used after OK, so this test relies on the dialog being hidden, not
    // deleted, when it closes.
    QVERIFY(!frm->isVisible());
    QStringList captions;
    // The tray's own menu is read without a new start: the category typed in the dialog must
    // already be there as an entry.
    for (const QAction *a : tray.popTray->actions())
        captions << a->text();
    QVERIFY2(captions.contains("Added"), qPrintable(captions.join(u',')));
    QCOMPARE(dialogs.shown, QStringList());
}

void TestFrmDLGConfig::optionsTakeEffectInTheRunningTray()
{
    testfiles::write(cfg(), testfiles::ini("[Options]\nQTNotifications=1\n[Cats]\nCount=1\n1=Web\n"));
    FakePlatform platform;
    RecordingDialogs dialogs;
    TrayAssembly assembly(platform, dialogs, {});
    TfrmMain &tray = assembly.tray();
    tray.FormCreate(cfg(), {});
    tray.sysTrayActivated(QSystemTrayIcon::MiddleClick);
    TfrmDLGConfig *frm = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        // Only a visible window counts, so a dialog that was created but is hidden is not taken
        // for the open one.
        if (w->isVisible() && w->objectName() == u"frmDLGConfig")
            frm = qobject_cast<TfrmDLGConfig *>(w);
    }
    QVERIFY(frm);
    showPage(*frm, "Options");
    chooseInBox(frm->cboLaunchOn, "Single Click");
    frm->chkNotifications->click();
    // No restart: the tray holds both at once, and the launcher window
    // opened now launches on a single click.
    QVERIFY(tray.lifecycle().LaunchOnSingle);
    QVERIFY(!tray.lifecycle().NotificationsEnabled);
    // Trigger is the plain click on the tray icon, which opens the launcher window. It comes after
    // the option was changed, so the new window has to pick it up.
    tray.sysTrayActivated(QSystemTrayIcon::Trigger);
    QTreeWidget *tree = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        // Takes the first visible window that contains the launcher's tree and leaves it in place
        // once found.
        if (w->isVisible() && !tree)
            tree = w->findChild<QTreeWidget *>(QStringLiteral("tvLauncher"));
    }
    QVERIFY(tree);
    // The text for single clicks stands in for launching something: it shows which mode the tree
    // was set up with.
    QCOMPARE(tree->toolTip(), QStringLiteral("Click Folder to open, then click to launch item."));
}

void TestFrmDLGConfig::aLaterStartAsksForTheConfiguration()
{
    FakePlatform platform;
    RecordingDialogs dialogs;
    TrayAssembly assembly(platform, dialogs, {});
    TfrmMain &tray = assembly.tray();
    QStringList calls;
    // Replaces the tray's windows with a recorder, so a request to open one is noted by name.
    tray.setWindows(std::make_unique<RecordingTrayWindows>(calls));
    // Plays the message of a second instance started with --configure while this one runs. The
    // option must open the configuration once.
    tray.sysUniqueOtherInstance({QStringLiteral("--configure")});
    QCOMPARE(calls, QStringList{"configuration"});
    QCOMPARE(platform.calls, QStringList()); // not run as a script
}

// Creates the application object that widgets need and runs the slots. The moc output is included
// below because the test class, with its Q_OBJECT macro, is declared in this source file and not
// in a header.
QTEST_MAIN(TestFrmDLGConfig)
#include "tst_frmdlgconfig.moc"
