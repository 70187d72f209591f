/*
 * Answers modal dialogs from inside their own event loops, because the call that opens one does
 * not return until it is answered. An action is queued first; the blocking call then shows the
 * dialog, the action inspects and closes it, and the test compares the result and the values
 * copied out. The test of the program's end has to stay last: what it begins holds for the rest of
 * the process, and questions asked afterwards return Cancel without a window.
 */
#include "core/dialogs/dialogservice.h"
#include "gui/common/placement.h"
#include "gui/common/programend.h"
#include "gui/dialogs/frmask.h"
#include "gui/dialogs/frmdlgwarning.h"
#include "gui/dialogs/guidialogservice.h"
#include "platform/fake/fakeplatform.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Acts on the dialog that opens next, once it is shown.
template <typename Dialog> void whenShown(const std::function<void(Dialog *)> &act)
{
    // The timer fires only when an event loop runs, here the dialog's own, so this must be called
    // before the call that opens the dialog. The action is copied into the timer because it runs
    // after this function has returned; locals it captures by reference must still be alive then.
    QTimer::singleShot(0, [act] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        // A failed QVERIFY returns from this lambda only, not from the test function that queued
        // it.
        QVERIFY(dialog);
        act(dialog);
    });
}

} // namespace

class TestDialogs : public QObject {
    Q_OBJECT
private slots:
    void askYesNo_data();
    void askYesNo();
    void warningShowsTitleTwice();
    void longMessagesScrollInsteadOfGrowing();
    void clickOnHeadingCloses();
    void bringsItselfToTheFrontOnce();
    void programQuestion_data();
    void programQuestion();
    // Last: the program's end cannot be undone.
    void theProgramsEndAnswersEveryWindow();
};

void TestDialogs::askYesNo_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("result");
    QTest::newRow("Enter chooses Yes") << 0 << DialogService::Yes;
    // Escape and the close box are told apart here: Escape is a No, while closing the window gives
    // Cancel.
    QTest::newRow("Escape chooses No") << 1 << DialogService::No;
    QTest::newRow("No button") << 2 << DialogService::No;
    QTest::newRow("close box is neither") << 3 << DialogService::Cancel;
}

void TestDialogs::askYesNo()
{
    QFETCH(int, action);
    QFETCH(int, result);
    QString shownText;
    whenShown<TfrmAsk>([&](TfrmAsk *dialog) {
        // Copied while the dialog is open, so that it can still be compared once AskYesNo has
        // returned.
        shownText = dialog->Memo1->toPlainText();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Question"));
        switch (action) {
        case 0:
            QTest::keyClick(dialog, Qt::Key_Return);
            break;
        case 1:
            QTest::keyClick(dialog, Qt::Key_Escape);
            break;
        case 2:
            dialog->btnNo->click();
            break;
        default:
            dialog->close();
        }
    });
    QCOMPARE(AskYesNo(QStringLiteral("Clear Log?")), result);
    QCOMPARE(shownText, QStringLiteral("Clear Log?"));
}

void TestDialogs::programQuestion_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("result");
    QTest::newRow("Enter chooses Yes") << 0 << DialogService::Yes;
    QTest::newRow("Escape chooses No") << 1 << DialogService::No;
    // Unlike in askYesNo, the close box of this question counts as No, so a user who closes it
    // gives no third answer.
    QTest::newRow("the close box is No") << 2 << DialogService::No;
}

