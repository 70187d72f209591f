/*
 * Runs short scripts of file and archive commands in a test folder and checks two things: the
 * lines the run returns and what is on disk afterwards. Each test builds its files first, then
 * passes run() a script in which $T marks the test folder; expected lines go through expand() for
 * the same replacement. An empty list means that the commands reported nothing, and the number
 * that opens a reported line is the zero-based script line it belongs to. Python's zipfile module
 * reads and writes archives as an independent check, so python3 must be installed.
 */
#include "core/common/localdatetime.h"
#include "support/commandrunner.h"
#include "support/permissionsapply.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The runner is the fixture: path(), run(), file(), tree() and the platform.
class TestFileCommands : public QObject, public CommandRunner {
    Q_OBJECT

    void setTime(const QString &file, const QDateTime &time)
    {
        // ReadWrite opens the file without truncating it, so the content written before stays. A
        // failing QVERIFY returns from this helper only; the calling test goes on, already marked
        // as failed.
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(time, QFileDevice::FileModificationTime));
    }

    // The names are sorted, so expected lists do not depend on the order inside the archive. If
    // Python cannot open the archive, its standard output is empty and so is the list, which makes
    // the caller's comparison fail. The doubled backslash matters: Python must receive an escape
    // inside its string there, while the newline after the import line is a real one.
    static QStringList zipNames(const QString &archive)
    {
        QProcess p;
        p.start(QStringLiteral("python3"),
                {"-c",
                 "import zipfile,sys\nprint('\\n'.join(sorted(zipfile.ZipFile(sys.argv[1]).namelist())))",
                 archive});
        p.waitForFinished();
        return QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    }

private slots:
    void init();
    void copy();
    void copyFailures();
    void renameNeverReplaces();
    void deleteNeedsTwoParameters();
    void moveOfReadOnlySource();
    void moveThatCannotCopy();
    void touch();
    void zipEntryNames();
    void zipFileStoresTheBareName();
    void unzip();
    void zipFailuresAreLogged();
};

// Qt Test calls init() before each test function, so clear() runs ahead of every test that writes
// names such as a.txt or data/ again.
void TestFileCommands::init()
{
    clear();
}

void TestFileCommands::copy()
{
    testfiles::write(path("a.txt"), "new content");
    // A time long past cannot be mistaken for the moment b.txt was written or copied, so the last
    // check proves that the modification time travels with the content.
    setTime(path("a.txt"), QDateTime(QDate(2020, 1, 2), QTime(3, 4, 6)));
    testfiles::write(path("b.txt"), "old");
    QCOMPARE(run("@FILE.COPY($T/a.txt, $T/b.txt)\n"), QStringList{});
    QCOMPARE(testfiles::read(path("b.txt")), QByteArray("new content"));
    QCOMPARE(QFileInfo(path("b.txt")).lastModified(), QDateTime(QDate(2020, 1, 2), QTime(3, 4, 6)));
}

void TestFileCommands::copyFailures()
{
    testfiles::write(path("a.txt"), "a");
    testfiles::write(path("ro.txt"), "read-only");
    QFile::setPermissions(path("ro.txt"), QFileDevice::ReadOwner);
    // Three failures in one script show that a failed copy does not end the run: each is reported
    // under its own line, 0 to 2. The last one copies a file onto itself, which must fail without
    // emptying it.
    QCOMPARE(run("@FILE.COPY($T/a.txt, $T/ro.txt)\n@FILE.COPY($T/a.txt, $T/none/b.txt)\n@FILE.COPY($T/a.txt, "
                 "$T/a.txt)\n"),
             (QStringList{expand("0 : Failed to Copy ($T/a.txt) to ($T/ro.txt)"),
                          expand("1 : Failed to Copy ($T/a.txt) to ($T/none/b.txt)"),
                          expand("2 : Failed to Copy ($T/a.txt) to ($T/a.txt)")}));
    QCOMPARE(testfiles::read(path("ro.txt")), QByteArray("read-only"));
    QCOMPARE(testfiles::read(path("a.txt")), QByteArray("a"));
    // A copy into a missing folder must not create that folder.
    QVERIFY(!QFileInfo::exists(path("none")));
}

void TestFileCommands::renameNeverReplaces()
{
    testfiles::write(path("a.txt"), "a");
    testfiles::write(path("b.txt"), "b");
    QDir().mkpath(path("sub"));
    QCOMPARE(run("@FILE.RENAME($T/a.txt, $T/b.txt)\n"),
             QStringList{expand("0 : Failed to Rename ($T/a.txt) to ($T/b.txt)")});
    QCOMPARE(testfiles::read(path("a.txt")), QByteArray("a"));
    QCOMPARE(testfiles::read(path("b.txt")), QByteArray("b"));
    // With a free target name the same command also moves a file into another existing folder.
    QCOMPARE(run("@FILE.RENAME($T/a.txt, $T/sub/c.txt)\n"), QStringList{});
    QCOMPARE(testfiles::read(path("sub/c.txt")), QByteArray("a"));
}

