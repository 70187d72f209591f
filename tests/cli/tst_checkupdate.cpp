/*
 * Runs the real program with --check-update against servers on this machine and checks its exit
 * status, its output and what it costs. exitStatus answers from a server inside this process, so
 * that test must keep its event loop running while the program works; the hostile server is a
 * process of its own, so its test may block. Status 0 means nothing to update, 10 that a newer
 * version is published and 1 that the check failed. The library test reads the program's file
 * without running it.
 */
#include "core/update/productinfo.h"
#include "support/addressspace.h"
#include "support/localhttpserver.h"
#include "support/testfiles.h"
#include "support/versions.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestCheckUpdate : public QObject {
    Q_OBJECT
private slots:
    void exitStatus_data();
    void exitStatus();
    void consoleFrontEndLoadsNoNetworkOrGuiLibrary();
    void aHostileServerCostsBoundedMemoryAndTime_data();
    void aHostileServerCostsBoundedMemoryAndTime();
};

void TestCheckUpdate::exitStatus_data()
{
    QTest::addColumn<QByteArray>("description"); // empty: the server has no such file
    QTest::addColumn<bool>("addressSet");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("outLines");
    QTest::addColumn<QString>("errPart");
    const QString mine = productInfo().fileVersion;
    const QString installed = "Installed version: " + mine;
    // The description has no AppURL, so the website line falls back to the AppURL of the
    // configuration that exitStatus writes.
    QTest::newRow("same version") << QByteArray("[Header]\nVersion=" + mine.toLatin1() +
                                                "\nURL=https://dl.example/q.deb\n")
                                  << true << 0
                                  << QStringList{installed, "Published version: " + mine,
                                                 "Direct download: https://dl.example/q.deb",
                                                 "Application website: https://app.example/",
                                                 "You have the latest version, " + mine + "."}
                                  << "";
    // Here the description's own AppURL wins over the configured one, and without a URL key there
    // is no direct download line. The notes are numbered 1 to Count and printed in that order,
    // indented.
    QTest::newRow("newer version with notes")
        << QByteArray("[Header]\nVersion=" + versions::newer().toLatin1() +
                      "\nAppURL=https://new.example/\n[ReleaseNotes]\nCount=2\n1=Faster menu\n2=Fixes\n")
        << true << 10
        << QStringList{installed,
                       "Published version: " + versions::newer(),
                       "Application website: https://new.example/",
                       "Release notes:",
                       "  Faster menu",
                       "  Fixes",
                       "Version " + versions::newer() + " is published; you have " + mine + "."}
        << "";
    // An AppURL that is present but empty drops the website line instead of falling back.
    QTest::newRow("older version is no update")
        << QByteArray("[Header]\nVersion=" + versions::older().toLatin1() + "\nAppURL=\n") << true << 0
        << QStringList{installed, "Published version: " + versions::older(),
                       "The published version " + versions::older() + " is older than yours, " + mine +
                           "; nothing to update."}
        << "";
    QTest::newRow("unreadable version")
        << QByteArray("[Header]\nVersion=soon\n") << true << 1
        << QStringList{installed, "Published version: soon", "Application website: https://app.example/"}
        << "\"soon\" as the published version, which is not a version number";
    QTest::newRow("no version given: an error page served as success")
        << QByteArray("<html>Sorry</html>\n") << true << 1
        << QStringList{installed, "Application website: https://app.example/"}
        << "gives no version (key Version of section [Header])";
    // The empty description keeps exitStatus from registering an answer, and then not even the
    // installed version is printed.
    QTest::newRow("server says not found")
        << QByteArray() << true << 1 << QStringList{} << "answered 404 Not Found";
    QTest::newRow("no update address") << QByteArray() << false << 1 << QStringList{}
                                       << "no update address is set (key UpdateURL of section About";
}

