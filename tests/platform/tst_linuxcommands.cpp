#include "core/common/apperror.h"
#include "core/files/ziparchive.h"
#include "core/script/commands/directorytrees.h"
#include "platform/linux/linuxplatform.h"
#include "support/commandrunner.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

// Script commands and archives on the real desktop, for what its platform
// alone does: starting real programs, the mount points it knows, and writing
// files the safe way (a link in the way refused, the old file kept when the
// disk is full, the umask applied). Every other case of these commands runs
// on the recording fake (tests/core/).
// The runner is the fixture: path(), run(), file(), tree() and the platform.
class TestLinuxCommands : public QObject, public BasicCommandRunner<LinuxPlatform> {
    Q_OBJECT

    // Python's zipfile writes the archives.
    static void python(const QString &script, const QStringList &args)
    {
        QProcess p;
        p.start(QStringLiteral("python3"), QStringList{"-c", script} + args);
        p.waitForFinished(60000);
    }

    // Extracts and returns the names of the entries skipped.
    QStringList unzip(const QString &archive, const QString &folder)
    {
        QStringList skipped;
        UnzipArchive(platform(), archive, folder, [&](const QString &name) { skipped << name; });
        return skipped;
    }

private slots:
    void init();
    void plainLinesStartRealPrograms();
    void deleteRefusesRootAndHome();
    void copyReplacesOnlyWithACompleteFile();
    void skippedEntriesAreLoggedBeforeAnError();
    void linksInTheDestinationAreNotFollowed();
    void theSourceItselfIsNeverReplaced();
    void fullDiskFailuresAreLogged_data();
    void fullDiskFailuresAreLogged();
    void unzipFollowsNoLinkInTheDestination();
    void unzipOnAFullDiskKeepsTheOldFile();
    void unzipKeepsTheUmask();
};

void TestLinuxCommands::init()
{
    clear();
}

