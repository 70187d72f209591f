// quilltray --export and --import, run as the user runs them.
#include "support/addressspace.h"
#include "support/testfiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

// What one run of a command-line program left behind. The tests judge quilltray only by these
// three values and by the files on disk.
struct Result {
    // The value -1 marks a run that did not finish in time or did not start. The tests expect 0 or
    // 1, so such a run fails their exit code check.
    int exitCode;
    QByteArray out;
    QByteArray err;
};

// Builds an archive with Python's zipfile: each entry is "name=content",
// "link:name=target" for a symbolic link, or "zeros:name=N" for N zero bytes.
void makeZip(const QString &archive, const QStringList &entries)
{
    QProcess p;
    // The split stops at the first "=", so content may hold more of them:
    // "QuillTray.cfg=[Cats]\nCount=0\n" gives the name QuillTray.cfg and the data
    // "[Cats]\nCount=0\n". A link entry is marked as made on Unix with the mode 0120777 in the
    // upper 16 bits of its attributes, which is how a ZIP says "symbolic link"; its data is the
    // link's target. Plain entries are stored uncompressed, which the damaged-data row needs in
    // order to find the text in the file.
    p.start(QStringLiteral("python3"),
            QStringList{"-c",
                        "import zipfile,sys\n"
                        "z=zipfile.ZipFile(sys.argv[1],'w')\n"
                        "for e in sys.argv[2:]:\n"
                        "  name,data=e.split('=',1)\n"
                        "  if name.startswith('link:'):\n"
                        "    i=zipfile.ZipInfo(name[5:]); i.create_system=3; i.external_attr=0o120777<<16\n"
                        "    z.writestr(i,data)\n"
                        "  elif name.startswith('zeros:'):\n"
                        "    z.writestr(name[6:],bytes(int(data)),zipfile.ZIP_DEFLATED)\n"
                        "  else: z.writestr(name,data)\n"
                        "z.close()",
                        archive} +
                entries);
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 0);
}

// Every file below a folder with its content, to see that nothing changed.
// The configuration's lock file, which every writer makes empty and leaves,
// is no content.
QStringList snapshot(const QString &folder)
{
    QStringList files;
    // Hidden is needed to see staging folders such as .import-abc123, and System to see dangling
    // links and pipes. Without them an import could leave such things behind and the snapshots
    // would still match.
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Only an empty lock file is passed over. One with content is listed like any other file,
        // so writing into it shows up as a change.
        if (path.endsWith(".cfg.lock") && QFileInfo(path).size() == 0)
            continue;
        // Whatever is not a regular file gets the placeholder "(folder)", so an empty folder that
        // appears or goes away also changes the result. A link to a file counts as a file and
        // shows its target's content.
        files << path + u'=' +
                     QString::fromUtf8(QFileInfo(path).isFile() ? testfiles::read(path) : "(folder)");
    }
    // The iterator promises no order, so the list is sorted to make two snapshots comparable.
    files.sort();
    return files;
}

} // namespace

// Drives the built program as a child process and looks at its exit code, its messages and the
// files it leaves. The tests share one temporary folder, so each works in subfolders and archives
// with names of its own; a new test should pick unused names too.
class TestConfigTransfer : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Starts the program named by the QUILLTRAY_BIN environment variable, waits up to 30 seconds
    // and collects its output. The tests that use it depend on initTestCase having made the "run"
    // folder.
    Result run(const QStringList &args)
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // No quillTray runs here: the import asks none to rebuild its menu.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path("run"));
        process.setProcessEnvironment(env);
        process.start(qEnvironmentVariable("QUILLTRAY_BIN"), args);
        // The text put in the error output here makes a timeout readable in those checks that
        // print the message when they fail.
        if (!process.waitForFinished(30000))
            return {-1, {}, "did not finish"};
        return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
    }

