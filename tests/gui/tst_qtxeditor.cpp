/*
 * Works the script editor through its buttons, menu actions, shortcuts and typed text, and checks
 * the text, the files on disk and the questions asked. A helper joins the window to dialogs and
 * tray windows that only record: a test queues the answers, runs a command and then compares the
 * record. An empty answer queue acts as a cancelled dialog. The temporary folder is shared by all
 * tests, so tests that need a help or description file to be absent use an empty folder of their
 * own.
 */
#include "core/editor/qtxsyntax.h"
#include "gui/editor/frmdlgctdviewer.h"
#include "gui/editor/frmdlgqtxeditor.h"
#include "support/recordingtraywindows.h"
#include "support/testfiles.h"
#include "support/testscripthost.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QDir>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

// An editor with its recording dialogs and windows, on a data folder of its own.
struct Editor {
    // The members are initialised in the order of their declaration, not of this list. The window
    // takes the dialogs and the tray windows, which in turn take the call list, so the window must
    // stay last; it is then also destroyed first.
    explicit Editor(const QString &dataFolder) : windows(calls), frm(dialogs, windows, dataFolder) {}

    void click(const char *buttonName)
    {
        // Finds the button by its object name, so renaming it in the form breaks the tests at run
        // time and not at compile time. A missing button ends only this helper, before the null
        // pointer is used; the test is marked failed and goes on.
        auto *button = frm.findChild<QAbstractButton *>(QLatin1String(buttonName));
        QVERIFY2(button, buttonName);
        button->click();
    }
    void trigger(const char *actionName)
    {
        auto *action = frm.findChild<QAction *>(QLatin1String(actionName));
        QVERIFY2(action, actionName);
        action->trigger();
    }
    QString text() const { return frm.synEdit->text(); }
    void type(const QString &text) { QTest::keyClicks(frm.synEdit, text); }

    RecordingDialogs dialogs;
    QStringList calls;
    RecordingTrayWindows windows;
    TfrmDLGQTXEditor frm;
};

QString marginText(QsciScintilla *edit, int line)
{
    QByteArray buffer(64, '\0');
    // Scintilla returns the length and writes the bytes into the caller's buffer, so the result is
    // cut to that length. The buffer must hold the whole margin text, for which 64 bytes are ample
    // with four-digit numbers.
    const long length = edit->SendScintilla(QsciScintilla::SCI_MARGINGETTEXT, line, buffer.data());
    return QString::fromUtf8(buffer.left(length));
}

int styleAt(QsciScintilla *edit, const QString &text, qsizetype index)
{
    // Scintilla counts positions in UTF-8 bytes, not characters. In "äö @FILE" the "F" has index
    // 4, but the two umlauts take two bytes each, so its position is 6.
    const long position = long(text.left(index).toUtf8().size());
    return int(edit->SendScintilla(QsciScintilla::SCI_GETSTYLEAT, position));
}

} // namespace

class TestQTXEditor : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString dataFolder() const { return m_dir.path() + u'/'; }

private slots:
    void titleShowsFileAndChanges();
    void newAsksFirst_data();
    void newAsksFirst();
    void saveWithoutNameAsksForOne();
    void inserts_data();
    void inserts();
    void unsavedTextIsNeverDroppedSilently_data();
    void unsavedTextIsNeverDroppedSilently();
    void unreadableAndUnwritableFiles();
    void encodingAndLineBreaksAreKept();
    void formatDescription();
    void helpAndAbout();
    void shortcutsReachTheCommands_data();
    void shortcutsReachTheCommands();
    void gutterNumbersFromZeroAndMarksChanges();
    void textIsColouredByTheLanguage();
    void aLongerRibbonScrollsInsteadOfWideningTheWindow();
};