void TestLinuxCommands::plainLinesStartRealPrograms()
{
    QDir().mkpath(path("bin dir"));
    const QString recorder = path("bin dir/rec");
    testfiles::write(recorder, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.out\"\n");
    QFile::setPermissions(recorder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    TestScriptHost host(platform());
    testfiles::write(path("s.qtx"), expand("$T/bin dir/rec | -x #PIPE# y\n").toUtf8());
    host.run(path("s.qtx"));
    QCOMPARE(host.entries.value(1), expand("Line: [0] - Running ($T/bin dir/rec) - Params (-x #PIPE# y)"));
    QTRY_COMPARE(testfiles::read(recorder + ".out"), QByteArray("-x\n|\ny\n")); // split at blanks
    QCOMPARE(QDir::currentPath(), path("bin dir")); // the current folder follows the program
}

void TestLinuxCommands::deleteRefusesRootAndHome()
{
    // Never tried for real on "/": a fault here must not cost the machine.
    Platform &desktop = platform();
    QVERIFY(isProtectedFolder(desktop, QStringLiteral("/")));
    QVERIFY(isProtectedFolder(desktop, QStringLiteral("/./")));
    // A mount point, told by the file system even where the mount table is not the root's own.
    QVERIFY(isProtectedFolder(desktop, QStringLiteral("/proc")));
    QVERIFY(!isProtectedFolder(desktop, path("a")));
    // A home folder of the test's own.
    file("home/notes.txt", "n");
    const QByteArray realHome = qgetenv("HOME");
    qputenv("HOME", path("home").toUtf8());
    const QStringList log = run("@DIRECTORY.DELETE($T/home)\n@DIRECTORY.MOVE($T/home/, $T/x)\n");
    qputenv("HOME", realHome);
    QCOMPARE(log, (QStringList{
                      expand("0 : Refused to Delete ($T/home), a File-System Root or the Home Folder"),
                      expand("1 : Refused to Delete ($T/home/), a File-System Root or the Home Folder")}));
    QCOMPARE(tree("home"), QStringList{"notes.txt"});
    QVERIFY(!QFileInfo::exists(path("x")));
}

void TestLinuxCommands::copyReplacesOnlyWithACompleteFile()
{
    // A full disk: the old target stays whole and nothing is left beside it.
    testfiles::write(path("big.txt"), QByteArray(64 * 1024, 'n'));
    testfiles::write(path("b.txt"), "old content");
    {
        testfiles::FileSizeLimit limit(16 * 1024);
        QCOMPARE(run("@FILE.COPY($T/big.txt, $T/b.txt)\n@FILE.MOVE($T/big.txt, $T/b.txt)\n"),
                 (QStringList{expand("0 : Failed to Copy ($T/big.txt) to ($T/b.txt)"),
                              expand("1 : Failed to Move ($T/big.txt) to ($T/b.txt)")}));
    }
    QCOMPARE(testfiles::read(path("b.txt")), QByteArray("old content"));
    QVERIFY(QFileInfo::exists(path("big.txt")));
    QVERIFY(QDir(root()).entryList({QStringLiteral(".quilltray-*")}, QDir::Files | QDir::Hidden).isEmpty());

    // A link at the target: the file it names gets the copy, the link stays.
    testfiles::write(path("real.txt"), "old");
    QVERIFY(QFile::link(path("real.txt"), path("link.txt")));
    testfiles::write(path("a.txt"), "new");
    QCOMPARE(run("@FILE.COPY($T/a.txt, $T/link.txt)\n"), QStringList{});
    QVERIFY(QFileInfo(path("link.txt")).isSymLink());
    QCOMPARE(testfiles::read(path("real.txt")), QByteArray("new"));
}

void TestLinuxCommands::skippedEntriesAreLoggedBeforeAnError()
{
    // "." ends nothing; a link in the destination ends the run, and what was
    // skipped before is still told.
    QProcess p;
    p.start(QStringLiteral("python3"), {"-c",
                                        "import zipfile,sys\nz=zipfile.ZipFile(sys.argv[1],'w')\n"
                                        "z.writestr('.','x')\nz.writestr('../up.txt','x')\n"
                                        "z.writestr('ok.txt','y')\nz.close()",
                                        path("mixed.zip")});
    p.waitForFinished();
    QDir().mkpath(path("in"));
    QVERIFY(QFile::link(path("elsewhere.txt"), path("in/ok.txt")));
    TestScriptHost host(platform());
    testfiles::write(path("s.qtx"), expand("@ZIP.UNZIP($T/mixed.zip, $T/in)\n").toUtf8());
    QVERIFY_THROWS_EXCEPTION(AppError, host.run(path("s.qtx")));
    QCOMPARE(host.entries.filter(QStringLiteral("Skipped")),
             (QStringList{expand("0 : Skipped Unsafe Entry (.) of ($T/mixed.zip)"),
                          expand("0 : Skipped Unsafe Entry (../up.txt) of ($T/mixed.zip)")}));
    QVERIFY(!QFileInfo::exists(path("elsewhere.txt")));
}

void TestLinuxCommands::linksInTheDestinationAreNotFollowed()
{
    // A folder link back into the source, and a dangling link leading out.
    file("a/sub/x.txt", "source data");
    file("a/y.txt", "y");
    QDir().mkpath(path("b"));
    QVERIFY(QFile::link(path("a/sub"), path("b/sub")));
    QVERIFY(QFile::link(path("outside/y.txt"), path("b/y.txt")));
    QDir().mkpath(path("outside"));
    QCOMPARE(run("@DIRECTORY.COPY($T/a, $T/b)\n@DIRECTORY.SYNC($T/a, $T/b)\n"),
             (QStringList{expand("0 : Failed to Create Folder ($T/b/sub/)"),
                          expand("0 : Failed to Copy ($T/a/y.txt) to ($T/b/y.txt)"),
                          expand("1 : Failed to Create Folder ($T/b/sub/)"),
                          expand("1 : Failed to Copy ($T/a/y.txt) to ($T/b/y.txt)")}));
    QCOMPARE(testfiles::read(path("a/sub/x.txt")), QByteArray("source data"));
    QVERIFY(QFileInfo(path("b/y.txt")).isSymLink());
    QVERIFY(!QFileInfo::exists(path("outside/y.txt")));
}

void TestLinuxCommands::theSourceItselfIsNeverReplaced()
{
    // The destination's file is the source's own (as through a bind mount).
    file("a/x.txt", "only copy");
    QDir().mkpath(path("b"));
    QVERIFY(::link(QFile::encodeName(path("a/x.txt")).constData(),
                   QFile::encodeName(path("b/x.txt")).constData()) == 0);
    QCOMPARE(run("@DIRECTORY.COPY($T/a, $T/b)\n"),
             QStringList{expand("0 : Failed to Copy ($T/a/x.txt) to ($T/b/x.txt)")});
    QCOMPARE(testfiles::read(path("a/x.txt")), QByteArray("only copy"));
    QCOMPARE(testfiles::read(path("b/x.txt")), QByteArray("only copy"));
}

void TestLinuxCommands::fullDiskFailuresAreLogged_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("copy") << "COPY";
    QTest::newRow("sync") << "SYNC";
    QTest::newRow("master") << "MASTER";
}