private slots:
    void initTestCase();
    void exportThenImportElsewhere();
    void exportWithoutAConfiguration();
    // Qt Test runs a test once for each row its "_data" partner adds, so files written for one row
    // are still there for the next unless the test resets them.
    void badArchiveChangesNothing_data();
    void badArchiveChangesNothing();
    void linkedFolderInsideIsNotFollowed();
    void exportNeverReplacesWhatItReads_data();
    void exportNeverReplacesWhatItReads();
    void exportFailureGivesTheSystemsReason_data();
    void exportFailureGivesTheSystemsReason();
    void importNamesWhatIsNotAnArchive_data();
    void importNamesWhatIsNotAnArchive();
    void importWithAClashChangesNothing();
    void importKeepsWhatItReplacesAndItsModes();
    void importPutsBackWhatItReplacedWhenAFileCannotBeInstalled();
    void importRemovesOnlyItsOwnAbandonedStaging();
    void aConfigurationAtTheBoundIsImportedInBoundedMemory();
};

// Qt Test calls this once before the other tests. The "run" folder doubles as the existing folder
// that two data tables pass where an archive is expected.
void TestConfigTransfer::initTestCase()
{
    QDir().mkpath(path("run"));
    // The XDG rules want a runtime directory that only its owner can enter, hence mode 0700.
    QFile::setPermissions(path("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A round trip: export from one folder, import into another that already has a configuration, then
// compare both the files and the paths written inside the configuration.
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
    // Of the four scripts named, only the two that exist below the configuration's folder are
    // listed. The one outside and the missing one do not make the export fail.
    QCOMPARE(exported.out, QByteArray("QuillTray.cfg\nscripts/daily.qtx\nstart.pnsc\n"));

    QDir().mkpath(path("to"));
    testfiles::write(path("to/QuillTray.cfg"), "[Options]\nQTNotifications=0\n");
    const Result imported = run({"--config", path("to/QuillTray.cfg"), "--import", path("moved.zip")});
    QVERIFY2(imported.exitCode == 0, imported.err.constData());
    // The import lists the same names in the same order as the export did.
    QCOMPARE(imported.out, exported.out);
    // The configuration that was in the target before the import ends up as its .bak.
    QCOMPARE(testfiles::read(path("to/QuillTray.cfg.bak")), QByteArray("[Options]\nQTNotifications=0\n"));
    QCOMPARE(testfiles::read(path("to/scripts/daily.qtx")), QByteArray("@DEBUG(daily)\n"));
    QCOMPARE(testfiles::read(path("to/start.pnsc")), QByteArray("@DEBUG(start)\n"));
    // The scripts' paths follow them; the rest is as it was.
    const QByteArray cfg = testfiles::read(path("to/QuillTray.cfg"));
    QVERIFY2(cfg.contains(("1=" + path("to") + "/scripts/daily.qtx||Daily||||").toUtf8()), cfg.constData());
    QVERIFY2(cfg.contains(("1=" + path("to") + "/start.pnsc|-x|Start||||").toUtf8()), cfg.constData());
    // A path outside the exported folder has no counterpart in the new one, so it has to come
    // through unchanged.
    QVERIFY2(cfg.contains(("2=" + path("elsewhere.qtx") + "||Elsewhere||||").toUtf8()), cfg.constData());
    // This covers the missing script as well: the entry for gone.qtx also named the old folder, so
    // its path has to be rewritten although no such file was exported.
    QVERIFY(!cfg.contains(path("from").toUtf8()));
    // Nothing is left of the unpacking.
    QVERIFY(QDir(path("to")).entryList({".import*"}, QDir::Hidden | QDir::AllEntries).isEmpty());
}

// Neither the configuration nor its folder exists here. The export has to report that and must not
// leave an empty archive behind.
void TestConfigTransfer::exportWithoutAConfiguration()
{
    const Result r = run({"--config", path("none/QuillTray.cfg"), "--export", path("none.zip")});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.startsWith("quilltray: There is no configuration to export"), r.err.constData());
    QVERIFY(!QFile::exists(path("none.zip")));
}

// A row gives either entries for makeZip or raw bytes to write as they are; the row with neither
// leaves the archive missing. The text in "why" must appear in the error message.
void TestConfigTransfer::badArchiveChangesNothing_data()
{
    QTest::addColumn<QStringList>("entries"); // empty: the archive is written below
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QByteArray>("why");
    QTest::addColumn<int>("damage"); // 0 none; 1 cut in half; 2 a byte of the first file's data changed
    const QString cfg = QStringLiteral("QuillTray.cfg=[Cats]\nCount=0\n");
    QTest::newRow("no such file") << QStringList{} << QByteArray() << QByteArray("no such file") << 0;
    // A bare configuration is itself well-formed settings text, but it is still refused because it
    // is not in an archive.
    QTest::newRow("not an archive") << QStringList{} << QByteArray("[Cats]\nCount=0\n")
                                    << QByteArray("Not a zip") << 0;
    QTest::newRow("no configuration")
        << QStringList{"a.qtx=@DEBUG(x)"} << QByteArray() << QByteArray("it holds no QuillTray.cfg") << 0;
    QTest::newRow("a configuration with no settings")
        << QStringList{"QuillTray.cfg=just some text", "a.qtx=x"} << QByteArray()
        << QByteArray("holds no settings") << 0;
    QTest::newRow("a name that climbs out") << QStringList{cfg, "../escaped.qtx=x"} << QByteArray()
                                            << QByteArray("\"../escaped.qtx\" points outside") << 0;
    // This name starts in a folder that would be inside the target and only then climbs:
    // scripts/../../escaped.qtx comes out one level above it, so looking at the start of the name
    // is not enough.
    QTest::newRow("a name that climbs out from inside") << QStringList{cfg, "scripts/../../escaped.qtx=x"}
                                                        << QByteArray() << QByteArray("points outside") << 0;
    QTest::newRow("an absolute name") << QStringList{cfg, "/tmp/quilltray-escaped.qtx=x"} << QByteArray()
                                      << QByteArray("points outside") << 0;
    QTest::newRow("a symbolic link") << QStringList{cfg, "link:scripts=/etc"} << QByteArray()
                                     << QByteArray("\"scripts\" is a symbolic link") << 0;
    // This row and the next two use names the program needs for itself beside the configuration:
    // its lock, its backups and its staging folders. The backup row shows that the rule also holds
    // in subfolders and for scripts.
    QTest::newRow("a lock file") << QStringList{cfg, "QuillTray.cfg.lock=x"} << QByteArray()
                                 << QByteArray("\"QuillTray.cfg.lock\" takes a name quillTray keeps") << 0;
    QTest::newRow("a backup") << QStringList{cfg, "scripts/a.qtx.bak=x"} << QByteArray()
                              << QByteArray("\"scripts/a.qtx.bak\" takes a name") << 0;
    QTest::newRow("a staging folder") << QStringList{cfg, ".import-abc123/a.qtx=x"} << QByteArray()
                                      << QByteArray("\".import-abc123/a.qtx\" takes a name") << 0;
    // Refused from what the archive declares, before 65 MiB are unpacked.
    QTest::newRow("a configuration past the bound")
        << QStringList{"zeros:QuillTray.cfg=68157440"} << QByteArray()
        << QByteArray("its QuillTray.cfg is larger than 64 MiB") << 0;
    QTest::newRow("cut short") << QStringList{cfg, "a.qtx=@DEBUG(x)"} << QByteArray() << QByteArray("") << 1;
    QTest::newRow("damaged data") << QStringList{cfg, "a.qtx=@DEBUG(x)"} << QByteArray() << QByteArray("")
                                  << 2;
}

// Builds the archive its row describes, imports it over a known configuration and requires a
// one-line refusal with the target folder left exactly as it was.
void TestConfigTransfer::badArchiveChangesNothing()
{
    QFETCH(QStringList, entries);
    QFETCH(QByteArray, raw);
    QFETCH(QByteArray, why);
    QFETCH(int, damage);
    const QString archive = path("bad.zip");
    // All rows use the same bad.zip, so the one from an earlier row has to go first. The row for a
    // missing archive would otherwise find a file.
    QFile::remove(archive);
    if (!entries.isEmpty())
        makeZip(archive, entries);
    else if (!raw.isEmpty())
        testfiles::write(archive, raw);
    QByteArray bytes = testfiles::read(archive);
    // A ZIP keeps its directory and end record after the data. For the row's two entries the file
    // is 234 bytes, 102 of them headers and data, so the 117 bytes kept break off inside the
    // directory and the end record is gone.
    if (damage == 1)
        testfiles::write(archive, bytes.left(bytes.size() / 2));
    if (damage == 2) {
        // A local header is 30 bytes, followed by the 13-byte name, so the text starts at 43. The
        // sizeof counts the closing zero and gives 14, so the index is 30 + 14 + 2 = 46, the
        // fourth character of "[Cats]". Flipping 0x20 turns "t" into "T": still readable settings,
        // but no longer matching the stored checksum.
        bytes[30 + qsizetype(sizeof "QuillTray.cfg") + 2] ^= 0x20; // the stored configuration's text
        testfiles::write(archive, bytes);
    }
    QDir().mkpath(path("target"));
    testfiles::write(path("target/QuillTray.cfg"), "[Options]\nQTNotifications=0\n");
    // Taken after the setup and before the run, so that only what the import does can make the two
    // snapshots differ.
    const QStringList before = snapshot(path("target"));

    const Result r = run({"--config", path("target/QuillTray.cfg"), "--import", archive});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.startsWith("quilltray: Cannot import " + archive.toUtf8() + ": "), r.err.constData());
    QVERIFY2(r.err.contains(why), r.err.constData());
    QVERIFY2(r.err.endsWith("; nothing was changed.\n"), r.err.constData());
    // Reasons are joined to "; nothing was changed." and so must not bring a full stop of their
    // own.
    QVERIFY2(!r.err.contains(".;"), r.err.constData());
    QCOMPARE(r.err.count('\n'), 1);
    QCOMPARE(snapshot(path("target")), before);
    // The climbing names would land here, next to the target folder, where the snapshot does not
    // look. The absolute name is checked separately for the same reason.
    QVERIFY(!QFile::exists(path("escaped.qtx")));
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/quilltray-escaped.qtx")));
}