void TestQTXEditor::titleShowsFileAndChanges()
{
    Editor e(dataFolder());
    QCOMPARE(e.frm.windowTitle(), QString("QTX Editor [Untitled]"));
    testfiles::write(path("a.qtx"), "@DEBUG(one)\n");
    QVERIFY(e.frm.LoadFromFile(path("a.qtx")));
    QCOMPARE(e.frm.EditedFileName, path("a.qtx"));
    QCOMPARE(e.frm.windowTitle(), "QTX Editor [" + path("a.qtx") + "]");
    QCOMPARE(e.text(), QString("@DEBUG(one)\n"));

    // After loading, the caret is at the start, so the typed letter becomes the first character of
    // the saved file.
    e.type("x");
    // Waits, as the title may follow the change only after the event loop has run.
    QTRY_COMPARE(e.frm.windowTitle(), "QTX Editor [" + path("a.qtx") + "] - *");
    e.click("btnSave");
    QCOMPARE(testfiles::read(path("a.qtx")), QByteArray("x@DEBUG(one)\n"));
    QTRY_COMPARE(e.frm.windowTitle(), "QTX Editor [" + path("a.qtx") + "]");
    // Saving a script that already has a name must not ask anything.
    QCOMPARE(e.dialogs.shown, QStringList());
}

void TestQTXEditor::newAsksFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("textAfter");
    QTest::newRow("yes") << int(DialogService::Yes) << "";
    QTest::newRow("no") << int(DialogService::No) << "kept";
    // Only a clear yes empties the editor; closing the question counts as no.
    QTest::newRow("question closed") << int(DialogService::Cancel) << "kept";
}

void TestQTXEditor::newAsksFirst()
{
    QFETCH(int, answer);
    QFETCH(QString, textAfter);
    Editor e(dataFolder());
    testfiles::write(path("new.qtx"), "kept");
    QVERIFY(e.frm.LoadFromFile(path("new.qtx")));
    // Queued before the click, because the question is asked and answered within it.
    e.dialogs.answers = {answer};
    e.click("btnNew");
    QCOMPARE(e.dialogs.shown, QStringList{"question: This will clear the current editor, are you sure?"});
    QCOMPARE(e.text(), textAfter);
    QCOMPARE(e.frm.EditedFileName, path("new.qtx")); // a later Save writes the new text there
}

void TestQTXEditor::saveWithoutNameAsksForOne()
{
    Editor e(dataFolder());
    e.type("@SLEEP(5)");
    e.click("btnSave"); // the chooser is cancelled
    QCOMPARE(e.dialogs.shown, QStringList{"file: dlgSave"});
    // A cancelled save leaves the text marked as changed, so closing the window would still ask
    // about it.
    QVERIFY(e.frm.synEdit->isModified());
    QCOMPARE(e.frm.EditedFileName, QString());

    // The entry editor presets the name of a script that does not exist yet.
    e.frm.dlgSave.fileName = path("named.qtx");
    e.dialogs.fileAnswers = {{path("named.qtx")}};
    e.trigger("mnuSave");
    // Checks what the chooser was offered, not what it returned: the preset name has to reach it
    // along with the script suffix.
    QCOMPARE(e.dialogs.choices.last().fileName, path("named.qtx"));
    QCOMPARE(e.dialogs.choices.last().defaultSuffix, QString("qtx"));
    QCOMPARE(testfiles::read(path("named.qtx")), QByteArray("@SLEEP(5)"));
    QCOMPARE(e.frm.EditedFileName, path("named.qtx"));
    QVERIFY(!e.frm.synEdit->isModified());
}

void TestQTXEditor::inserts_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QList<QStringList>>("fileAnswers");
    QTest::addColumn<QString>("expected"); // the text, "|" where the caret ends
    QTest::addColumn<QString>("asked");
    // A folder is inserted with a slash added at its end and a line break after it. "XY" stands
    // behind the replaced selection and must be left alone.
    QTest::newRow("folder") << "btnInsertDir" << QList<QStringList>{{"/data/My Files"}}
                            << "/data/My Files/\n|XY"
                            << "folder: Insert Directory Name";
    QTest::newRow("folder cancelled") << "popInsertDir" << QList<QStringList>{} << "sel |XY"
                                      << "folder: Insert Directory Name";
    // Blanks around a name are removed, but the one inside "a b.txt" stays.
    QTest::newRow("one file") << "mnuInsertFiles" << QList<QStringList>{{" /a b.txt "}} << "/a b.txt\n|XY"
                              << "file: dlgAny";
    QTest::newRow("three files") << "btnInsertFiles"
                                 << QList<QStringList>{{"/x/1.txt", " /x/2.txt", "/x/3.txt"}}
                                 << "/x/1.txt\n/x/2.txt\n/x/3.txt\n|XY"
                                 << "file: dlgAny";
    // "$T" stands for the temporary folder and is replaced when the row runs.
    QTest::newRow("from file") << "btnFromFile" << QList<QStringList>{{"$T/lines.txt"}}
                               << "one\ntwo\n\nfour\n|XY"
                               << "file: dlgInsert";
    QTest::newRow("from file cancelled") << "popFromFile" << QList<QStringList>{} << "sel |XY"
                                         << "file: dlgInsert";
}

