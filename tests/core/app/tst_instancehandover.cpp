// What a tray start hands to the running instance, on a fake channel.
#include "core/app/instancehandover.h"
#include "platform/fake/fakeinstancechannel.h"
#include "support/testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Every row calls handOver on a fake channel and checks three things: the result, the lines the
// channel recorded, and the message. The message is returned through a pointer and not printed, so
// it has no program name in front.
class TestInstanceHandOver : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void handOver_data();
    void handOver();
};

void TestInstanceHandOver::handOver_data()
{
    // Scripts are named relative to the test's folder, where "here.qtx" exists.
    QTest::addColumn<QStringList>("scripts");
    QTest::addColumn<QStringList>("windowRequest");
    QTest::addColumn<bool>("running");
    // answer is what the fake channel is told to reply and result is what handOver returns. They
    // differ where handOver settles the matter without a delivery.
    QTest::addColumn<InstanceChannel::Forward>("answer");
    QTest::addColumn<InstanceChannel::Forward>("result");
    QTest::addColumn<QStringList>("handedOver"); // "$T" is the test's folder
    QTest::addColumn<QString>("error");
    using F = InstanceChannel::Forward;
    const QString noAnswer =
        QStringLiteral("quillTray is running but did not answer; try again, or end it first");

    // With nothing running the prepared answer does not matter: the result is NoInstance, which
    // leaves the start to this process.
    QTest::newRow("nothing runs: this start becomes the instance")
        << QStringList{"here.qtx"} << QStringList{} << false << F::Delivered << F::NoInstance << QStringList{}
        << QString();
    // The running instance may have another current folder, so a relative name would mean a
    // different file there; the path is made absolute before it is sent.
    QTest::newRow("a script, made absolute")
        << QStringList{"here.qtx"} << QStringList{} << true << F::Delivered << F::Delivered
        << QStringList{"hand-over\t$T/here.qtx"} << QString();
    // A bare hand-over without arguments stands for the launcher window.
    QTest::newRow("no script: the launcher window") << QStringList{} << QStringList{} << true << F::Delivered
                                                    << F::Delivered << QStringList{"hand-over"} << QString();
    // The window request takes the place of the scripts, so the missing gone.qtx is neither sent
    // nor reported.
    QTest::newRow("a window request, whatever the scripts")
        << QStringList{"gone.qtx"} << QStringList{"--menu"} << true << F::Delivered << F::Delivered
        << QStringList{"hand-over\t--menu"} << QString();
    // One missing script stops the whole hand-over, so here.qtx is not sent either. The result is
    // NoAnswer although the channel would have delivered; the message tells this case from a
    // silent instance.
    QTest::newRow("a missing script while one runs: nothing handed over")
        << QStringList{"here.qtx", "gone.qtx"} << QStringList{} << true << F::Delivered << F::NoAnswer
        << QStringList{} << "cannot find the script \"gone.qtx\"; nothing was handed to quillTray";
    // The same missing name is no error here: NoInstance comes back with an empty message.
    QTest::newRow("a missing script while none runs: the new tray says so")
        << QStringList{"gone.qtx"} << QStringList{} << false << F::Delivered << F::NoInstance << QStringList{}
        << QString();
    QTest::newRow("the instance does not answer") << QStringList{"here.qtx"} << QStringList{} << true
                                                  << F::NoAnswer << F::NoAnswer << QStringList{} << noAnswer;
}

void TestInstanceHandOver::handOver()
{
    QFETCH(QStringList, scripts);
    QFETCH(QStringList, windowRequest);
    QFETCH(bool, running);
    QFETCH(InstanceChannel::Forward, answer);
    QFETCH(InstanceChannel::Forward, result);
    QFETCH(QStringList, handedOver);
    QFETCH(QString, error);
    testfiles::write(m_dir.filePath(QStringLiteral("here.qtx")), "@DEBUG(x)\n");
    const QString before = QDir::currentPath();
    // handOver resolves relative names against the current folder, so the test moves to where
    // here.qtx lies.
    QVERIFY(QDir::setCurrent(m_dir.path()));
    QStringList calls;
    FakeInstanceChannel channel(calls);
    channel.running = running;
    channel.answer = answer;
    QString said;
    const InstanceChannel::Forward got = ::handOver(channel, scripts, windowRequest, &said);
    // Restored before the comparisons, because a failing QCOMPARE returns at once and would leave
    // the process in the test's folder.
    QDir::setCurrent(before);
    QCOMPARE(got, result);
    // The temporary folder's name differs from run to run, so $T is filled in here.
    QCOMPARE(calls, handedOver.replaceInStrings(QStringLiteral("$T"), m_dir.path()));
    QCOMPARE(said, error);
}

QTEST_GUILESS_MAIN(TestInstanceHandOver)
#include "tst_instancehandover.moc"
