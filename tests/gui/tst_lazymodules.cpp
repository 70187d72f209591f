// The modules the tray loads on first use: each loads on its own from modules/ beside the
// tray program and works, and the tray program itself needs none of the
// libraries they carry.
#include "gui/common/lazymodule.h"
#include "gui/script/soundoutput.h"
#include "platform/download.h"
#include "support/localhttpserver.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <memory>

class TestLazyModules : public QObject {
    Q_OBJECT
private slots:
    void downloadModuleFetches();
    void soundModuleLoads();
    void editorModuleLoads();
    void missingModuleSaysWhich();
    void trayProgramNeedsNeitherLibrary();
};

namespace {

// The folder macro is a string literal joined at compile time; "download" gives
// quilltray-download.so in that folder.
QString moduleFile(const char *name)
{
    return QStringLiteral(QUILLTRAY_MODULE_DIR "/quilltray-%1.so").arg(QLatin1StringView(name));
}

} // namespace

void TestLazyModules::downloadModuleFetches()
{
    QString error;
    const ModuleEntry entry = loadModuleFile(moduleFile("download"), &error);
    QVERIFY2(entry, qPrintable(error));
    LocalHttpServer server;
    QVERIFY(server.listening());
    server.answer(QStringLiteral("/update.txt"), {200, "Version=2.0\n"});
    const DownloadLimits limits;
    // The module's entry takes and returns untyped pointers, so nothing checks these types: test
    // and module must agree on the limits passed in and the object returned.
    std::unique_ptr<Download> download(static_cast<Download *>(entry(&limits)));
    DownloadResult result;
    bool done = false;
    download->start(QUrl(server.url(QStringLiteral("/update.txt"))), [&](const DownloadResult &r) {
        result = r;
        done = true;
    });
    // The answer arrives through the event loop, which this wait keeps running for up to ten
    // seconds.
    QTRY_VERIFY_WITH_TIMEOUT(done, 10000);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.content, QByteArray("Version=2.0\n"));
}

void TestLazyModules::soundModuleLoads()
{
    QString error;
    const ModuleEntry entry = loadModuleFile(moduleFile("sound"), &error);
    QVERIFY2(entry, qPrintable(error));
    std::unique_ptr<SoundOutput> output(static_cast<SoundOutput *>(entry(nullptr)));
    QVERIFY(output);
    output->play(QStringLiteral("/nonexistent/sound.wav")); // stays silent
}

void TestLazyModules::editorModuleLoads()
{
    QString error;
    // Loading is all that is checked, as no window can be created without a GUI application.
    QVERIFY2(loadModuleFile(moduleFile("editor"), &error), qPrintable(error));
}

void TestLazyModules::missingModuleSaysWhich()
{
    QString error;
    // The caller gives the short name, but the message must hold the full file name and the advice
    // to reinstall.
    QVERIFY(!findModule("nonexistent", &error));
    QVERIFY2(error.contains(QStringLiteral("quilltray-nonexistent.so")) && error.contains(u"reinstall"),
             qPrintable(error));
}

void TestLazyModules::trayProgramNeedsNeitherLibrary()
{
    QProcess readelf;
    readelf.start(QStringLiteral("readelf"), {QStringLiteral("-d"), QStringLiteral(QUILLTRAY_TRAY_BIN)});
    QVERIFY(readelf.waitForFinished());
    const QByteArray needed = readelf.readAllStandardOutput();
    // Proves that readelf gave a real listing; with empty output, the checks for absent libraries
    // below would all pass.
    QVERIFY(needed.contains("libQt6Widgets"));
    for (const char *library : {"libQt6Network", "libQt6Multimedia", "libqscintilla2", "libQt6PrintSupport"})
        QVERIFY2(!needed.contains(library), needed.constData());
}

QTEST_GUILESS_MAIN(TestLazyModules)
#include "tst_lazymodules.moc"