void TestQTXEditor::inserts()
{
    QFETCH(QString, command);
    QFETCH(QList<QStringList>, fileAnswers);
    QFETCH(QString, expected);
    QFETCH(QString, asked);
    // Written with CR LF, while the expected text has plain LF: inserted lines take the line
    // breaks of the script, and the blank line is kept.
    testfiles::write(path("lines.txt"), "one\r\ntwo\r\n\r\nfour\r\n");
    for (QStringList &answer : fileAnswers)
        answer.replaceInStrings("$T", m_dir.path());

    Editor e(dataFolder());
    e.frm.show();
    e.frm.synEdit->setText("sel XY");
    e.frm.synEdit->setSelection(0, 0, 0, 4); // the insert replaces the selection
    e.dialogs.fileAnswers = fileAnswers;
    // The prefix of the name tells buttons from actions; both "mnu" and "pop" names are looked up
    // as actions.
    if (command.startsWith("btn"))
        e.click(command.toLatin1());
    else
        e.trigger(command.toLatin1());

    QCOMPARE(e.dialogs.shown, QStringList{asked});
    int line = 0;
    int index = 0;
    e.frm.synEdit->getCursorPosition(&line, &index);
    const qsizetype caret = expected.indexOf(u'|');
    const QString before = expected.left(caret);
    QCOMPARE(e.text(), before + expected.mid(caret + 1));
    QCOMPARE(line, int(before.count(u'\n')));
    QCOMPARE(index, int(before.size() - before.lastIndexOf(u'\n') - 1));
}

void TestQTXEditor::unsavedTextIsNeverDroppedSilently_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("goesOn");      // the window closes, or Open opens
    QTest::addColumn<QByteArray>("saved"); // the file afterwards
    const QByteArray changed = "changed @DEBUG(x)\n";
    const QByteArray original = "@DEBUG(x)\n";
    // Five ways to leave the script times three answers give fifteen rows, so a new way out of the
    // editor needs only its name here.
    for (const char *how : {"btnCancel", "close box", "btnOK", "mnuExit", "btnOpen"}) {
        QTest::addRow("%s, save", how) << how << int(DialogService::Yes) << true << changed;
        QTest::addRow("%s, discard", how) << how << int(DialogService::No) << true << original;
        QTest::addRow("%s, cancel", how) << how << int(DialogService::Cancel) << false << original;
    }
}

void TestQTXEditor::unsavedTextIsNeverDroppedSilently()
{
    QFETCH(QString, how);
    QFETCH(int, answer);
    QFETCH(bool, goesOn);
    QFETCH(QByteArray, saved);
    // Written again for each row, as the rows that save change the file.
    testfiles::write(path("keep.qtx"), "@DEBUG(x)\n");
    testfiles::write(path("other.qtx"), "other");
    Editor e(dataFolder());
    QVERIFY(e.frm.LoadFromFile(path("keep.qtx")));
    e.frm.show();
    e.type("changed ");
    e.dialogs.answers = {answer};
    // Only the Open rows that go on reach the chooser and use this answer.
    e.dialogs.fileAnswers = {{path("other.qtx")}};
    if (how == u"close box")
        e.frm.close();
    else if (how.startsWith("btn"))
        e.click(how.toLatin1());
    else
        e.trigger(how.toLatin1());

    const QString question = "save changes: The script \"" + path("keep.qtx") +
                             "\" has changes that are not saved. Save them first?";
    // value(0) gives an empty string if nothing was asked, so a missing question fails the
    // comparison instead of reading past the list.
    QCOMPARE(e.dialogs.shown.value(0), question);
    QCOMPARE(testfiles::read(path("keep.qtx")), saved);
    if (how == u"btnOpen") {
        // Open replaces text and name together or, when cancelled, neither of them.
        QCOMPARE(e.text(), goesOn ? QString("other") : QString("changed @DEBUG(x)\n"));
        QCOMPARE(e.frm.EditedFileName, path(goesOn ? "other.qtx" : "keep.qtx"));
    } else {
        QCOMPARE(e.frm.isVisible(), !goesOn);
        // The result depends on the way out and not on the answer: OK and Exit accept, Cancel and
        // the close box reject, whether the text was saved or discarded.
        if (goesOn)
            QCOMPARE(e.frm.result(),
                     how == u"btnOK" || how == u"mnuExit" ? QDialog::Accepted : QDialog::Rejected);
        QCOMPARE(e.text(), QString("changed @DEBUG(x)\n"));
    }

    // Unchanged text goes without a question.
    Editor quiet(dataFolder());
    quiet.frm.show();
    quiet.click("btnCancel");
    QVERIFY(!quiet.frm.isVisible());
    QCOMPARE(quiet.dialogs.shown, QStringList());
}

