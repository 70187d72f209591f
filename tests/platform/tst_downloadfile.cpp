/*
 * Downloads from a local HTTP server and checks the single result that DownloadFile reports
 * through its finished signal. The table covers successes, HTTP errors, redirects, silence and the
 * size limit; a separate test starts a second download while the first still waits.
 */
#include "platform/network/downloadfile.h"
#include "support/localhttpserver.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

class TestDownloadFile : public QObject {
    Q_OBJECT
private slots:
    void download_data();
    void download();
    void startingAgainAbandonsTheFirst();
};

void TestDownloadFile::download_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("errorPart");
    QTest::newRow("plain") << "/d.txt" << true << QByteArray("[Header]\nVersion=2.0.0.0\n") << "";
    QTest::newRow("redirect followed") << "/moved" << true << QByteArray("[Header]\nVersion=2.0.0.0\n") << "";
    QTest::newRow("body ends at close, no length") << "/unsized" << true << QByteArray("abc") << "";
    // Exactly 4096 bytes pass, while the "/big" answer of 4097 must fail.
    QTest::newRow("just at the limit") << "/limit" << true << QByteArray(4096, 'x') << "";
    // The server is given no answer for this path.
    QTest::newRow("missing file") << "/nothing-here" << false << QByteArray() << "answered 404 Not Found";
    QTest::newRow("server error") << "/broken" << false << QByteArray() << "answered 500";
    QTest::newRow("redirect loop") << "/loop" << false << QByteArray() << "Cannot fetch";
    QTest::newRow("never answers") << "/silent" << false << QByteArray() << "No answer from";
    // %L1 groups digits by locale, for example "4,096", so the expected text is formatted rather
    // than written out.
    QTest::newRow("oversized, length declared")
        << "/big" << false << QByteArray() << QStringLiteral("larger than %L1 bytes").arg(4096);
    QTest::newRow("oversized, no length")
        << "/big-unsized" << false << QByteArray() << QStringLiteral("larger than %L1 bytes").arg(4096);
    QTest::newRow("not a web address")
        << "file:///etc/passwd" << false << QByteArray() << "not a web address";
}

void TestDownloadFile::download()
{
    QFETCH(QString, path);
    QFETCH(bool, ok);
    QFETCH(QByteArray, content);
    QFETCH(QString, errorPart);

    LocalHttpServer server;
    QVERIFY(server.listening());
    const QByteArray description("[Header]\nVersion=2.0.0.0\n");
    server.answer("/d.txt", {.body = description});
    server.answer("/moved", {.status = 302, .location = server.url("/d.txt").toLatin1()});
    server.answer("/loop", {.status = 302, .location = server.url("/loop").toLatin1()});
    server.answer("/unsized", {.body = "abc", .sendLength = false});
    server.answer("/limit", {.body = QByteArray(4096, 'x')});
    server.answer("/broken", {.status = 500, .body = "oops"});
    server.answer("/silent", {.silent = true});
    server.answer("/big", {.body = QByteArray(4097, 'x')});
    // With no length declared, the excess shows only as the body arrives.
    server.answer("/big-unsized", {.body = QByteArray(64 * 1024, 'x'), .sendLength = false});

    // Silence is cut off after 400 ms, well within the 5 seconds the test waits.
    DownloadFile download({400ms, 4096, 5});
    QSignalSpy finished(&download, &DownloadFile::finished);
    // A row's path starting with a slash is put on the server's address; anything else is used as
    // the whole URL.
    download.start(QUrl(path.startsWith(u'/') ? server.url(path) : path));
    QVERIFY(download.isRunning() || !path.startsWith(u'/'));
    // The spy's wait counts only signals emitted while it waits, so even a refused address has to
    // be reported after start returns.
    QVERIFY(finished.wait(5000));
    QCOMPARE(finished.size(), 1);
    const auto result = finished.first().first().value<DownloadResult>();
    QCOMPARE(result.ok, ok);
    // Failed rows expect empty content, so part of an oversized body must not be handed on.
    QCOMPARE(result.content, content);
    if (ok)
        QVERIFY(result.error.isEmpty());
    else
        QVERIFY2(result.error.contains(errorPart), qPrintable(result.error));
    QVERIFY(!download.isRunning());
}

void TestDownloadFile::startingAgainAbandonsTheFirst()
{
    LocalHttpServer server;
    server.answer("/silent", {.silent = true});
    server.answer("/d.txt", {.body = "second"});
    // The long timeout keeps the silent request from ending by itself during the test.
    DownloadFile download({5s, 4096, 5});
    QSignalSpy finished(&download, &DownloadFile::finished);
    download.start(QUrl(server.url("/silent")));
    // Makes sure the first request has reached the server before it is abandoned.
    QTRY_COMPARE(server.requests.size(), 1);
    download.start(QUrl(server.url("/d.txt")));
    QVERIFY(finished.wait(5000));
    // Time for a stray report from the first download to appear.
    QTest::qWait(50);
    QCOMPARE(finished.size(), 1); // only the second reports
    QCOMPARE(finished.first().first().value<DownloadResult>().content, QByteArray("second"));
}

QTEST_GUILESS_MAIN(TestDownloadFile)
#include "tst_downloadfile.moc"