void TestDialogs::programQuestion()
{
    QFETCH(int, action);
    QFETCH(int, result);
    FakePlatform platform;
    GuiDialogService dialogs(platform);
    whenShown<QMessageBox>([&](QMessageBox *box) {
        // The program's own box: its name and picture, not "Question".
        QCOMPARE(box->objectName(), QStringLiteral("frmProgramQuestion"));
        QCOMPARE(box->windowTitle(), QStringLiteral("quillTray"));
        QVERIFY(!box->windowIcon().isNull());
        QVERIFY(!box->iconPixmap().isNull());
        QCOMPARE(box->text(), QStringLiteral("Make a menu?"));
        QVERIFY(box->findChild<QPushButton *>(QStringLiteral("btnYes")));
        QVERIFY(box->findChild<QPushButton *>(QStringLiteral("btnNo")));
        // Centred on the available area of the screen under the pointer.
        const QPoint offCentre = box->frameGeometry().center() - availableAreaUnderPointer().center();
        // Centres of rectangles are rounded to whole pixels, so a small offset is allowed: 1,-1
        // adds up to 2 and passes, 2,1 adds up to 3 and fails.
        QVERIFY2(offCentre.manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2 off the centre").arg(offCentre.x()).arg(offCentre.y())));
        if (action == 0)
            QTest::keyClick(box, Qt::Key_Return);
        else if (action == 1)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->close();
    });
    QCOMPARE(dialogs.askProgramQuestion(QStringLiteral("Make a menu?")), result);
}

void TestDialogs::theProgramsEndAnswersEveryWindow()
{
    // A question waiting for an answer when the session ends is answered as
    // its close box answers it; from then on nothing opens a window.
    FakePlatform platform;
    GuiDialogService dialogs(platform);
    // Queued directly rather than through whenShown, as the kind of window does not matter. It
    // runs in the question's loop, so the end begins while askYesNo is still waiting.
    QTimer::singleShot(0, [] {
        QVERIFY(QApplication::activeModalWidget());
        QVERIFY(ProgramEnd::begin());
    });
    QCOMPARE(dialogs.askYesNo(QStringLiteral("Clear Log?")), DialogService::Cancel);
    QVERIFY(ProgramEnd::underway());
    // Each returns at once: a window would wait here for an answer.
    QCOMPARE(dialogs.askProgramQuestion(QStringLiteral("Make a menu?")), DialogService::Cancel);
    QCOMPARE(dialogs.askSaveChanges(QStringLiteral("Save?")), DialogService::Cancel);
    // An empty result is how the file dialog reports that nothing was chosen.
    QVERIFY(dialogs.chooseOpenFile({QStringLiteral("dlgOpen"), QStringLiteral("Open"), {}, {}}).isEmpty());
    dialogs.showMessage(QStringLiteral("said to the log, not in a window"));
}

void TestDialogs::warningShowsTitleTwice()
{
    QString caption, heading, message;
    // Starts as true so that the check at the end fails if the action never ran.
    bool checkVisible = true;
    whenShown<TfrmDLGWarning>([&](TfrmDLGWarning *dialog) {
        caption = dialog->windowTitle();
        heading = dialog->stTitle->text();
        message = dialog->memMSG->toPlainText();
        checkVisible = dialog->chkDontShow->isVisible();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    ShowWarningDialog(QStringLiteral("quillTray"), QStringLiteral("That form already exists!\nSecond line"));
    QCOMPARE(caption, QStringLiteral("quillTray"));
    QCOMPARE(heading, QStringLiteral("quillTray"));
    QCOMPARE(message, QStringLiteral("That form already exists!\nSecond line"));
    QVERIFY(!checkVisible);
}

void TestDialogs::longMessagesScrollInsteadOfGrowing()
{
    // A default QSize is invalid (-1 by -1), so the comparison below cannot pass unless the action
    // has filled it in.
    QSize size;
    whenShown<TfrmDLGWarning>([&](TfrmDLGWarning *dialog) {
        size = dialog->size();
        dialog->reject();
    });
    // Sixty lines of 200 characters, far more than fits in 438 by 170 pixels; the dialog must keep
    // that size.
    ShowWarningDialog(QStringLiteral("Long"), QString(200, u'x').append(u'\n').repeated(60));
    QCOMPARE(size, QSize(438, 170));
}

void TestDialogs::clickOnHeadingCloses()
{
    bool closed = false;
    whenShown<TfrmDLGWarning>([&](TfrmDLGWarning *dialog) {
        QTest::mouseClick(dialog->stTitle, Qt::LeftButton);
        // Read right after the click, inside the dialog's loop, so that it is the click that
        // closed it and not something later.
        closed = !dialog->isVisible();
    });
    ShowWarningDialog(QStringLiteral("t"), QStringLiteral("m"));
    QVERIFY(closed);
}

void TestDialogs::bringsItselfToTheFrontOnce()
{
    // Shown with show() instead of through a blocking call, so the test itself can watch the
    // timer.
    TfrmAsk dialog;
    // The timer already runs before the dialog is shown.
    QVERIFY(dialog.tmrBringtoFront->isActive());
    QCOMPARE(dialog.tmrBringtoFront->interval(), 1000);
    dialog.show();
    dialog.move(0, 0);
    // The limit of 3000 ms leaves room for the 1000 ms interval. The timer going inactive is what
    // proves that it acts just once.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.tmrBringtoFront->isActive(), 3000);
    QVERIFY(dialog.pos() != QPoint(0, 0)); // centred on the screen again
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