void TestFileCommands::deleteNeedsTwoParameters()
{
    testfiles::write(path("old.txt"), "x");
    // With a single parameter the command neither deletes nor reports anything. #NULL# then
    // supplies an empty second parameter, which is enough to satisfy the count.
    QCOMPARE(run("@FILE.DELETE($T/old.txt)\n"), QStringList{});
    QVERIFY(QFileInfo::exists(path("old.txt")));
    QCOMPARE(run("@FILE.DELETE($T/old.txt, #NULL#)\n@FILE.DELETE($T/old.txt, #NULL#)\n"),
             QStringList{expand("1 : Failed to Delete ($T/old.txt)")});
    QVERIFY(!QFileInfo::exists(path("old.txt")));
}

void TestFileCommands::moveOfReadOnlySource()
{
    testfiles::write(path("ro.txt"), "keep");
    QFile::setPermissions(path("ro.txt"), QFileDevice::ReadOwner);
    // A move whose source cannot be removed keeps the finished copy, so the file exists in both
    // places afterwards and the message speaks of the original only.
    QCOMPARE(run("@FILE.MOVE($T/ro.txt, $T/moved.txt)\n"),
             QStringList{expand("0 : Failed to Remove Original File ($T/ro.txt)")});
    QCOMPARE(testfiles::read(path("moved.txt")), QByteArray("keep"));
    QVERIFY(QFileInfo::exists(path("ro.txt")));
}

void TestFileCommands::moveThatCannotCopy()
{
    testfiles::write(path("a.txt"), "a");
    // The second move doubles as a check on the first: it can succeed only if the failed one left
    // a.txt in place.
    QCOMPARE(run("@FILE.MOVE($T/a.txt, $T/no/where.txt)\n@FILE.MOVE($T/a.txt, $T/b.txt)\n"),
             QStringList{expand("0 : Failed to Move ($T/a.txt) to ($T/no/where.txt)")});
    QVERIFY(!QFileInfo::exists(path("a.txt")));
    QCOMPARE(testfiles::read(path("b.txt")), QByteArray("a"));
}

void TestFileCommands::touch()
{
    testfiles::write(path("t.txt"), "t");
    const QDate date(2021, 6, 15);
    // The date is written in the short form that localdatetime produces, and a date without a time
    // means midnight.
    QCOMPARE(run("@FILE.TOUCH($T/t.txt, " + localdatetime::shortDate(date) + ")\n"), QStringList{});
    QCOMPARE(QFileInfo(path("t.txt")).lastModified(), QDateTime(date, QTime(0, 0)));
    // Month 13 and day 45 make no date, so t.txt must keep the time set above. A missing file is
    // reported, not created.
    QCOMPARE(run("@FILE.TOUCH($T/t.txt, 2021-13-45)\n@FILE.TOUCH($T/missing.txt, " +
                 localdatetime::shortDate(date) + ")\n"),
             (QStringList{expand("0 - Failed to Touch File ($T/t.txt)"),
                          expand("1 - Failed to Touch File ($T/missing.txt)")}));
    QVERIFY(!QFileInfo::exists(path("missing.txt")));
    QCOMPARE(QFileInfo(path("t.txt")).lastModified(), QDateTime(date, QTime(0, 0)));
}

void TestFileCommands::zipEntryNames()
{
    QDir().mkpath(path("data/docs/sub"));
    QDir().mkpath(path("data/docs/.hidden"));
    testfiles::write(path("data/docs/a.txt"), "a");
    testfiles::write(path("data/docs/sub/b.txt"), "b");
    testfiles::write(path("data/docs/.hidden/h.txt"), "h");
    testfiles::write(path("data/docs/.dot"), "d");
    // The trailing slash decides the entry names. Without it they start with the folder's own
    // name, as in docs/a.txt; with it they start below the folder, as in a.txt. Files and folders
    // whose names begin with a dot are left out either way.
    QCOMPARE(run("@ZIP.DIRECTORY($T/one.zip, $T/data/docs)\n@ZIP.DIRECTORY($T/two.zip, $T/data/docs/)\n"),
             QStringList{});
    QCOMPARE(zipNames(path("one.zip")), (QStringList{"docs/a.txt", "docs/sub/b.txt"}));
    QCOMPARE(zipNames(path("two.zip")), (QStringList{"a.txt", "sub/b.txt"}));
}