void TestLinuxCommands::fullDiskFailuresAreLogged()
{
    // The disk fills up during the large file: the old copy stays whole.
    QFETCH(QString, command);
    file("a/big.txt", QByteArray(64 * 1024, 'b'), 0);
    file("a/small.txt", "s", 0);
    file("b/big.txt", "old big", 5);
    QStringList log;
    {
        const testfiles::FileSizeLimit limit(16 * 1024);
        log = run("@DIRECTORY." + command + "($T/a, $T/b)\n");
    }
    QCOMPARE(log, QStringList{expand("0 : Failed to Copy ($T/a/big.txt) to ($T/b/big.txt)")});
    QCOMPARE(testfiles::read(path("b/big.txt")), QByteArray("old big"));
    QCOMPARE(testfiles::read(path("b/small.txt")), QByteArray("s"));
    QCOMPARE(tree("b"), (QStringList{"big.txt", "small.txt"}));
}

void TestLinuxCommands::unzipFollowsNoLinkInTheDestination()
{
    python(QStringLiteral("import zipfile,sys\nz=zipfile.ZipFile(sys.argv[1],'w')\n"
                          "z.writestr('file.txt','in')\nz.close()"),
           {path("file.zip")});
    python(QStringLiteral("import zipfile,sys\nz=zipfile.ZipFile(sys.argv[1],'w')\n"
                          "z.writestr('sub/deep.txt','in')\nz.close()"),
           {path("folder.zip")});
    QDir().mkpath(path("outside"));
    QDir().mkpath(path("dest"));
    testfiles::write(path("outside/file.txt"), "outside");
    QVERIFY(QFile::link(path("outside/file.txt"), path("dest/file.txt")));
    QVERIFY(QFile::link(path("outside"), path("dest/sub")));
    QVERIFY_THROWS_EXCEPTION(AppError, unzip(path("file.zip"), path("dest")));
    QVERIFY_THROWS_EXCEPTION(AppError, unzip(path("folder.zip"), path("dest")));
    QCOMPARE(testfiles::read(path("outside/file.txt")), QByteArray("outside"));
    QCOMPARE(QDir(path("outside")).entryList(QDir::Files | QDir::Hidden), QStringList{"file.txt"});
    QVERIFY(QFileInfo(path("dest/file.txt")).isSymLink());
}

void TestLinuxCommands::unzipOnAFullDiskKeepsTheOldFile()
{
    python(QStringLiteral("import zipfile,sys\nz=zipfile.ZipFile(sys.argv[1],'w',zipfile.ZIP_DEFLATED)\n"
                          "z.writestr('big.bin',bytes(64*1024))\nz.close()"),
           {path("big.zip")});
    QDir().mkpath(path("full"));
    testfiles::write(path("full/big.bin"), "the old file");
    QString message;
    {
        const testfiles::FileSizeLimit limit(16 * 1024);
        try {
            unzip(path("big.zip"), path("full"));
        } catch (const AppError &error) {
            message = error.message();
        }
    }
    QVERIFY2(message.contains(path("full/big.bin")), qPrintable(message));
    QCOMPARE(testfiles::read(path("full/big.bin")), QByteArray("the old file"));
    QCOMPARE(QDir(path("full")).entryList(QDir::Files | QDir::Hidden), QStringList{"big.bin"});
}

void TestLinuxCommands::unzipKeepsTheUmask()
{
    python(QStringLiteral("import zipfile,sys\nz=zipfile.ZipFile(sys.argv[1],'w')\n"
                          "for n,m in (('open.txt',0o666),('run.sh',0o777),('private.txt',0o600)):\n"
                          " i=zipfile.ZipInfo(n); i.external_attr=(0o100000|m)<<16; z.writestr(i,'x')\n"
                          "z.close()"),
           {path("modes.zip")});
    const mode_t old = umask(022);
    unzip(path("modes.zip"), path("modes"));
    umask(old);
    const auto mode = [&](const char *name) { return int(QFileInfo(path("modes/") + name).permissions()); };
    using P = QFileDevice;
    QCOMPARE(mode("open.txt"),
             int(P::ReadOwner | P::ReadUser | P::WriteOwner | P::WriteUser | P::ReadGroup | P::ReadOther));
    QCOMPARE(mode("run.sh"), int(P::ReadOwner | P::ReadUser | P::WriteOwner | P::WriteUser | P::ExeOwner |
                                 P::ExeUser | P::ReadGroup | P::ExeGroup | P::ReadOther | P::ExeOther));
    QCOMPARE(mode("private.txt"), int(P::ReadOwner | P::ReadUser | P::WriteOwner | P::WriteUser));
}

QTEST_GUILESS_MAIN(TestLinuxCommands)
#include "tst_linuxcommands.moc"