// The name scripts/a.qtx is harmless by itself; it leads outside only because "scripts" in the
// target is a link. The import must therefore look at the folders on disk as well as at the names
// in the archive.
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
    // The archive's configuration could have been installed, but one refused entry stops the whole
    // import, so none may appear.
    QVERIFY(!QFile::exists(path("linked/QuillTray/QuillTray.cfg")));
}

// The targets reach the same few files by different routes. The two link rows have names that
// match nothing the export reads, so comparing paths as text would miss them; the hard link cannot
// be resolved to another path at all.
void TestConfigTransfer::exportNeverReplacesWhatItReads_data()
{
    QTest::addColumn<QString>("target"); // relative to the configuration's folder
    QTest::addColumn<QByteArray>("what");
    QTest::newRow("the configuration") << "QuillTray.cfg" << QByteArray("the configuration itself");
    QTest::newRow("a link to it") << "cfg-link.zip" << QByteArray("the configuration itself");
    QTest::newRow("a hard link to it") << "cfg-hard.zip" << QByteArray("the configuration itself");
    QTest::newRow("its backup") << "QuillTray.cfg.bak" << QByteArray("the configuration's backup");
    QTest::newRow("its lock") << "QuillTray.cfg.lock" << QByteArray("the configuration's lock file");
    QTest::newRow("a script it names") << "run.qtx" << QByteArray("the script");
}