void TestQTXEditor::unreadableAndUnwritableFiles()
{
    Editor e(dataFolder());
    e.type("mine");
    // A load that fails must leave the typed text and the empty file name as they were.
    QVERIFY(!e.frm.LoadFromFile(path("missing.qtx")));
    QCOMPARE(e.dialogs.shown.size(), 1);
    // Only the start is compared, because the reason after the colon comes from the system and may
    // vary.
    QVERIFY2(e.dialogs.shown[0].startsWith("error: Cannot open \"" + path("missing.qtx") + "\": "),
             qPrintable(e.dialogs.shown[0]));
    QCOMPARE(e.text(), QString("mine"));
    QCOMPARE(e.frm.EditedFileName, QString());

    // The folder in this path does not exist, so writing the file has to fail.
    e.dialogs.fileAnswers = {{path("no folder/x.qtx")}};
    QVERIFY(!e.frm.btnSaveAsClick());
    QVERIFY2(e.dialogs.shown.last().startsWith("error: Cannot save \"" + path("no folder/x.qtx") + "\": "),
             qPrintable(e.dialogs.shown.last()));
    QCOMPARE(e.frm.EditedFileName, QString());
    // The text still counts as changed after a failed save, so leaving the editor would ask again.
    QVERIFY(e.frm.synEdit->isModified());
}

void TestQTXEditor::encodingAndLineBreaksAreKept()
{
    // Latin-1 bytes stay Latin-1, a byte-order mark stays, CR LF stays CR LF
    // (inserted names too).
    testfiles::write(path("latin.qtx"), "caf\xe9\r\n");
    testfiles::write(path("bom.qtx"), "\xef\xbb\xbf@DEBUG(\xc3\xa4)\n");
    Editor e(dataFolder());
    QVERIFY(e.frm.LoadFromFile(path("latin.qtx")));
    // A lone E9 byte before CR is not valid UTF-8, so the file has to be read as Latin-1. Saving
    // must turn the letter back into that one byte.
    QCOMPARE(e.text(), QString::fromUtf8("café\r\n"));
    e.frm.synEdit->setCursorPosition(1, 0);
    e.dialogs.fileAnswers = {{"/x/1", "/x/2"}};
    e.click("btnInsertFiles");
    e.click("btnSave");
    QCOMPARE(testfiles::read(path("latin.qtx")), QByteArray("caf\xe9\r\n/x/1\r\n/x/2\r\n"));

    QVERIFY(e.frm.LoadFromFile(path("bom.qtx")));
    // The byte-order mark is not part of the text shown, yet it is written back in front. The "x"
    // typed at the start therefore lands behind the mark in the saved file.
    QCOMPARE(e.text(), QString::fromUtf8("@DEBUG(ä)\n"));
    QVERIFY(!e.frm.synEdit->isUndoAvailable()); // undo does not bring the last file back
    e.type("x");
    e.click("btnSave");
    QCOMPARE(testfiles::read(path("bom.qtx")), QByteArray("\xef\xbb\xbfx@DEBUG(\xc3\xa4)\n"));
}

