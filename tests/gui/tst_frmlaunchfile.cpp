/*
 * Runs small script files through RunScriptFile and works directly on the TfrmLaunchFile window
 * that logs them. The run tests write a script into a temporary folder, pass a ScriptEnvironment
 * with fake services, and check the window, the recorded dialogs or the reported failures.
 * RunScriptFile returns only when the script is over, so a test looks inside a run through a zero
 * timer or a dialog callback set up beforehand. The remaining tests build the window themselves
 * and use its log, buttons and list without any script.
 */
#include "gui/script/frmlaunchfile.h"
#include "gui/script/guiscripthost.h"
#include "gui/script/logmodel.h"
#include "gui/script/scriptenvironment.h"
#include "platform/fake/fakeplatform.h"
#include "support/testfiles.h"
#include "support/testscripthost.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

// A clock that moves on by `step` each time it is read, so a run lasts
// seconds on it without the test waiting for them.
class SteppingClock final : public Clock {
public:
    explicit SteppingClock(qint64 step) : m_step(step) {}
    QDateTime now() override { return QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3)); }
    qint64 millisecondsSinceStart() override
    {
        // Returns the value from before the step: with a step of 100 the reads give 0, 100, 200.
        lastRead = m_next;
        m_next += m_step;
        return lastRead;
    }

    // Lets a test see the time without reading the clock, which would move it on. It is -1 until
    // the first read.
    qint64 lastRead = -1;

private:
    qint64 m_step;
    qint64 m_next = 0;
};

class TestFrmLaunchFile : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Qt Test runs every slot on the same object, so what one test leaves in these members is
    // still there for the next.
    FakePlatform m_platform;
    RecordingDialogs m_dialogs;
    FixedClock m_clock;

    ScriptEnvironment environment()
    {
        return ScriptEnvironment{m_platform, m_dialogs, m_clock, {QStringLiteral("/usr/bin/quilltray")},
                                 {},         {}};
    }

private slots:
    void runsHiddenAndGoesAwayAfterwards();
    void longRunShowsItselfAndCanBeCancelled();
    void debugShowMakesItVisible();
    void longSleepShowsTheWindowAndAnswersCancel();
    void errorsEndTheRunAndAreSaidOnce();
    void logScrollsSidewaysToItsLongestEntry();
    void clearAsksFirst();
    void saveWritesEveryEntry();
    void holdsManyEntries();
};

// Guarded pointers, because a window deletes itself after its run: the QPointer then turns null
// instead of dangling.
QList<QPointer<TfrmLaunchFile>> runnerWindows()
{
    QList<QPointer<TfrmLaunchFile>> windows;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *frm = qobject_cast<TfrmLaunchFile *>(w))
            windows << frm;
    }
    return windows;
}

void TestFrmLaunchFile::runsHiddenAndGoesAwayAfterwards()
{
    testfiles::write(m_dir.filePath("a.qtx"), "@DEBUG(hello)\n");
    ScriptEnvironment env = environment();
    RunScriptFile(env, m_dir.filePath("a.qtx"));
    const auto windows = runnerWindows();
    // The window is still found after the run because its deletion is only posted. Its log has to
    // be read before the posted deletions are delivered below.
    QCOMPARE(windows.size(), 1);
    QVERIFY(!windows.first()->isVisible());
    QCOMPARE(windows.first()->log().count(), 3);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(windows.first().isNull());
}

void TestFrmLaunchFile::longRunShowsItselfAndCanBeCancelled()
{
    // The script loops for ever, so RunScriptFile can return only if the click on Cancel ends it.
    testfiles::write(m_dir.filePath("long.qtx"), ":loop\n@DEBUG(tick)\n@SLEEP(20)\n@GOTO(loop)\n");
    SteppingClock clock(100);
    bool wasVisible = false;
    qint64 shownAt = -1;
    // The run lets events through only once its window is up, so this runs
    // at the first moment the window can be reached.
    QTimer::singleShot(0, [&] {
        const auto windows = runnerWindows();
        QVERIFY(!windows.isEmpty());
        wasVisible = windows.last()->isVisible();
        shownAt = clock.lastRead;
        windows.last()->btnCancel->click();
    });
    ScriptEnvironment env{m_platform, m_dialogs, clock, {}, {}, {}};
    QElapsedTimer timer;
    timer.start();
    RunScriptFile(env, m_dir.filePath("long.qtx"));
    QVERIFY(wasVisible);
    // The clock moves 100 per read, so the window may come up at most ten reads after the limit
    // has been reached.
    QVERIFY2(shownAt > GuiScriptHost::kShowAfterMs && shownAt <= GuiScriptHost::kShowAfterMs + 1000,
             qPrintable(QString::number(shownAt)));
    QVERIFY2(timer.elapsed() < 10000, "Cancel did not stop the run");
}

