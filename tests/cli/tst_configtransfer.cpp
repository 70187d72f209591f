// quilltray --export and --import, run as the user runs them.
#include "support/testfiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Result {
    int exitCode;
    QByteArray out;
    QByteArray err;
};

// Builds an archive with Python's zipfile: each entry is "name=content", or
// "link:name=target" for a symbolic link.
void makeZip(const QString &archive, const QStringList &entries)
{
    QProcess p;
    p.start(QStringLiteral("python3"),
            QStringList{"-c",
                        "import zipfile,sys\n"
                        "z=zipfile.ZipFile(sys.argv[1],'w')\n"
                        "for e in sys.argv[2:]:\n"
                        "  name,data=e.split('=',1)\n"
                        "  if name.startswith('link:'):\n"
                        "    i=zipfile.ZipInfo(name[5:]); i.create_system=3; i.external_attr=0o120777<<16\n"
                        "    z.writestr(i,data)\n"
                        "  else: z.writestr(name,data)\n"
                        "z.close()",
                        archive} +
                entries);
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 0);
}

// Every file below a folder with its content, to see that nothing changed.
QStringList snapshot(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files << path + u'=' +
                     QString::fromUtf8(QFileInfo(path).isFile() ? testfiles::read(path) : "(folder)");
    }
    files.sort();
    return files;
}

} // namespace

class TestConfigTransfer : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

    Result run(const QStringList &args)
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // No quillTray runs here: the import asks none to rebuild its menu.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path("run"));
        process.setProcessEnvironment(env);
        process.start(qEnvironmentVariable("QUILLTRAY_BIN"), args);
        if (!process.waitForFinished(30000))
            return {-1, {}, "did not finish"};
        return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
    }

private slots:
    void initTestCase();
    void exportThenImportElsewhere();
    void exportWithoutAConfiguration();
    void badArchiveChangesNothing_data();
    void badArchiveChangesNothing();
    void linkedFolderInsideIsNotFollowed();
};