void TestFileCommands::zipFileStoresTheBareName()
{
    QDir().mkpath(path("data"));
    testfiles::write(path("data/one.txt"), "1");
    // Only the file name is stored, so data/one.txt becomes one.txt. When the file to add is
    // missing, no archive is left behind.
    QCOMPARE(run("@ZIP.FILE($T/f.zip, $T/data/one.txt)\n@ZIP.FILE($T/g.zip, $T/data/missing.txt)\n"),
             QStringList{expand("1 : Failed to Add ($T/data/missing.txt) to ($T/g.zip)")});
    QCOMPARE(zipNames(path("f.zip")), QStringList{"one.txt"});
    QVERIFY(!QFileInfo::exists(path("g.zip")));
}

void TestFileCommands::unzip()
{
    QDir().mkpath(path("data/docs"));
    testfiles::write(path("data/docs/a.txt"), "a");
    run("@ZIP.DIRECTORY($T/a.zip, $T/data/docs)\n");
    // The target folder is created with its parents. A missing archive is passed over without a
    // message and without creating its target.
    QCOMPARE(run("@ZIP.UNZIP($T/a.zip, $T/new/place)\n@ZIP.UNZIP($T/missing.zip, $T/never)\n"),
             QStringList{});
    QCOMPARE(testfiles::read(path("new/place/docs/a.txt")), QByteArray("a"));
    QVERIFY(!QFileInfo::exists(path("never")));

    QProcess p;
    // Python stores the entry name as given, so the archive really holds ../up.txt, which taken
    // literally would land in $T instead of $T/in.
    p.start(QStringLiteral("python3"), {"-c",
                                        "import zipfile,sys\nz=zipfile.ZipFile(sys.argv[1],'w')\n"
                                        "z.writestr('../up.txt','x')\nz.writestr('ok.txt','y')\nz.close()",
                                        path("evil.zip")});
    p.waitForFinished();
    // Only the entry that leaves the target folder is skipped and reported; ok.txt is still
    // extracted.
    QCOMPARE(run("@ZIP.UNZIP($T/evil.zip, $T/in)\n"),
             QStringList{expand("0 : Skipped Unsafe Entry (../up.txt) of ($T/evil.zip)")});
    QVERIFY(!QFileInfo::exists(path("up.txt")));
    QCOMPARE(testfiles::read(path("in/ok.txt")), QByteArray("y"));
}

void TestFileCommands::zipFailuresAreLogged()
{
    QDir().mkpath(path("data/shut"));
    testfiles::write(path("data/read-only.txt"), "r");
    testfiles::write(path("data/unreadable.txt"), "u");
    testfiles::write(path("data/shut/inside.txt"), "i");
    QFile::setPermissions(path("data/read-only.txt"), QFileDevice::ReadOwner);
    QFile::setPermissions(path("data/unreadable.txt"), QFileDevice::WriteOwner);
    QFile::setPermissions(path("data/shut"), QFileDevice::Permissions());
    // The NUL is spliced in as a QString because a character literal would end at it when
    // converted. The message shows it as a backslash and a zero.
    const QString nul(QChar(0));
    QStringList log;
    {
        // The block limits this object to the run; log is declared outside so that it outlives it.
        const PermissionsApply permissions;
        log = run("@ZIP.DIRECTORY($T/d.zip, $T/data/)\n@ZIP.DIRECTORY($T/no/such/folder/e.zip, $T/data/)\n"
                  "@ZIP.FILE($T/no/f.zip, $T/data/read-only.txt)\n@ZIP.DIRECTORY($T/n.zip, $T/da" +
                  nul + "ta)\n");
    }
    // The folder gets its rights back before the comparison, because a failing QCOMPARE returns at
    // once and would leave a folder that cannot be cleared.
    QFile::setPermissions(path("data/shut"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(log,
             (QStringList{expand("0 : Failed to Read ($T/data/shut/)"),
                          expand("0 : Failed to Add ($T/data/unreadable.txt) to ($T/d.zip)"),
                          expand("1 : Failed to Read ($T/data/shut/)"),
                          expand("1 : Failed to Add ($T/data/unreadable.txt) to ($T/no/such/folder/e.zip)"),
                          expand("1 : Failed to Write Archive ($T/no/such/folder/e.zip)"),
                          expand("2 : Failed to Write Archive ($T/no/f.zip)"),
                          expand("3 : Refused, Path Holds A NUL Character ($T/da\\0ta)")}));
    QCOMPARE(zipNames(path("d.zip")), QStringList{"read-only.txt"});
}

QTEST_GUILESS_MAIN(TestFileCommands)
#include "tst_filecommands.moc"