void TestQTXEditor::formatDescription()
{
    QTemporaryDir empty;
    Editor missing(empty.path() + u'/');
    missing.click("btnCTDFile");
    QCOMPARE(missing.dialogs.shown, QStringList{"warning: quillTray: QTX File Description Missing!"});

    // qCompress puts a four-byte length before the compressed data; removing it leaves a plain
    // zlib stream.
    testfiles::write(path("QTX Files.ctd"), qCompress("[Sections]\nCount=1\n1=Lines\n").mid(4));
    Editor e(dataFolder());
    QString title;
    QString document;
    // Set before the command, which returns only once the viewer is closed. It reads the viewer
    // inside that modal loop and then closes whichever modal window is open, so the test cannot
    // hang.
    QTimer::singleShot(0, [&] {
        if (auto *viewer = qobject_cast<TfrmDLGCTDViewer *>(QApplication::activeModalWidget())) {
            title = viewer->windowTitle();
            document = viewer->DocumentFileName;
        }
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    e.trigger("mnuCTDFile");
    QCOMPARE(title, QString("QTX File Format"));
    QCOMPARE(document, path("QTX Files.ctd"));
    QCOMPARE(e.dialogs.shown, QStringList());
}

void TestQTXEditor::helpAndAbout()
{
    QTemporaryDir empty;
    Editor missing(empty.path() + u'/');
    missing.click("btnHelpContents");
    // Without a help page no help window is asked for; one dialog is shown in its place.
    QCOMPARE(missing.calls, QStringList());
    QCOMPARE(missing.dialogs.shown.size(), 1);

    QVERIFY(QDir(m_dir.path()).mkpath("help"));
    testfiles::write(path("help/index.html"), "<p>help</p>");
    Editor e(dataFolder());
    e.click("btnHelpContents");
    e.click("btnHelpAbout");
    QCOMPARE(e.calls, (QStringList{"help\t" + path("help/index.html") + "\tquillTray Help", "about"}));
}

void TestQTXEditor::shortcutsReachTheCommands_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("asked");
    QTest::newRow("New, Ctrl+N") << QKeySequence(Qt::CTRL | Qt::Key_N)
                                 << "question: This will clear the current editor, are you sure?";
    QTest::newRow("Save As, F12") << QKeySequence(Qt::Key_F12) << "file: dlgSave";
    QTest::newRow("Open, Ctrl+O") << QKeySequence(Qt::CTRL | Qt::Key_O) << "file: dlgOpen";
    QTest::newRow("Directory, Ctrl+Alt+D")
        << QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_D) << "folder: Insert Directory Name";
    QTest::newRow("File names, Ctrl+Alt+F") << QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F) << "file: dlgAny";
    QTest::newRow("From file, Shift+Ctrl+Alt+F")
        << QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::ALT | Qt::Key_F) << "file: dlgInsert";
    QTest::newRow("Description, Alt+F1")
        << QKeySequence(Qt::ALT | Qt::Key_F1) << "warning: quillTray: QTX File Description Missing!";
}

void TestQTXEditor::shortcutsReachTheCommands()
{
    QFETCH(QKeySequence, keys);
    QFETCH(QString, asked);
    // An empty data folder is what brings up the warning expected in the Alt+F1 row.
    QTemporaryDir empty;
    Editor e(empty.path() + u'/');
    e.frm.show();
    QApplication::setActiveWindow(&e.frm);
    // Shortcuts act only in the active window, so the keys must wait for it.
    QVERIFY(QTest::qWaitForWindowActive(&e.frm));
    e.frm.synEdit->setFocus();
    // Sent to the text widget, which has key bindings of its own, to show that the window's
    // commands win over them.
    QTest::keySequence(e.frm.synEdit, keys);
    QCOMPARE(e.dialogs.shown, QStringList{asked});
}

