#include "gui/app/frmmain.h"
#include "platform/fake/fakeplatform.h"
#include "support/testfiles.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestFrmMain : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString cfg() const { return m_dir.filePath("QuillTray.cfg"); }

    // The scan folder and the rest of the user's folders inside the test's folder.
    void useTestFolders(FakePlatform &platform) const
    {
        platform.userFolders.insert(QStringLiteral("appdata"), m_dir.filePath("appdata"));
    }

    static QStringList captions(const QMenu *menu)
    {
        QStringList out;
        for (const QAction *a : menu->actions())
            out << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return out;
    }

private slots:
    void menuFromTheConfiguration();
    void failingStartUpStillGivesAMenu();
    void exitRunsTheShutDownSequence();
};

void TestFrmMain::menuFromTheConfiguration()
{
    testfiles::write(cfg(), "[Options]\nQTNotifications=0\n[Cats]\nCount=1\n1=Web\n"
                            "[CatWeb]\nCount=2\n1=https://example.org|||||||\n2=mailto:x@example.com|||||||\n");
    FakePlatform platform;
    useTestFolders(platform);
    TfrmMain frm(platform, {});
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
    FakePlatform platform;
    useTestFolders(platform);
    platform.startError = 13;
    TfrmMain frm(platform, {});
    QStringList errors;
    frm.reportError = [&](const QString &message) { errors << message; };
    frm.FormCreate(cfg(), {});
    QCOMPARE(errors, QStringList{"Failed to execute " + m_dir.filePath("prog.exe") + " -x : 13"});
    QVERIFY(captions(frm.popTray).contains(QStringLiteral("&Exit")));
}

void TestFrmMain::exitRunsTheShutDownSequence()
{
    testfiles::write(cfg(), "[Options]\nQTNotifications=0\n");
    FakePlatform platform;
    useTestFolders(platform);
    TfrmMain frm(platform, {});
    frm.FormCreate(cfg(), {});
    QSignalSpy finished(&frm, &TfrmMain::finished);
    frm.popTray->actions().last()->trigger();
    QCOMPARE(finished.size(), 1);
    QVERIFY(testfiles::read(cfg()).contains("LastHour="));
}

QTEST_MAIN(TestFrmMain)
#include "tst_frmmain.moc"