void TestConfigTransfer::initTestCase()
{
    QDir().mkpath(path("run"));
    QFile::setPermissions(path("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestConfigTransfer::exportThenImportElsewhere()
{
    // Two scripts in the configuration's folder, one outside it, one named but missing.
    QDir().mkpath(path("from/scripts"));
    testfiles::write(path("from/scripts/daily.qtx"), "@DEBUG(daily)\n");
    testfiles::write(path("from/start.pnsc"), "@DEBUG(start)\n");
    testfiles::write(path("elsewhere.qtx"), "@DEBUG(elsewhere)\n");
    testfiles::write(
        path("from/QuillTray.cfg"),
        QStringLiteral("[Cats]\nCount=1\n1=Tools\n[CatTools]\nCount=3\n1=%1/scripts/daily.qtx||Daily||||\n"
                       "2=%2||Elsewhere||||\n3=%1/gone.qtx||Gone||||\n"
                       "[QTStartUp]\nCount=1\n1=%1/start.pnsc|-x|Start||||\n")
            .arg(path("from"), path("elsewhere.qtx"))
            .toUtf8());
    const Result exported = run({"--config", path("from/QuillTray.cfg"), "--export", path("moved.zip")});
    QCOMPARE(exported.exitCode, 0);
    QCOMPARE(exported.out, QByteArray("QuillTray.cfg\nscripts/daily.qtx\nstart.pnsc\n"));

    QDir().mkpath(path("to"));
    testfiles::write(path("to/QuillTray.cfg"), "[Options]\nQTNotifications=0\n");
    const Result imported = run({"--config", path("to/QuillTray.cfg"), "--import", path("moved.zip")});
    QVERIFY2(imported.exitCode == 0, imported.err.constData());
    QCOMPARE(imported.out, exported.out);
    QCOMPARE(testfiles::read(path("to/QuillTray.cfg.bak")), QByteArray("[Options]\nQTNotifications=0\n"));
    QCOMPARE(testfiles::read(path("to/scripts/daily.qtx")), QByteArray("@DEBUG(daily)\n"));
    QCOMPARE(testfiles::read(path("to/start.pnsc")), QByteArray("@DEBUG(start)\n"));
    // The scripts' paths follow them; the rest is as it was.
    const QByteArray cfg = testfiles::read(path("to/QuillTray.cfg"));
    QVERIFY2(cfg.contains(("1=" + path("to") + "/scripts/daily.qtx||Daily||||").toUtf8()), cfg.constData());
    QVERIFY2(cfg.contains(("1=" + path("to") + "/start.pnsc|-x|Start||||").toUtf8()), cfg.constData());
    QVERIFY2(cfg.contains(("2=" + path("elsewhere.qtx") + "||Elsewhere||||").toUtf8()), cfg.constData());
    QVERIFY(!cfg.contains(path("from").toUtf8()));
    // Nothing is left of the unpacking.
    QVERIFY(QDir(path("to")).entryList({".import*"}, QDir::Hidden | QDir::AllEntries).isEmpty());
}

void TestConfigTransfer::exportWithoutAConfiguration()
{
    const Result r = run({"--config", path("none/QuillTray.cfg"), "--export", path("none.zip")});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.startsWith("quilltray: There is no configuration to export"), r.err.constData());
    QVERIFY(!QFile::exists(path("none.zip")));
}

void TestConfigTransfer::badArchiveChangesNothing_data()
{
    QTest::addColumn<QStringList>("entries"); // empty: the archive is written below
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QByteArray>("why");
    QTest::addColumn<int>("damage"); // 0 none; 1 cut in half; 2 a byte of the first file's data changed
    const QString cfg = QStringLiteral("QuillTray.cfg=[Cats]\nCount=0\n");
    QTest::newRow("no such file") << QStringList{} << QByteArray() << QByteArray("no such file") << 0;
    QTest::newRow("not an archive") << QStringList{} << QByteArray("[Cats]\nCount=0\n")
                                    << QByteArray("Not a zip") << 0;
    QTest::newRow("no configuration")
        << QStringList{"a.qtx=@DEBUG(x)"} << QByteArray() << QByteArray("it holds no QuillTray.cfg") << 0;
    QTest::newRow("a configuration with no settings")
        << QStringList{"QuillTray.cfg=just some text", "a.qtx=x"} << QByteArray()
        << QByteArray("holds no settings") << 0;
    QTest::newRow("a name that climbs out") << QStringList{cfg, "../escaped.qtx=x"} << QByteArray()
                                            << QByteArray("\"../escaped.qtx\" points outside") << 0;
    QTest::newRow("a name that climbs out from inside") << QStringList{cfg, "scripts/../../escaped.qtx=x"}
                                                        << QByteArray() << QByteArray("points outside") << 0;
    QTest::newRow("an absolute name") << QStringList{cfg, "/tmp/quilltray-escaped.qtx=x"} << QByteArray()
                                      << QByteArray("points outside") << 0;
    QTest::newRow("a symbolic link") << QStringList{cfg, "link:scripts=/etc"} << QByteArray()
                                     << QByteArray("\"scripts\" is a symbolic link") << 0;
    QTest::newRow("cut short") << QStringList{cfg, "a.qtx=@DEBUG(x)"} << QByteArray() << QByteArray("") << 1;
    QTest::newRow("damaged data") << QStringList{cfg, "a.qtx=@DEBUG(x)"} << QByteArray() << QByteArray("")
                                  << 2;
}

void TestConfigTransfer::badArchiveChangesNothing()
{
    QFETCH(QStringList, entries);
    QFETCH(QByteArray, raw);
    QFETCH(QByteArray, why);
    QFETCH(int, damage);
    const QString archive = path("bad.zip");
    QFile::remove(archive);
    if (!entries.isEmpty())
        makeZip(archive, entries);
    else if (!raw.isEmpty())
        testfiles::write(archive, raw);
    QByteArray bytes = testfiles::read(archive);
    if (damage == 1)
        testfiles::write(archive, bytes.left(bytes.size() / 2));
    if (damage == 2) {
        bytes[30 + qsizetype(sizeof "QuillTray.cfg") + 2] ^= 0x20; // the stored configuration's text
        testfiles::write(archive, bytes);
    }
    QDir().mkpath(path("target"));
    testfiles::write(path("target/QuillTray.cfg"), "[Options]\nQTNotifications=0\n");
    const QStringList before = snapshot(path("target"));

    const Result r = run({"--config", path("target/QuillTray.cfg"), "--import", archive});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.startsWith("quilltray: Cannot import " + archive.toUtf8() + ": "), r.err.constData());
    QVERIFY2(r.err.contains(why), r.err.constData());
    QVERIFY2(r.err.endsWith("; nothing was changed.\n"), r.err.constData());
    QCOMPARE(r.err.count('\n'), 1);
    QCOMPARE(snapshot(path("target")), before);
    QVERIFY(!QFile::exists(path("escaped.qtx")));
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/quilltray-escaped.qtx")));
}

void TestConfigTransfer::linkedFolderInsideIsNotFollowed()
{
    // The configuration's folder holds a link to a folder elsewhere.
    QDir().mkpath(path("linked/QuillTray"));
    QDir().mkpath(path("linked/outside"));
    QVERIFY(QFile::link(path("linked/outside"), path("linked/QuillTray/scripts")));
    makeZip(path("linked.zip"), {"QuillTray.cfg=[Cats]\nCount=0\n", "scripts/a.qtx=x"});
    const Result r =
        run({"--config", path("linked/QuillTray/QuillTray.cfg"), "--import", path("linked.zip")});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains("\"scripts/a.qtx\" would be written outside"), r.err.constData());
    QVERIFY(QDir(path("linked/outside")).isEmpty());
    QVERIFY(!QFile::exists(path("linked/QuillTray/QuillTray.cfg")));
}

QTEST_GUILESS_MAIN(TestConfigTransfer)
#include "tst_configtransfer.moc"