void TestQTXEditor::gutterNumbersFromZeroAndMarksChanges()
{
    QString script;
    for (int i = 0; i < 12; ++i)
        script += QStringLiteral("@DEBUG(%1)\n").arg(i);
    testfiles::write(path("gutter.qtx"), script.toUtf8());
    Editor e(dataFolder());
    QVERIFY(e.frm.LoadFromFile(path("gutter.qtx")));
    e.frm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e.frm));
    // Numbers start at zero and are padded to four digits, so the twelfth line shows 0011. The
    // wait allows for a gutter filled in after the window appears.
    QTRY_COMPARE(marginText(e.frm.synEdit, 0), QString("0000"));
    QCOMPARE(marginText(e.frm.synEdit, 11), QString("0011"));

    QsciScintilla *edit = e.frm.synEdit;
    QCOMPARE(edit->markersAtLine(3), 0u);
    edit->setCursorPosition(3, 0);
    e.type("x");
    // The markers come back as a bit mask: marker 1 gives the value 2 and marker 2 the value 4.
    // Comparing for equality also proves that saving removes the first mark as it sets the second.
    const unsigned changed = 1u << 1;
    const unsigned saved = 1u << 2;
    QCOMPARE(edit->markersAtLine(3), changed);
    QCOMPARE(edit->markersAtLine(4), 0u);
    e.click("btnSave");
    QCOMPARE(edit->markersAtLine(3), saved);
}

void TestQTXEditor::textIsColouredByTheLanguage()
{
    Editor e(dataFolder());
    // The umlauts at the front shift all later byte positions, so a mix-up of characters and bytes
    // would show in the checks below.
    const QString text = QString::fromUtf8("äö @FILE.COPY(#TEMP#a, b)\n// note\n:Again\n@NOPE(x)\n");
    e.frm.synEdit->setText(text);
    // Styles the whole text at once, from the start to the end (-1). The window is not shown, so
    // no painting would trigger it.
    e.frm.synEdit->SendScintilla(QsciScintilla::SCI_COLOURISE, 0, -1);
    QsciScintilla *edit = e.frm.synEdit;
    QCOMPARE(styleAt(edit, text, text.indexOf("FILE")), int(QTXStyle::Command));
    QCOMPARE(styleAt(edit, text, text.indexOf("COPY")), int(QTXStyle::SubCommand));
    // Index 5 is the closing "#", which has to belong to the variable; the "a" right behind it is
    // plain text again.
    QCOMPARE(styleAt(edit, text, text.indexOf("#TEMP#") + 5), int(QTXStyle::Variable));
    QCOMPARE(styleAt(edit, text, text.indexOf("a,")), int(QTXStyle::Default));
    QCOMPARE(styleAt(edit, text, text.indexOf("note")), int(QTXStyle::Comment));
    QCOMPARE(styleAt(edit, text, text.indexOf("Again")), int(QTXStyle::Label));
    QCOMPARE(styleAt(edit, text, text.indexOf("NOPE")), int(QTXStyle::Unknown));
}

QTEST_MAIN(TestQTXEditor)
void TestQTXEditor::aLongerRibbonScrollsInsteadOfWideningTheWindow()
{
    // Captions as long as a translation may make them: the window keeps its
    // size (it would have grown past the screen) and the ribbon scrolls,
    // its scroll bar given room below the buttons.
    Editor editor(dataFolder());
    // Done before the window is shown, so its first layout already has to cope with the long
    // captions.
    for (QToolButton *button : editor.frm.spkQTXEditor->findChildren<QToolButton *>())
        button->setText(button->text().repeated(6));
    editor.frm.resize(916, 619);
    editor.frm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor.frm));
    QCOMPARE(editor.frm.width(), 916);
    // A minimum width of 916 or more would force the window wider, so the ribbon must not pass its
    // full width on to the window.
    QVERIFY2(editor.frm.minimumSizeHint().width() < 916,
             qPrintable(QString::number(editor.frm.minimumSizeHint().width())));
    auto *scroller = editor.frm.findChild<QScrollArea *>(QStringLiteral("ribbonScroller"));
    QVERIFY(scroller);
    // A range above zero means that the ribbon's content is wider than its view.
    QTRY_VERIFY(scroller->horizontalScrollBar()->maximum() > 0);
    // Equal heights show that the scroll bar takes no room from the buttons. Both checks retry
    // while the layout settles.
    QTRY_COMPARE(scroller->viewport()->height(), scroller->widget()->height());
}

#include "tst_qtxeditor.moc"
