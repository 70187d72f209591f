// A console start that only talks to the running tray: handing a tray mode
// over and asking for a rebuilt menu, on a fake channel.
#include "cli/trayprogram.h"
#include "commandline/commandline.h"
#include "core/app/windowrequest.h"
#include "platform/fake/fakeinstancechannel.h"
#include "support/streamcapture.h"

#include <QTest>

#include <cstdio>

namespace {

// The instance a row plays: running or not, and what it answers.
void addInstanceColumns()
{
    // Rows take their values in the order the columns were added, so the place of this call among
    // a test's own addColumn calls fixes where these two values stand.
    QTest::addColumn<bool>("running");
    QTest::addColumn<InstanceChannel::Forward>("answer");
}

// QFETCH looks a column up by name in the row being run, so this works outside the test function,
// provided its data function called addInstanceColumns.
void playInstance(FakeInstanceChannel &channel)
{
    QFETCH(bool, running);
    QFETCH(InstanceChannel::Forward, answer);
    channel.running = running;
    channel.answer = answer;
}

} // namespace

// Both tests put a fake channel into the state of the row, call the free function of the same
// name, and compare its status, its error text and the lines the channel recorded in calls.
class TestTrayProgram : public QObject {
    Q_OBJECT
private slots:
    void handOverTrayStart_data();
    void handOverTrayStart();
    void rebuildRunningMenu_data();
    void rebuildRunningMenu();
};

void TestTrayProgram::handOverTrayStart_data()
{
    QTest::addColumn<QStringList>("args");
    addInstanceColumns();
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("handedOver");
    QTest::addColumn<QByteArray>("said");
    using F = InstanceChannel::Forward;
    // Status -1 is no exit status: it tells the caller that nothing took the request and that it
    // has to go on and start the tray itself. The answer column has no bearing when nothing runs.
    QTest::newRow("none runs: the tray program starts")
        << QStringList{"--menu"} << false << F::Delivered << -1 << QStringList{} << QByteArray();
    QTest::newRow("a window request delivered") << QStringList{"--menu"} << true << F::Delivered << 0
                                                << QStringList{"hand-over\t--menu"} << QByteArray();
    // The fake records no line for a request that got no answer, so handedOver is empty here
    // although an instance runs.
    QTest::newRow("no answer: said, status 1")
        << QStringList{"--menu"} << true << F::NoAnswer << 1 << QStringList{}
        << QByteArray("quilltray: quillTray is running but did not answer; try again, or end it first\n");
}

void TestTrayProgram::handOverTrayStart()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QStringList, handedOver);
    QFETCH(QByteArray, said);
    QStringList calls;
    FakeInstanceChannel channel(calls);
    playInstance(channel);
    const CommandLine line = parseCommandLine(args);
    int got = 0;
    // The leading :: is needed because the test method hides the free function of the same name.
    // got is set while writtenTo runs, so it is ready for the next comparison.
    QCOMPARE(writtenTo([&](FILE *err) { got = ::handOverTrayStart(line, channel, err); }), said);
    QCOMPARE(got, status);
    QCOMPARE(calls, handedOver);
}

void TestTrayProgram::rebuildRunningMenu_data()
{
    addInstanceColumns();
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("handedOver");
    QTest::addColumn<bool>("said");
    using F = InstanceChannel::Forward;
    // Unlike a tray start, a rebuild with no instance is already done: status 0, no message and no
    // line.
    QTest::newRow("none runs: nothing to rebuild") << false << F::Delivered << 0 << false << false;
    QTest::newRow("rebuilt") << true << F::Delivered << 0 << true << false;
    QTest::newRow("no answer") << true << F::NoAnswer << 1 << false << true;
}

void TestTrayProgram::rebuildRunningMenu()
{
    QFETCH(int, status);
    QFETCH(bool, handedOver);
    QFETCH(bool, said);
    QStringList calls;
    FakeInstanceChannel channel(calls);
    playInstance(channel);
    int got = 0;
    const QByteArray written = writtenTo([&](FILE *err) { got = ::rebuildRunningMenu(channel, err); });
    QCOMPARE(got, status);
    // The expected line is built with the same encoder as real requests, so this test checks which
    // request is sent, not how it is spelled.
    const QString request =
        actionLine(u"hand-over", encodeWindowRequest({WindowRequest::Kind::RebuildMenu, {}}));
    QCOMPARE(calls, handedOver ? QStringList{request} : QStringList{});
    // Compared up to the semicolon, leaving the advice after it free to differ from the tray
    // start's. The next check makes sure that the other rows write nothing at all.
    QCOMPARE(written.startsWith("quilltray: quillTray is running but did not answer;"), said);
    QCOMPARE(written.isEmpty(), !said);
}

QTEST_GUILESS_MAIN(TestTrayProgram)
#include "tst_trayprogram.moc"