void TestFrmLaunchFile::debugShowMakesItVisible()
{
    bool visibleDuringRun = false;
    int rowsShown = 0;
    m_dialogs.shown.clear();
    testfiles::write(m_dir.filePath("show.qtx"), "@DEBUG(one)\n@DEBUG.SHOW()\n@DIALOG(check)\n");
    // The message box is where the test looks at the window.
    struct Probe final : DialogService {
        // Must be set before the run starts, since showMessage calls it unchecked and an empty
        // std::function throws.
        std::function<void()> onMessage;
        void showMessage(const QString &) override { onMessage(); }
        void showWarning(const QString &, const QString &) override {}
        int askYesNo(const QString &) override { return No; }
        void showError(const QString &) override {}
    } probe;
    probe.onMessage = [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *frm = qobject_cast<TfrmLaunchFile *>(w)) {
                visibleDuringRun = frm->isVisible();
                // Taken while @DIALOG is being carried out. The count is kept in a local because
                // the window may be gone once the run returns.
                rowsShown = frm->lbLog->model()->rowCount();
            }
        }
    };
    ScriptEnvironment env{m_platform, probe, m_clock, {}, {}, {}};
    RunScriptFile(env, m_dir.filePath("show.qtx"));
    QVERIFY(visibleDuringRun);
    QCOMPARE(rowsShown, 5); // RAW, Executing, one, RAW and Executing of DEBUG.SHOW
}

void TestFrmLaunchFile::longSleepShowsTheWindowAndAnswersCancel()
{
    // The pause is 60 seconds and the test allows 10 of real time, so waiting it out would fail.
    testfiles::write(m_dir.filePath("sleeps.qtx"), "@SLEEP(60000)\n@DEBUG(after)\n");
    SteppingClock clock(1000);
    bool wasVisible = false, quiet = false;
    QTimer::singleShot(0, [&] {
        const auto windows = runnerWindows();
        QVERIFY(!windows.isEmpty());
        wasVisible = windows.last()->isVisible();
        // A background run must not take the keyboard from the user (the
        // offscreen platform activates every window, so the request is checked).
        quiet = windows.last()->testAttribute(Qt::WA_ShowWithoutActivating);
        windows.last()->btnCancel->click();
    });
    ScriptEnvironment env{m_platform, m_dialogs, clock, {}, {}, {}};
    QElapsedTimer timer;
    timer.start();
    RunScriptFile(env, m_dir.filePath("sleeps.qtx"));
    QVERIFY(wasVisible);
    QVERIFY(quiet);
    QVERIFY2(timer.elapsed() < 10000, "Cancel was not answered during the pause");
}

void TestFrmLaunchFile::errorsEndTheRunAndAreSaidOnce()
{
    testfiles::write(m_dir.filePath("fails.qtx"), "@DEBUG(one)\n@SHELL.RUN(/opt/tool, -x)\n@DEBUG(two)\n");
    // The fake platform's start error comes back as the number at the end of the failure message.
    m_platform.startError = 2;
    ScriptEnvironment env = environment();
    QStringList said;
    env.scriptFailed = [&](const QString &message) { said << message; };
    RunScriptFile(env, m_dir.filePath("fails.qtx"));
    RunScriptFile(env, m_dir.filePath("missing.qtx"));
    // Reset before the checks: a failing QCOMPARE leaves the function at once, and later tests
    // share this platform.
    m_platform.startError = 0;
    QCOMPARE(said.size(), 2);
    QCOMPARE(said[0], QStringLiteral("fails.qtx stopped at line 1: Failed to execute /opt/tool -x : 2"));
    QVERIFY2(said[1].startsWith("missing.qtx did not run: "), qPrintable(said[1]));
    QVERIFY(m_dialogs.shown.isEmpty());
}

