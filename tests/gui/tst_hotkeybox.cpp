/*
 * Drives the hotkey settings box through simulated keys and clicks, then checks three outcomes:
 * the text of the config file, the number of save callbacks and the messages caught by
 * RecordingDialogs. Each box gets its file path, a flag for whether a key can be grabbed, and the
 * callback. The last test leaves the box aside and asks the platform hotkey object itself for a
 * refusal.
 */
#include "gui/configdlg/hotkeybox.h"
#include "platform/globalhotkey.h"
#include "support/testfiles.h"
#include "support/testscripthost.h"

#include <QDir>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

class TestHotkeyBox : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // The directory belongs to the test object, so this file outlives a single test function.
    // Tests that depend on its content write it first.
    QString cfg() const { return m_dir.filePath("QuillTray.cfg"); }

private slots:
    void showsAndSavesTheSetting();
    void clearedMeansNoHotkey();
    void fileThatCannotBeWrittenIsSaid();
    void saysWhatToDoWithoutAGrab_data();
    void saysWhatToDoWithoutAGrab();
    void noGrabWithoutX11();
};

void TestHotkeyBox::showsAndSavesTheSetting()
{
    testfiles::write(cfg(), "[Options]\nHotkey=Ctrl+Alt+K\n");
    RecordingDialogs dialogs;
    int saved = 0;
    HotkeyBox box(dialogs, cfg(), true, [&] { ++saved; });
    box.show();
    QCOMPARE(box.txtHotkey->keySequence(), QKeySequence(QStringLiteral("Ctrl+Alt+K")));
    // A second combination in a row is no part of a hotkey.
    box.txtHotkey->setFocus();
    QTest::keyClick(box.txtHotkey, Qt::Key_Space, Qt::MetaModifier);
    // Typed without a pause, X joins the same recording, which QKeySequenceEdit would give as
    // "Meta+Space, X".
    QTest::keyClick(box.txtHotkey, Qt::Key_X);
    QTRY_COMPARE_WITH_TIMEOUT(saved, 1, 5000); // once the keys are let go for a moment
    // The line end right after Space proves that X was dropped.
    QVERIFY2(testfiles::read(cfg()).contains("Hotkey=Meta+Space\r\n"), testfiles::read(cfg()).constData());
    QCOMPARE(box.txtHotkey->keySequence(), QKeySequence(QStringLiteral("Meta+Space")));
    // Shown again: read afresh from the file.
    box.hide();
    // F12 differs from both earlier values, so a box still holding Meta+Space would fail below.
    testfiles::write(cfg(), "[Options]\nHotkey=F12\n");
    box.show();
    QCOMPARE(box.txtHotkey->keySequence(), QKeySequence(Qt::Key_F12));
    QVERIFY(dialogs.shown.isEmpty());
}

void TestHotkeyBox::clearedMeansNoHotkey()
{
    testfiles::write(cfg(), "[Options]\nHotkey=Ctrl+Alt+K\n");
    RecordingDialogs dialogs;
    int saved = 0;
    HotkeyBox box(dialogs, cfg(), true, [&] { ++saved; });
    box.show();
    box.btnClearHotkey->click();
    // No waiting here: clearing saves within the click, unlike typed keys.
    QCOMPARE(saved, 1);
    QVERIFY(box.txtHotkey->keySequence().isEmpty());
    QVERIFY2(testfiles::read(cfg()).contains("Hotkey=\r\n"), testfiles::read(cfg()).constData());
}

void TestHotkeyBox::fileThatCannotBeWrittenIsSaid()
{
    const QString folder = m_dir.filePath("folder.cfg");
    // A directory at the config path makes opening it for writing fail, whatever the user's
    // rights.
    QDir().mkpath(folder);
    RecordingDialogs dialogs;
    int saved = 0;
    HotkeyBox box(dialogs, folder, true, [&] { ++saved; });
    box.show();
    box.btnClearHotkey->click();
    // The callback reports successful writes only, so a failure must leave the count at 0.
    QCOMPARE(saved, 0);
    QCOMPARE(dialogs.shown.size(), 1);
    QVERIFY2(dialogs.shown.first().startsWith("error: "), qPrintable(dialogs.shown.first()));
}

void TestHotkeyBox::saysWhatToDoWithoutAGrab_data()
{
    QTest::addColumn<bool>("grabAvailable");
    QTest::addColumn<QString>("said");
    QTest::newRow("X11: the key works") << true << "open the launcher window from anywhere";
    QTest::newRow("elsewhere: the desktop's shortcut") << false << "does not let quillTray take a key";
}

void TestHotkeyBox::saysWhatToDoWithoutAGrab()
{
    QFETCH(bool, grabAvailable);
    QFETCH(QString, said);
    RecordingDialogs dialogs;
    HotkeyBox box(dialogs, cfg(), grabAvailable, {});
    QVERIFY2(box.stHotkeyHelp->text().contains(said), qPrintable(box.stHotkeyHelp->text()));
    QVERIFY(box.stHotkeyHelp->text().contains(QStringLiteral("\"quilltray --launcher\"")));
}

void TestHotkeyBox::noGrabWithoutX11()
{
    // The offscreen platform has no X server: the key is refused with what to do.
    const std::unique_ptr<GlobalHotkey> hotkey = createGlobalHotkey();
    QVERIFY(!globalHotkeysAvailable());
    QVERIFY(!hotkey->available());
    const QString said = hotkey->set(QKeySequence(QStringLiteral("Meta+Space")));
    QVERIFY2(said.contains(QStringLiteral("\"quilltray --launcher\"")), qPrintable(said));
    // An empty result therefore doesn't prove that the key was taken.
    QCOMPARE(hotkey->set(QKeySequence(QStringLiteral("Meta+Space"))), QString()); // said once
    QCOMPARE(hotkey->set(QKeySequence()), QString());
}

// The moc include must follow, because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestHotkeyBox)
#include "tst_hotkeybox.moc"