void TestConfigTransfer::exportNeverReplacesWhatItReads()
{
    QFETCH(QString, target);
    QFETCH(QByteArray, what);
    const QString folder = path("reads");
    // Each row starts from a fresh folder, since making the links fails if those of the row before
    // are still there.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    // The configuration names run.qtx as a script, which is what makes that file one the export
    // reads.
    const QByteArray cfg =
        ("[Cats]\nCount=1\n1=T\n[CatT]\nCount=1\n1=" + folder + "/run.qtx||Run||||\n").toUtf8();
    testfiles::write(folder + "/QuillTray.cfg", cfg);
    testfiles::write(folder + "/QuillTray.cfg.bak", "old");
    testfiles::write(folder + "/QuillTray.cfg.lock", "");
    testfiles::write(folder + "/run.qtx", "@DEBUG(run)\n");
    QVERIFY(QFile::link(folder + "/QuillTray.cfg", folder + "/cfg-link.zip"));
    // On Unix QFile::link makes a symbolic link, so a hard link needs the system call, with the
    // names in the file system's encoding.
    QCOMPARE(::link(QFile::encodeName(folder + "/QuillTray.cfg").constData(),
                    QFile::encodeName(folder + "/cfg-hard.zip").constData()),
             0);
    const QStringList before = snapshot(folder);

    const Result r = run({"--config", folder + "/QuillTray.cfg", "--export", folder + u'/' + target});
    QCOMPARE(r.exitCode, 1);
    // The message shows the target as it was typed, also for a link, and "what" then says which
    // file it really is.
    QVERIFY2(r.err.startsWith("quilltray: Cannot export to \"" + (folder + u'/' + target).toUtf8() +
                              "\": it is " + what),
             r.err.constData());
    QVERIFY2(r.err.endsWith("which the export reads; nothing was written.\n"), r.err.constData());
    QCOMPARE(snapshot(folder), before);
}