void TestFrmLaunchFile::logScrollsSidewaysToItsLongestEntry()
{
    TfrmLaunchFile frm(m_dialogs);
    const QString longEntry = QStringLiteral("Line: [7] - ") + QString(400, u'w') + QStringLiteral(" end");
    frm.log().append(QStringLiteral("short"));
    frm.log().append(longEntry);
    frm.log().append(QStringLiteral("short again"));
    frm.logModel().flush();
    frm.resize(400, 300);
    frm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frm));
    // Retried, as the view works out its scroll range only once events are handled.
    QTRY_VERIFY(frm.lbLog->horizontalScrollBar()->maximum() > 0);
    const QModelIndex row = frm.lbLog->model()->index(1, 0);
    // The row must be as wide as the whole text, or scrolling would never reach its end.
    QVERIFY(frm.lbLog->visualRect(row).width() >= frm.lbLog->fontMetrics().horizontalAdvance(longEntry));
    QCOMPARE(frm.lbLog->textElideMode(), Qt::ElideNone);
}

void TestFrmLaunchFile::clearAsksFirst()
{
    TfrmLaunchFile frm(m_dialogs);
    frm.log().append(QStringLiteral("entry"));
    // One answer for each click: No and Cancel both keep the entry, and only the third click,
    // answered Yes, empties the log.
    m_dialogs.answers = {DialogService::No, DialogService::Cancel, DialogService::Yes};
    frm.btnClearLog->click();
    frm.btnClearLog->click();
    QCOMPARE(frm.log().count(), 1);
    frm.btnClearLog->click();
    QCOMPARE(frm.log().count(), 0);
    QCOMPARE(m_dialogs.shown.last(), QStringLiteral("question: Clear Log?"));
}

void TestFrmLaunchFile::saveWritesEveryEntry()
{
    TfrmLaunchFile frm(m_dialogs);
    frm.log().append(QStringLiteral("a"));
    frm.log().append(QStringLiteral("Executing {p1\r\np2\r\n}"));
    m_dialogs.shown.clear();
    // One answer per click: a path that can be written, one in a folder that does not exist, and
    // an empty list for a cancelled dialog.
    m_dialogs.fileAnswers = {{m_dir.filePath("out.log")}, {m_dir.filePath("no/such/folder/x.log")}, {}};
    frm.btnSaveLog->click();
    // Line breaks inside an entry are written as they are, and each entry is closed by a single
    // "\n".
    QCOMPARE(testfiles::read(m_dir.filePath("out.log")), QByteArray("a\nExecuting {p1\r\np2\r\n}\n"));
    frm.btnSaveLog->click(); // a file that cannot be written: said as an error
    frm.btnSaveLog->click(); // cancelled: nothing
    // Three file dialogs and one error. The error comes third, straight after the dialog whose
    // path failed.
    QCOMPARE(m_dialogs.shown.size(), 4);
    QCOMPARE(m_dialogs.shown.mid(0, 2), (QStringList{"file: dlgSave", "file: dlgSave"}));
    QVERIFY2(m_dialogs.shown[2].startsWith("error: "), qPrintable(m_dialogs.shown[2]));
    QCOMPARE(frm.dlgSave.defaultSuffix, QStringLiteral("log"));
}

void TestFrmLaunchFile::holdsManyEntries()
{
    TfrmLaunchFile frm(m_dialogs);
    for (int i = 0; i < 200000; ++i)
        frm.log().append(QStringLiteral("entry %1").arg(i));
    frm.logModel().flush();
    frm.show();
    frm.lbLog->scrollToBottom();
    QCOMPARE(frm.lbLog->model()->rowCount(), 200000);
    // Rows count from 0, so this is the last one. Together with the row count it shows that no old
    // entries are dropped to make room.
    QCOMPARE(frm.lbLog->model()->index(199999, 0).data().toString(), QStringLiteral("entry 199999"));
}

// The moc include below has to stay, because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestFrmLaunchFile)
#include "tst_frmlaunchfile.moc"