void TestCheckUpdate::exitStatus()
{
    QFETCH(QByteArray, description);
    QFETCH(bool, addressSet);
    QFETCH(int, status);
    QFETCH(QStringList, outLines);
    QFETCH(QString, errPart);

    LocalHttpServer server;
    if (!description.isEmpty())
        server.answer("/quillTray.brightfenUDF", {.body = description});
    QTemporaryDir dir;
    const QString config = dir.filePath("QuillTray.cfg");
    testfiles::write(config,
                     "[About]\nUpdateURL=" +
                         (addressSet ? server.url("/quillTray.brightfenUDF").toLatin1() : QByteArray()) +
                         "\nAppURL=https://app.example/\n");

    QProcess process;
    // Waiting on the finished signal keeps the event loop turning. process.waitForFinished would
    // stop it, the server could not answer and the program would wait in vain. The spy is made
    // before the start so that the signal cannot be missed.
    QSignalSpy done(&process, &QProcess::finished);
    process.start(qEnvironmentVariable("QUILLTRAY_BIN"), {"--config", config, "--check-update"});
    QVERIFY2(process.waitForStarted(), "set QUILLTRAY_BIN to the quilltray program");
    QVERIFY(done.wait(20000)); // the server answers from this event loop
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    const QString err = QString::fromUtf8(process.readAllStandardError());
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(process.exitCode() == status, qPrintable(out + err));
    const QStringList lines = out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines, outLines);
    if (errPart.isEmpty())
        QCOMPARE(err, QString());
    else
        QVERIFY2(err.startsWith(u"quilltray: ") && err.contains(errPart) && err.count(u'\n') == 1,
                 qPrintable(err));
    // One request even when the answer is a 404 or cannot be read, so the server is not asked
    // twice.
    QCOMPARE(server.requests.size(), addressSet ? 1 : 0);
}

// --version and the other console modes must not pay for the network or the
// desktop's libraries: only the programs that need them link them.
void TestCheckUpdate::consoleFrontEndLoadsNoNetworkOrGuiLibrary()
{
    QProcess readelf;
    readelf.start(QStringLiteral("readelf"), {"-d", qEnvironmentVariable("QUILLTRAY_BIN")});
    QVERIFY(readelf.waitForFinished());
    const QString needed = QString::fromUtf8(readelf.readAllStandardOutput());
    // Shows that readelf gave a usable list; with empty output the checks below would pass for
    // nothing. The list names only the libraries the program links directly.
    QVERIFY(needed.contains(u"libQt6Core.so"));
    for (const char *library : {"libQt6Network", "libQt6Gui", "libQt6Widgets"})
        QVERIFY2(!needed.contains(QLatin1String(library)), library);
}

void TestCheckUpdate::aHostileServerCostsBoundedMemoryAndTime_data()
{
    QTest::addColumn<QStringList>("serve"); // the hostile server's arguments
    QTest::addColumn<QString>("errPart");
    // %L1 groups the digits as the locale does, 1,048,576 in English, so the program must format
    // the number under the same locale for the text to match.
    const QString tooLarge =
        QStringLiteral("is larger than %L1 bytes, more than the download may hold.").arg(1048576);
    // 750 MiB either way; without a length only the bound ends the reading.
    QTest::newRow("chunked") << QStringList{"chunked", "12000", "65536"} << tooLarge;
    QTest::newRow("length declared") << QStringList{"plain", "12000", "65536"} << tooLarge;
    QTest::newRow("header lines without end") << QStringList{"headers"} << "within 15 seconds.";
}

void TestCheckUpdate::aHostileServerCostsBoundedMemoryAndTime()
{
    SKIP_WITHOUT_ADDRESS_SPACE_LIMITS();
    QFETCH(QStringList, serve);
    QFETCH(QString, errPart);
    QProcess server;
    server.start(QStringLiteral(QUILLTRAY_TESTS_DIR "/support/hostile-http"), serve);
    // The server's first line of output is its port, so this wait also makes sure the port is
    // known before the configuration is written.
    QVERIFY(server.waitForReadyRead(10000));
    const QByteArray port = server.readLine().trimmed();
    QTemporaryDir dir;
    const QString config = dir.filePath("QuillTray.cfg");
    testfiles::write(config, "[About]\nUpdateURL=http://127.0.0.1:" + port + "/u\n");

    // The address space the program has anyway, and room for the bound many
    // times over: a reader that holds what the server sends runs out of it.
    QProcess process;
    QElapsedTimer clock;
    clock.start();
    // prlimit sets the limit on itself and then becomes the program, so the limit does not touch
    // this test and the exit status is the program's own.
    process.start(QStringLiteral("prlimit"), {"--as=1200000000", "--", qEnvironmentVariable("QUILLTRAY_BIN"),
                                              "--config", config, "--check-update"});
    QVERIFY(process.waitForFinished(60000));
    // Taken before the server is stopped, so only the program's time counts. The 18000 ms allowed
    // below leave 3 seconds over the 15 second deadline.
    const qint64 took = clock.elapsed();
    server.kill();
    server.waitForFinished();
    const QString err = QString::fromUtf8(process.readAllStandardError());
    // A program that ran out of address space and aborted would show here.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(process.exitCode() == 1 && err.contains(errPart) && err.count(u'\n') == 1, qPrintable(err));
    // The deadline holds however the server keeps the answer coming.
    QVERIFY2(took < 18000, qPrintable(QString::number(took)));
}

QTEST_GUILESS_MAIN(TestCheckUpdate)
#include "tst_checkupdate.moc"