void TestConfigTransfer::exportFailureGivesTheSystemsReason_data()
{
    QTest::addColumn<QString>("archive");
    QTest::addColumn<QByteArray>("reason");
    QTest::newRow("a folder that does not exist")
        << path("no/such/folder/a.zip") << QByteArray("No such file or directory");
    QTest::newRow("a folder") << path("run") << QByteArray("Is a directory");
}

// The configuration is valid here, so only writing the archive can fail, and the message has to
// carry the operating system's own wording for why.
void TestConfigTransfer::exportFailureGivesTheSystemsReason()
{
    QFETCH(QString, archive);
    QFETCH(QByteArray, reason);
    QDir().mkpath(path("plain"));
    testfiles::write(path("plain/QuillTray.cfg"), "[Cats]\nCount=0\n");
    const Result r = run({"--config", path("plain/QuillTray.cfg"), "--export", archive});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.startsWith("quilltray: Cannot write the archive \"" + archive.toUtf8() + "\": "),
             r.err.constData());
    QVERIFY2(r.err.contains(reason), r.err.constData());
    // The reason's full stop must be neither doubled nor left in front of a semicolon.
    QVERIFY2(!r.err.contains(".;") && !r.err.contains(".."), r.err.constData());
}

void TestConfigTransfer::importNamesWhatIsNotAnArchive_data()
{
    QTest::addColumn<QString>("archive");
    QTest::addColumn<QByteArray>("why");
    QTest::newRow("a named pipe") << path("pipe.zip")
                                  << QByteArray("it is a named pipe (FIFO), not a ZIP archive");
    QTest::newRow("a device") << QStringLiteral("/dev/zero")
                              << QByteArray("it is a device, not a ZIP archive");
    QTest::newRow("a folder") << path("run") << QByteArray("it is a folder, not a ZIP archive");
    QTest::newRow("nothing") << path("missing.zip") << QByteArray("no such file");
}

// Gives the import paths that are not regular files, or nothing at all, and compares the whole
// message, so any change of wording in the program has to be made here too.
void TestConfigTransfer::importNamesWhatIsNotAnArchive()
{
    QFETCH(QString, archive);
    QFETCH(QByteArray, why);
    // The pipe outlives the row that made it, and a second mkfifo on the same name would fail.
    if (!QFile::exists(path("pipe.zip")))
        QCOMPARE(::mkfifo(QFile::encodeName(path("pipe.zip")).constData(), 0600), 0);
    QDir().mkpath(path("kinds"));
    testfiles::write(path("kinds/QuillTray.cfg"), "[Options]\nQTNotifications=0\n");
    const QStringList before = snapshot(path("kinds"));
    // A pipe nobody writes would hold a reader for ever: the kind is named without opening it.
    const Result r = run({"--config", path("kinds/QuillTray.cfg"), "--import", archive});
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.err, "quilltray: Cannot import " + archive.toUtf8() + ": " + why + "; nothing was changed.\n");
    QCOMPARE(snapshot(path("kinds")), before);
}

