#include "gui/app/frmmain.h"
#include "gui/configdlg/frmdlgadddir.h"
#include "gui/configdlg/frmdlgconfig.h"
#include "gui/configdlg/frmdlgentry.h"
#include "gui/configdlg/itemview.h"
#include "gui/resources/menuimages.h"
#include "platform/fake/fakeplatform.h"
#include "support/recordingtraywindows.h"
#include "support/testfiles.h"
#include "support/testscripthost.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>

#include <functional>

namespace {

// The configuration dialog on a fake platform with recording dialogs. Each
// modal sub-dialog is answered by the next function of `answers`, which
// checks and fills its controls; the dialog is then confirmed. With no
// answer left, it is cancelled.
struct Config {
    explicit Config(const QString &file) : frm(platform, dialogs, images, file)
    {
        frm.model().pause = [](int) {};
        frm.execDialog = [this](QDialog &dialog) {
            opened << dialog.objectName();
            if (answers.isEmpty())
                return int(QDialog::Rejected);
            answers.takeFirst()(dialog);
            return int(QTest::currentTestFailed() ? QDialog::Rejected : QDialog::Accepted);
        };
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

void click(QToolButton *button)
{
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

void chooseInBox(QComboBox *box, const QString &text)
{
    box->setCurrentIndex(box->findText(text));
    emit box->activated(box->currentIndex());
}

void selectRows(QTableWidget *view, const QList<int> &rows)
{
    view->clearSelection();
    for (int row : rows)
        view->selectionModel()->select(view->model()->index(row, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void showPage(TfrmDLGConfig &frm, const QString &nodeText)
{
    const QList<QTreeWidgetItem *> nodes =
        frm.tvSelector->findItems(nodeText, Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(nodes.size(), 1);
    frm.tvSelector->setCurrentItem(nodes.first());
    emit frm.tvSelector->itemClicked(nodes.first(), 0);
}

QStringList column(const QTableWidget *view, int c)
{
    QStringList out;
    for (int r = 0; r < view->rowCount(); ++r)
        out << view->item(r, c)->text();
    return out;
}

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

Q_DECLARE_METATYPE(Step)

class TestFrmDLGConfig : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString cfg() const { return m_dir.filePath(QStringLiteral("QuillTray.cfg")); }
    QString file(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase();
    void init() { QFile::remove(cfg()); }
    void actionsThroughTheControlsWriteTheFile_data();
    void actionsThroughTheControlsWriteTheFile();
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
    void aLaterStartAsksForTheConfiguration();
};

void TestFrmDLGConfig::initTestCase()
{
    testfiles::write(file("tool.sh"), "#!/bin/sh\n");
    testfiles::write(file("notes.txt"), "x");
    testfiles::write(file("editor.desktop"),
                     "[Desktop Entry]\nType=Application\nName=Text Editor\nExec=gedit\n");
    QVERIFY(QDir(m_dir.path()).mkpath("folder"));
    testfiles::write(file("folder/a.exe"), "x");
    testfiles::write(file("folder/b.BAT"), "x");
    testfiles::write(file("folder/c.txt"), "x");
}

void TestFrmDLGConfig::actionsThroughTheControlsWriteTheFile_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<Step>("step");
    QTest::addColumn<QByteArray>("after");

    const QByteArray cats = "[Cats]\nCount=3\n1=Web\n2=-\n3=Work\n";
    const QByteArray web = "[CatWeb]\nCount=3\n1=a|||||||||\n2=b|||||||||\n3=c|||||||||\n";
    const QByteArray work = "[CatWork]\nCount=1\n1=w|||||||||\n";
    const QByteArray start = cats + kRest + web + work;
    const QString tool = file("tool.sh");
    const QString notes = file("notes.txt");
    const QString app = file("editor.desktop");

    QTest::newRow("category typed and Enter") << start << Step([](Config &c) {
        QTest::keyClicks(c.frm.txtCat, "New");
        QTest::keyClick(c.frm.txtCat, Qt::Key_Return);
        QCOMPARE(c.frm.txtCat->text(), QString());
    }) << "[Cats]\nCount=4\n1=Web\n2=-\n3=Work\n4=New\n" + kRest + web + work;
    QTest::newRow("category deleted, closed by the close box") << start << Step([](Config &c) {
        c.frm.lbCats->setCurrentRow(0);
        click(c.frm.ToolButton1);
        QCOMPARE(c.frm.txtCat->text(), QStringLiteral("Web"));
        c.frm.close();
    }) << cats + kRest + work;
    QTest::newRow("category deleted, closed by OK") << start << Step([](Config &c) {
        c.frm.lbCats->setCurrentRow(0);
        click(c.frm.ToolButton1);
        QTest::mouseClick(c.frm.OKButton, Qt::LeftButton);
    }) << "[Cats]\nCount=2\n1=-\n2=Work\n" + kRest + work;
    QTest::newRow("sort with dividers and case twins")
        << "[Cats]\nCount=5\n1=web\n2=-\n3=Web\n4=-\n5=Alpha\n" + kRest << Step([](Config &c) {
               click(c.frm.ToolButton4);
               QCOMPARE(c.frm.lbCats->count(), 3);
           })
        << "[Cats]\nCount=3\n1=-\n2=Alpha\n3=web\n" + kRest;
    QTest::newRow("first category up, still written") << start << Step([](Config &c) {
        c.frm.lbCats->setCurrentRow(0);
        click(c.frm.ToolButton13);
        QCOMPARE(c.frm.lbCats->currentRow(), 0);
    }) << start;
    QTest::newRow("divider inserted before the selection") << start << Step([](Config &c) {
        c.frm.lbCats->setCurrentRow(2);
        click(c.frm.ToolButton16);
    }) << "[Cats]\nCount=4\n1=Web\n2=-\n3=-\n4=Work\n" + kRest + web + work;
    QTest::newRow("several rows deleted") << start << Step([](Config &c) {
        selectRows(c.frm.lvCategory, {0, 2});
        click(c.frm.btnDelete);
    }) << cats + kRest + "[CatWeb]\nCount=1\n1=b|||||||||\n" + work;
    QTest::newRow("move down moves the first selected row") << start << Step([](Config &c) {
        selectRows(c.frm.lvCategory, {0, 1});
        click(c.frm.btnCatMoveDown);
        QCOMPARE(selectedRows(c.frm.lvCategory), QList<int>{1});
    }) << cats + kRest + "[CatWeb]\nCount=3\n1=b|||||||||\n2=a|||||||||\n3=c|||||||||\n" + work;
    QTest::newRow("divider row")
        << start << Step([](Config &c) {
               click(c.frm.btnDivider);
               QCOMPARE(selectedRows(c.frm.lvCategory), QList<int>{3});
               QCOMPARE(c.frm.lvCategory->item(3, 0)->text(), QStringLiteral("-"));
           })
        << cats + kRest + "[CatWeb]\nCount=4\n1=a|||||||||\n2=b|||||||||\n3=c|||||||||\n4=-||-|||||||\n" +
               work;
    QTest::newRow("row moved to another category")
        << start << Step([](Config &c) {
               selectRows(c.frm.lvCategory, {1});
               chooseInBox(c.frm.cboMove, "Work");
               QCOMPARE(column(c.frm.lvCategory, 0), (QStringList{"a", "c"}));
           })
        << cats + kRest + "[CatWeb]\nCount=2\n1=a|||||||||\n2=c|||||||||\n" +
               "[CatWork]\nCount=2\n1=w|||||||||\n2=b|||||||||\n";
    QTest::newRow("category switched, edited, switched back") << start << Step([](Config &c) {
        chooseInBox(c.frm.cboCats, "Work");
        click(c.frm.btnDivider);
        chooseInBox(c.frm.cboCats, "Web");
        chooseInBox(c.frm.cboCats, "Work");
        QCOMPARE(column(c.frm.lvCategory, 0), (QStringList{"w", "-"}));
    }) << cats + kRest + web + "[CatWork]\nCount=2\n1=w|||||||||\n2=-||-|||||||\n";
    QTest::newRow("files added from the chooser")
        << start << Step([notes](Config &c) {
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
        click(c.frm.btnAddApplication);
        QCOMPARE(c.dialogs.shown, QStringList{"applications"});
    }) << cats + kRest + web + work;
    QTest::newRow("an installed application chosen in the entry editor")
        << start << Step([app](Config &c) {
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
               showPage(c.frm, "Edit Category Content");
               drop(&c.frm, {tool});
           })
        << cats + kRest + "[CatWeb]\nCount=4\n1=a|||||||||\n2=b|||||||||\n3=c|||||||||\n4=" + tool.toUtf8() +
               "||tool|||||||\n" + work;
    QTest::newRow("item added in the entry editor")
        << start << Step([tool](Config &c) {
               c.answers << [tool](QDialog &d) {
                   auto *entry = qobject_cast<TfrmDLGEntry *>(&d);
                   QTest::keyClicks(entry->feCommandLine, tool);
                   QCOMPARE(entry->txtCaption->text(), QStringLiteral("tool"));
                   QTest::keyClicks(entry->txtParam, "-v");
                   entry->cboForms->setCurrentIndex(0);
               };
               click(c.frm.btnAddItem);
               QCOMPARE(c.platform.calls, QStringList{"chdir\t" + QFileInfo(tool).path() + "/"});
           })
        << cats + kRest + "[CatWeb]\nCount=4\n1=a|||||||||\n2=b|||||||||\n3=c|||||||||\n4=" + tool.toUtf8() +
               "|-v|tool|Tools||||||\n" + work;
    QTest::newRow("edited row whose form is gone stores no form")
        << cats + kRest + "[CatWeb]\nCount=1\n1=a|p|A|Gone||||||\n"
        << Step([](Config &c) {
               c.answers << [](QDialog &d) {
                   auto *entry = qobject_cast<TfrmDLGEntry *>(&d);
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

void TestFrmDLGConfig::actionsThroughTheControlsWriteTheFile()
{
    QFETCH(QByteArray, before);
    QFETCH(Step, step);
    QFETCH(QByteArray, after);
    // The add-directory row starts from a stored filter; elsewhere it is extra.
    const bool filterRow = after.startsWith("[Launcher]");
    const QByteArray stored = filterRow ? "[Launcher]\nFilter=*.exe *.bat\n" + before : before;
    testfiles::write(cfg(), testfiles::ini(stored));
    Config c(cfg());
    c.frm.show();
    step(c);
    // Line by line, so that a failure names the first line that differs.
    QCOMPARE(testfiles::read(cfg()).split('\n'), testfiles::ini(after).split('\n'));
    QCOMPARE(c.dialogs.shown.filter("error"), QStringList());
}

void TestFrmDLGConfig::openingShowsThePagesFromTheFile()
{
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
    QCOMPARE(frm.cboCats->currentText(), QStringLiteral("Web"));
    QCOMPARE(frm.cboMove->count(), 2);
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
        Config c(cfg());
        showPage(c.frm, "Options");
        drop(&c.frm, {file("tool.sh")});
        QCOMPARE(testfiles::read(cfg()), before);
    }
    // No category at all: nothing is added, all pages are still saved.
    testfiles::write(cfg(), testfiles::ini("[Options]\nQTNotifications=0\n"));
    Config c(cfg());
    showPage(c.frm, "Edit Category Content");
    drop(&c.frm, {file("tool.sh")});
    QCOMPARE(c.frm.lvCategory->rowCount(), 0);
    QVERIFY(testfiles::read(cfg()).contains("QTStartUp"));
    QVERIFY(!testfiles::read(cfg()).contains("tool.sh"));
}

void TestFrmDLGConfig::editingADividerOpensNothing()
{
    testfiles::write(cfg(), testfiles::ini("[Cats]\nCount=1\n1=Web\n[CatWeb]\nCount=1\n1=-||-|||||||\n"));
    Config c(cfg());
    selectRows(c.frm.lvCategory, {0});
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
    c.frm.editScript = [&](QWidget *, const QString &script, ScriptEdit how) -> std::optional<QString> {
        edited << script + (how == ScriptEdit::SaveOnOk ? "" : " (not saved on OK)");
        return script == u"/s/a.QTX" ? std::optional<QString>(QStringLiteral("/s/renamed.qtx"))
                                     : std::nullopt;
    };
    selectRows(c.frm.lvCategory, {0});
    click(c.frm.btnEditItem);
    selectRows(c.frm.lvCategory, {1});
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
    QTest::keyClicks(entry.feCommandLine, file("notes.txt"));
    QCOMPARE(entry.txtCaption->text(), QStringLiteral("notes"));

    TfrmDLGEntry typed(platform, dialogs, {}, nullptr);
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
            asked << script + (how == ScriptEdit::CreateIfMissing ? "" : " (not created when missing)");
            return QStringLiteral("/s/saved.qtx");
        },
        nullptr);
    entry.feCommandLine->setText("/s/new.qtx");
    entry.tmrUpdateTimer();
    click(entry.btnEditQTX);
    QCOMPARE(asked, QStringList{"/s/new.qtx"});
    QCOMPARE(entry.feCommandLine->text(), QStringLiteral("/s/saved.qtx"));
}

void TestFrmDLGConfig::cancelledSubDialogsChangeNothing()
{
    testfiles::write(cfg(), testfiles::ini("[Cats]\nCount=1\n1=Web\n[CatWeb]\nCount=1\n1=a|||||||||\n"
                                           "[Launcher]\nFilter=*.sh\n"));
    const QByteArray before = testfiles::read(cfg());
    Config c(cfg());
    click(c.frm.btnAddItem);
    click(c.frm.btnAddDirectory);
    selectRows(c.frm.lvCategory, {0});
    click(c.frm.btnEditItem);
    QCOMPARE(c.opened, (QStringList{"frmDLGEntry", "frmDLGAddDir", "frmDLGEntry"}));
    QCOMPARE(testfiles::read(cfg()), before);
}

void TestFrmDLGConfig::optionsReachTheTrayAtOnce()
{
    testfiles::write(cfg(), testfiles::ini("[Options]\nQTNotifications=1\n"));
    Config c(cfg());
    QList<bool> notifications;
    c.frm.model().optionsSaved = [&](bool, bool on) { notifications << on; };
    showPage(c.frm, "Options");
    c.frm.show();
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
    QCOMPARE(c.dialogs.shown.filter("error").size(), 1);
    QVERIFY(c.dialogs.shown.filter("error").first().contains("blocker"));
}

void TestFrmDLGConfig::trayMiddleClickOpensItAndOkRebuildsTheMenu()
{
    testfiles::write(cfg(), testfiles::ini("[Options]\nQTNotifications=0\n[Cats]\nCount=1\n1=Web\n"));
    FakePlatform platform;
    platform.userFolders.insert(QStringLiteral("appdata"), file("appdata"));
    RecordingDialogs dialogs;
    TfrmMain tray(platform, dialogs, {});
    tray.FormCreate(cfg(), {});
    TfrmDLGConfig *frm = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == u"frmDLGConfig")
            frm = qobject_cast<TfrmDLGConfig *>(w);
    }
    QVERIFY(frm);
    QVERIFY(!frm->isVisible()); // made hidden at start-up
    tray.sysTrayActivated(QSystemTrayIcon::MiddleClick);
    QVERIFY(frm->isVisible());
    QTest::keyClicks(frm->txtCat, "Added");
    QTest::keyClick(frm->txtCat, Qt::Key_Return);
    QTest::mouseClick(frm->OKButton, Qt::LeftButton);
    QVERIFY(!frm->isVisible());
    QStringList captions;
    for (const QAction *a : tray.popTray->actions())
        captions << a->text();
    QVERIFY2(captions.contains("Added"), qPrintable(captions.join(u',')));
    QCOMPARE(dialogs.shown, QStringList());
}

void TestFrmDLGConfig::aLaterStartAsksForTheConfiguration()
{
    FakePlatform platform;
    RecordingDialogs dialogs;
    TfrmMain tray(platform, dialogs, {});
    QStringList calls;
    tray.setWindows(std::make_unique<RecordingTrayWindows>(calls));
    tray.sysUniqueOtherInstance({QStringLiteral("--configure")});
    QCOMPARE(calls, QStringList{"configuration"});
    QCOMPARE(platform.calls, QStringList()); // not run as a script
}

QTEST_MAIN(TestFrmDLGConfig)
#include "tst_frmdlgconfig.moc"
