/*
 * Checks how colours, defaults, section and key names and the configuration path turn into text
 * and back. The colour conversion is tested directly in both directions and then through a
 * TIniStore that reads a small file written for the row. The defaults are read from a store
 * without a file, and the path is built from the folders a fake platform offers.
 */
#include "core/common/apperror.h"
#include "core/config/colornames.h"
#include "core/config/configpath.h"
#include "core/config/configschema.h"
#include "core/config/inistore.h"
#include "platform/fake/fakeplatform.h"
#include "support/testfiles.h"

#include <QTemporaryDir>
#include <QTest>

class TestConfigValues : public QObject {
    Q_OBJECT
private slots:
    void colorText_data();
    void colorText();
    void colorRead_data();
    void colorRead();
    void badColorRaises();
    void schemaDefaults();
    void configFilePath();
};

void TestConfigValues::colorText_data()
{
    QTest::addColumn<qint64>("color");
    QTest::addColumn<QString>("text");
    QTest::newRow("named") << qint64(0x000080) << "clMaroon";
    QTest::newRow("white") << qint64(0xFFFFFF) << "clWhite";
    QTest::newRow("none") << qint64(0x1FFFFFFF) << "clNone";
    QTest::newRow("system colour") << qint64(qint32(0x8000000F)) << "clBtnFace";
    QTest::newRow("menu highlight") << qint64(qint32(0x8000001D)) << "clMenuHighlight";
    // A colour without a name is written as a dollar sign and eight upper-case hex digits, filled
    // up with zeros: 0x123456 becomes $00123456.
    QTest::newRow("unnamed") << qint64(0x123456) << "$00123456";
    QTest::newRow("unnamed, hex letters upper case") << qint64(0xABCDEF) << "$00ABCDEF";
    QTest::newRow("unnamed system index") << qint64(qint32(0x80000019)) << "$80000019";
}

void TestConfigValues::colorText()
{
    QFETCH(qint64, color);
    QFETCH(QString, text);
    QCOMPARE(colornames::toText(qint32(color)), text);
    // The way back must give the same number. Comparing with a filled optional makes a text that
    // is not recognised fail too.
    QCOMPARE(colornames::fromText(text.toUtf8()), std::optional<qint32>(qint32(color)));
}

void TestConfigValues::colorRead_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qint64>("color");
    QTest::newRow("name, any case") << QByteArray("CLBTNFACE") << qint64(qint32(0x8000000F));
    QTest::newRow("decimal") << QByteArray("255") << qint64(255);
    QTest::newRow("dollar, lower case") << QByteArray("$00ff00") << qint64(0x00FF00);
    // 0x8000000F is 2147483663 unsigned; less 4294967296 that is -2147483633, the same 32 bits as
    // clBtnFace.
    QTest::newRow("negative decimal") << QByteArray("-2147483633") << qint64(qint32(0x8000000F));
}

void TestConfigValues::colorRead()
{
    QFETCH(QByteArray, text);
    QFETCH(qint64, color);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("c.cfg"));
    testfiles::write(file, "[Form_x]\nBGColor=" + text + "\n");
    TIniStore store(file);
    QCOMPARE(store.ReadColor(u"Form_x", u"BGColor", 0), qint32(color));
    // The default is for a key that is not there; 42 differs from the 0 passed above, so the two
    // cannot be confused.
    QCOMPARE(store.ReadColor(u"Form_x", u"Missing", 42), 42);
}

void TestConfigValues::badColorRaises()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("c.cfg"));
    testfiles::write(file, "[Form_x]\nBGColor=reddish\n");
    TIniStore store(file);
    // A colour that is present but unreadable raises instead of giving the default, and the error
    // quotes the text so that the user can find it.
    try {
        store.ReadColor(u"Form_x", u"BGColor", 0);
        QFAIL("an unknown colour name was accepted");
    } catch (const AppError &error) {
        QVERIFY(error.message().contains(QStringLiteral("reddish")));
    }
}

void TestConfigValues::schemaDefaults()
{
    QTemporaryDir dir;
    // The file does not exist, so each value read before the write below comes from the schema
    // itself.
    TIniStore store(dir.filePath(QStringLiteral("empty.cfg")));
    QCOMPARE(schema::read(store, schema::LaunchOnSingle), false);
    QCOMPARE(schema::read(store, schema::QTNotifications), true);
    QCOMPARE(schema::read(store, schema::LastHour), -1);
    QCOMPARE(schema::read(store, schema::LauncherFilter),
             QStringLiteral("*.exe *.cmd *.wrenJob *.bat *.tallyRun *.lumaDeck"));
    QCOMPARE(schema::categorySection(u"Tools"), QStringLiteral("CatTools"));
    // A form's section has an underscore after its prefix, a category's has none.
    QCOMPARE(schema::formSection(u"Bar"), QStringLiteral("Form_Bar"));
    QCOMPARE(schema::form::buttonKey(12, schema::form::ButtonField::Parameter),
             QStringLiteral("Button12_Parameter"));
    // "EnableStartUp" and "EnableStartup" are one key.
    store.WriteBool(u"Options", u"EnableStartUp", false);
    QCOMPARE(schema::read(store, schema::EnableStartup), false);
}

void TestConfigValues::configFilePath()
{
    FakePlatform platform;
    // Only the base folder comes from the platform; the folder and file name below it are added by
    // ConfigFilePath.
    platform.userFolders.insert(QStringLiteral("appdata"), QStringLiteral("/home/u/.config"));
    QCOMPARE(ConfigFilePath(platform), QStringLiteral("/home/u/.config/QuillTray/QuillTray.cfg"));
    FakePlatform bare; // no such folder: the path starts at the root
    QCOMPARE(ConfigFilePath(bare), QStringLiteral("/QuillTray/QuillTray.cfg"));
}

QTEST_GUILESS_MAIN(TestConfigValues)
#include "tst_configvalues.moc"