// The clash must be found before anything is installed: a.qtx stands ahead of zdir in the archive,
// so an import that checked each file as it went would already have overwritten the user's script.
void TestConfigTransfer::importWithAClashChangesNothing()
{
    // A script of the user's, and a folder where the archive has a file.
    const QString folder = path("clash");
    QDir().mkpath(folder + "/zdir");
    testfiles::write(folder + "/zdir/inside.qtx", "keep");
    testfiles::write(folder + "/a.qtx", "mine");
    testfiles::write(folder + "/QuillTray.cfg", "[Options]\nQTNotifications=0\n");
    makeZip(path("clash.zip"), {"a.qtx=theirs", "zdir=a file", "QuillTray.cfg=[Cats]\nCount=0\n"});
    const QStringList before = snapshot(folder);

    const Result r = run({"--config", folder + "/QuillTray.cfg", "--import", path("clash.zip")});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains("\"" + (folder + "/zdir").toUtf8() + "\" is a folder"), r.err.constData());
    QVERIFY2(r.err.endsWith("; nothing was changed.\n"), r.err.constData());
    QCOMPARE(snapshot(folder), before);

    // The other way round: a file where the archive needs a folder.
    makeZip(path("clash2.zip"), {"a.qtx/b.qtx=x", "QuillTray.cfg=[Cats]\nCount=0\n"});
    const Result r2 = run({"--config", folder + "/QuillTray.cfg", "--import", path("clash2.zip")});
    QCOMPARE(r2.exitCode, 1);
    QVERIFY2(r2.err.contains("is a file, where its \"a.qtx/b.qtx\" needs a folder"), r2.err.constData());
    // The snapshot from before the first import still serves, since neither run may have changed
    // the folder.
    QCOMPARE(snapshot(folder), before);
}

// Covers a successful import over existing files: the old ones are kept in a folder that the
// message names, a replaced file passes on its mode, and a new file gets the mode the umask
// allows.
void TestConfigTransfer::importKeepsWhatItReplacesAndItsModes()
{
    const QString folder = path("modes");
    QDir().mkpath(folder);
    testfiles::write(folder + "/a.qtx", "mine");
    // This is mode 0750. It differs from the 0640 a new file would get under the umask below, so
    // the check can tell a kept mode from a default one.
    QFile::setPermissions(folder + "/a.qtx", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                 QFile::ReadGroup | QFile::ExeGroup);
    testfiles::write(folder + "/QuillTray.cfg", "[Options]\nQTNotifications=0\n");
    testfiles::write(folder + "/QuillTray.cfg.bak", "older");
    makeZip(path("modes.zip"), {"a.qtx=theirs", "sub/new.qtx=new", "QuillTray.cfg=[Cats]\nCount=0\n"});

    // The child process inherits the umask, so it is set only around the run and put back before
    // any check can leave the test.
    const mode_t saved = ::umask(027);
    const Result r = run({"--config", folder + "/QuillTray.cfg", "--import", path("modes.zip")});
    ::umask(saved);
    QVERIFY2(r.exitCode == 0, r.err.constData());
    const QString kept = folder + "/replaced-by-import-";
    QVERIFY2(r.err.startsWith("quilltray: the files the import replaced are kept in \"" + kept.toUtf8()),
             r.err.constData());
    // The folder is the first quoted text of the message: splitting at the quotes gives the words
    // before it at 0 and the path at 1.
    const QString keptIn = QString::fromUtf8(r.err.split('"').value(1));
    QCOMPARE(testfiles::read(keptIn + "/a.qtx"), QByteArray("mine"));
    QCOMPARE(testfiles::read(keptIn + "/QuillTray.cfg"), QByteArray("[Options]\nQTNotifications=0\n"));
    // The import writes the old configuration over the existing .bak, so that older backup counts
    // as a replaced file and has to be kept as well.
    QCOMPARE(testfiles::read(keptIn + "/QuillTray.cfg.bak"), QByteArray("older"));
    // Nothing was replaced below "sub", so it has no place among the kept files.
    QVERIFY(!QFile::exists(keptIn + "/sub"));
    QCOMPARE(testfiles::read(folder + "/a.qtx"), QByteArray("theirs"));
    QCOMPARE(testfiles::read(folder + "/QuillTray.cfg.bak"), QByteArray("[Options]\nQTNotifications=0\n"));

    const auto modeOf = [](const QString &file) {
        struct stat st {};
        // The mask 07777 drops the file type and leaves the permission bits. A file that cannot be
        // examined gives -1, which equals no mode.
        return ::stat(QFile::encodeName(file).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    };
    QCOMPARE(modeOf(folder + "/a.qtx"), 0750);         // the replaced file's
    QCOMPARE(modeOf(folder + "/sub/new.qtx"), 0640);   // 0666 less the umask
    QCOMPARE(modeOf(folder + "/QuillTray.cfg"), 0644); // the replaced configuration's, made under umask 022

    // A second import in the same second keeps its files in a folder of its own.
    const Result again = run({"--config", folder + "/QuillTray.cfg", "--import", path("modes.zip")});
    QVERIFY2(again.exitCode == 0, again.err.constData());
    const QString keptAgain = QString::fromUtf8(again.err.split('"').value(1));
    // If both imports shared a folder, the second would put its "theirs" over the user's "mine",
    // which the checks below would show.
    QVERIFY(keptAgain != keptIn);
    QCOMPARE(testfiles::read(keptIn + "/a.qtx"), QByteArray("mine"));
    QCOMPARE(testfiles::read(keptAgain + "/a.qtx"), QByteArray("theirs"));
}

// The archive lists a.qtx before b.qtx, so the failure comes midway. The import then has to undo
// the replacement it has already made.
void TestConfigTransfer::importPutsBackWhatItReplacedWhenAFileCannotBeInstalled()
{
    // A file nobody may replace (immutable, which binds root too) comes
    // after one the import has already replaced.
    const QString folder = path("putback");
    QDir().mkpath(folder);
    testfiles::write(folder + "/a.qtx", "mine");
    testfiles::write(folder + "/b.qtx", "fixed");
    testfiles::write(folder + "/QuillTray.cfg", "[Options]\nQTNotifications=0\n");
    QProcess chattr;
    chattr.start(QStringLiteral("chattr"), {QStringLiteral("+i"), folder + "/b.qtx"});
    // Setting the flag takes a privilege and a file system that supports it, and the tool may be
    // missing altogether. In those cases the test is skipped.
    if (!chattr.waitForFinished(10000) || chattr.exitStatus() != QProcess::NormalExit ||
        chattr.exitCode() != 0)
        QSKIP("this file system or user cannot make a file immutable");
    // A failed check returns from the test at once, so the flag is cleared by a guard on every way
    // out. While it is set the file cannot be deleted, and the temporary folder could not be
    // removed.
    const auto unfix = qScopeGuard([&] {
        QProcess::execute(QStringLiteral("chattr"), {"-i", folder + "/b.qtx"});
    });
    makeZip(path("putback.zip"), {"a.qtx=theirs", "b.qtx=theirs too", "QuillTray.cfg=[Cats]\nCount=0\n"});
    const QStringList before = snapshot(folder);

    const Result r = run({"--config", folder + "/QuillTray.cfg", "--import", path("putback.zip")});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(
        r.err.contains("cannot install \"" + (folder + "/b.qtx").toUtf8() + "\": Operation not permitted"),
        r.err.constData());
    QVERIFY2(r.err.endsWith("; nothing was changed.\n"), r.err.constData());
    // Equal snapshots mean that a.qtx reads "mine" again and that no backup, staging folder or
    // folder of replaced files is left.
    QCOMPARE(snapshot(folder), before);
}

// A leftover is removed only if it is a real folder with the import's name pattern and the marker
// file .quilltray-import inside. Each of the other two lacks one of these.
void TestConfigTransfer::importRemovesOnlyItsOwnAbandonedStaging()
{
    // What a killed import left, a folder of that name it did not make, and
    // a link to a marked folder elsewhere.
    const QString folder = path("stale");
    QDir().mkpath(folder + "/.import-AbC123");
    testfiles::write(folder + "/.import-AbC123/.quilltray-import", "");
    testfiles::write(folder + "/.import-AbC123/QuillTray.cfg", "half");
    QDir().mkpath(folder + "/.import-theirs");
    testfiles::write(folder + "/.import-theirs/data", "not ours");
    QDir().mkpath(path("elsewhere-marked"));
    testfiles::write(path("elsewhere-marked/.quilltray-import"), "");
    testfiles::write(path("elsewhere-marked/data"), "keep");
    // The link's target has the marker, so clearing it by following the link would delete the data
    // in a folder elsewhere.
    QVERIFY(QFile::link(path("elsewhere-marked"), folder + "/.import-linked"));
    makeZip(path("stale.zip"), {"QuillTray.cfg=[Cats]\nCount=0\n"});

    const Result r = run({"--config", folder + "/QuillTray.cfg", "--import", path("stale.zip")});
    QVERIFY2(r.exitCode == 0, r.err.constData());
    QVERIFY(!QFile::exists(folder + "/.import-AbC123"));
    QCOMPARE(testfiles::read(folder + "/.import-theirs/data"), QByteArray("not ours"));
    QVERIFY(QFileInfo(folder + "/.import-linked").isSymLink());
    QCOMPARE(testfiles::read(path("elsewhere-marked/data")), QByteArray("keep"));
    // The two left are .import-theirs and .import-linked. A third would be the staging folder of
    // this import, which must be gone when it ends.
    QCOMPARE(QDir(folder).entryList({".import-*"}, QDir::Hidden | QDir::AllEntries | QDir::System).size(), 2);
}

void TestConfigTransfer::aConfigurationAtTheBoundIsImportedInBoundedMemory()
{
    SKIP_WITHOUT_ADDRESS_SPACE_LIMITS();
    // One line of 63 MiB: installed by a program with room for a few times
    // the bound; past the bound it is refused before anything is unpacked.
    QProcess zip;
    // The line has 17 bytes before the run of "a", which is (n<<20)-20 long, and one line break
    // after it, so the text is n MiB less 2 bytes. The doubled backslashes leave \n for Python to
    // read inside its strings, while the single ones end its lines. Compression keeps both
    // archives small.
    zip.start(QStringLiteral("python3"),
              {"-c",
               "import zipfile,sys\n"
               "for name,n in (('at.zip',63),('past.zip',300)):\n"
               "  z=zipfile.ZipFile(sys.argv[1]+'/'+name,'w',zipfile.ZIP_DEFLATED)\n"
               "  z.writestr('QuillTray.cfg',b'[Cats]\\nCount=1\\n1='+b'a'*((n<<20)-20)+b'\\n')\n"
               "  z.close()\n",
               m_dir.path()});
    QVERIFY(zip.waitForFinished(60000) && zip.exitCode() == 0);
    for (const char *name : {"at.zip", "past.zip"}) {
        const QString folder = path(QStringLiteral("bound-") + name);
        QDir().mkpath(folder);
        QProcess process;
        // prlimit caps the address space of the program it starts at 1.2 billion bytes, so an
        // import that holds too many copies of the text fails to allocate. The "--" ends prlimit's
        // own options.
        process.start(QStringLiteral("prlimit"),
                      {"--as=1200000000", "--", qEnvironmentVariable("QUILLTRAY_BIN"), "--config",
                       folder + "/QuillTray.cfg", "--import", path(name)});
        QVERIFY(process.waitForFinished(60000));
        const QByteArray err = process.readAllStandardError();
        // Checked ahead of the exit code, which means nothing if the program was killed or
        // aborted, as running out of memory may do.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        if (QByteArray(name) == "at.zip") {
            QVERIFY2(process.exitCode() == 0, err.constData());
            // As the archive holds it: the header lines, the value and its line break.
            QCOMPARE(QFileInfo(folder + "/QuillTray.cfg").size(), (63LL << 20) - 2);
        } else {
            QVERIFY2(process.exitCode() == 1 && err.contains("its QuillTray.cfg is larger than 64 MiB"),
                     err.constData());
            // The refusal comes before unpacking, so not even a staging folder may be left.
            QVERIFY(QDir(folder)
                        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                        .filter(".import-")
                        .isEmpty());
        }
    }
}

// Runs with a core application only, so the tests need no display. The .moc include that follows
// is needed because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestConfigTransfer)
#include "tst_configtransfer.moc"
