/*
 * Checks the Linux platform class and the helpers built on it against real processes, locks, pipes
 * and folders. Started programs are small shell scripts that record their arguments, so a launch
 * is judged by what reached the new process. Functions ending in _data fill a table, and the
 * function of the same name without that ending runs once per row. One platform object and one
 * temporary folder are shared by these runs, so files of an earlier row may still be there;
 * fileKinds and treeWritesFollowReplacedFolders take a fresh folder instead. Environment variables
 * are shared as well, across the whole process.
 */
#include "core/common/apperror.h"
#include "core/common/shellqueries.h"
#include "core/launch/shellactions.h"
#include "platform/folderstorage.h"
#include "platform/linux/folderlookups.h"
#include "platform/linux/linuxplatform.h"
#include "platform/linux/mounttable.h"
#include "support/testfiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

class TestLinuxPlatform : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Lives as long as the test object, so whatever the platform keeps between calls carries over
    // from one test to the next.
    LinuxPlatform m_platform;
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // A small program that writes each argument it gets, each ended by a
    // NUL byte, to "<program>.out" (which appears only once complete).
    QString recorder(const QString &name)
    {
        // The script writes beside itself, because $0 is the path it was started by, whatever the
        // working folder is. The final mv is a rename within one folder, so a reader that sees the
        // .out file sees all of it. With no arguments the loop prints nothing and an empty .out
        // still appears.
        const QString file = path(name);
        testfiles::write(file, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$0.tmp\"\n"
                               "mv \"$0.tmp\" \"$0.out\"\n");
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return file;
    }

    // Reads back what a recorder script wrote. Call it only once the .out file is there: after a
    // waiting run, or after polling for it.
    QStringList recordedArguments(const QString &program)
    {
        const QByteArray text = testfiles::read(program + ".out");
        // Each argument ends in a NUL, so the split gives one empty piece too many: "-a", NUL,
        // "b", NUL becomes "-a", "b", "". Dropping the last piece leaves the two arguments, and an
        // empty file, which splits into one empty piece, gives an empty list. An empty argument in
        // the middle is kept.
        QStringList args = QString::fromUtf8(text).split(u'\0');
        args.removeLast();
        return args;
    }

private slots:
    void parameters_data();
    void parameters();
    void detachedProgramRunsOn();
    void desktopEntryFileNames_data();
    void desktopEntryFileNames();
    void unstartableProgramRaises_data();
    void unstartableProgramRaises();
    void lockedFiles();
    void mountTable();
    void folderStorage_data();
    void folderStorage();
    void systemQueries();
    void applicationDataFolders_data();
    void applicationDataFolders();
    void programFiles_data();
    void programFiles();
    void fileKinds_data();
    void treeWritesFollowReplacedFolders();
    void fileKinds();
};

void TestLinuxPlatform::parameters_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("parameters");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("blanks separate arguments") << "rec"
                                               << "-a -b c" << QStringList{"-a", "-b", "c"};
    QTest::newRow("double quotes: several") << "rec"
                                            << "-f \"a b\" c" << QStringList{"-f", "a b", "c"};
    // An empty parameter string must give no argument at all, not a single empty one.
    QTest::newRow("no parameters") << "rec"
                                   << "" << QStringList{};
    // The program's path is handed over apart from the parameters, so its blanks need no quotes.
    QTest::newRow("a path with blanks") << "my folder/rec prog"
                                        << "\"x y\"" << QStringList{"x y"};
    // Splitting at blanks alone gives three literal arguments. A shell would run the touch, end
    // the command at the semicolon and replace `id` by its output.
    QTest::newRow("no shell in between") << "rec"
                                         << "$(touch /tmp/quilltray-pwned);* `id`"
                                         << QStringList{"$(touch", "/tmp/quilltray-pwned);*", "`id`"};
}

void TestLinuxPlatform::parameters()
{
    QFETCH(QString, program);
    QFETCH(QString, parameters);
    QFETCH(QStringList, arguments);
    // Needed by the row whose program lies in a subfolder; for the other rows, and when the folder
    // exists already, it does no harm.
    QDir(m_dir.path()).mkpath(QStringLiteral("my folder"));
    const QString exe = recorder(program);
    // Returns only after the program has ended, so the recording can be read at once. Rows that
    // share the name "rec" each replace the .out of the row before.
    RunProgramWait(m_platform, exe, parameters);
    QCOMPARE(recordedArguments(exe), arguments);
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/quilltray-pwned")));
}

void TestLinuxPlatform::detachedProgramRunsOn()
{
    const QString exe = recorder(QStringLiteral("detached"));
    // Does not wait for the program, so the recording has to be polled for. As .out appears by a
    // rename, its existence is enough to know that it is complete.
    RunProgram(m_platform, exe, QStringLiteral("one"));
    QElapsedTimer timer;
    timer.start();
    while (!QFile::exists(exe + ".out") && timer.elapsed() < 10000)
        QTest::qWait(20);
    QTRY_COMPARE(recordedArguments(exe), QStringList{"one"});
}

// Names that would be changed, split or run if they were pasted into a shell command unquoted or
// with simple quotes around them.
void TestLinuxPlatform::desktopEntryFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("command substitution") << "report$(touch PWNED).txt";
    QTest::newRow("backticks") << "a`touch PWNED`b";
    QTest::newRow("semicolon") << "a; touch PWNED";
    QTest::newRow("and") << "a && touch PWNED";
    QTest::newRow("single quotes") << "it's 'here'; touch PWNED; '";
    QTest::newRow("double quotes") << "say \"hi\" \"; touch PWNED; \"";
    QTest::newRow("backslashes") << "a\\b\\\\c\\";
    QTest::newRow("spaces") << "  two  spaces  ";
    QTest::newRow("newline") << "line one\ntouch PWNED";
    // Would be taken for an option by echo; the recorder prints with printf and a fixed format, so
    // it is recorded like any other name.
    QTest::newRow("leading dash") << "-n";
    QTest::newRow("dollar variable") << "$HOME ${PATH} $0";
}

// Each name reaches the program byte for byte, whether the Exec line hands
// it on as a whole argument, inside a longer one or through a shell, and no
// part of it is ever run.
void TestLinuxPlatform::desktopEntryFileNames()
{
    QFETCH(QString, name);
    // The names say "touch PWNED" without a folder. The entry's Path key makes the test folder the
    // working folder, so a command that did run would leave its file here.
    const QString pwned = path(QStringLiteral("PWNED"));
    // The path goes into the Exec lines without quotes, so it must hold no blanks.
    const QString program = recorder(QStringLiteral("rec"));
    // The Exec line, the files handed over and the arguments expected. arg() fills in %1 only and
    // leaves %f and %F for the launcher. Of two files, the %f form must record just the first,
    // while %F passes both as separate arguments, even inside the quoted sh -c command.
    const struct {
        QString exec;
        QStringList files;
        QStringList arguments;
    } forms[] = {
        {QStringLiteral("sh -c \"%1 %f\"").arg(program), {name, "second"}, {name}},
        {QStringLiteral("sh -c \"%1 %F\"").arg(program), {name, "second"}, {name, "second"}},
        {QStringLiteral("%1 --file=%f").arg(program), {name}, {"--file=" + name}},
        {QStringLiteral("%1 %f").arg(program), {name}, {name}},
        {QStringLiteral("%1 -x %F").arg(program), {name, name}, {"-x", name, name}},
    };
    for (const auto &form : forms) {
        // The launch is not waited for, so a recording left by the form before would end the wait
        // below at once and be compared in place of the new one.
        QFile::remove(program + ".out");
        const QString entry = path(QStringLiteral("app.desktop"));
        testfiles::write(entry, "[Desktop Entry]\nType=Application\nName=App\nPath=" + m_dir.path().toUtf8() +
                                    "\nExec=" + form.exec.toUtf8() + "\n");
        QVERIFY(m_platform.launchDesktopEntry(entry, form.files));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(program + ".out"), 10000);
        QCOMPARE(recordedArguments(program), form.arguments);
        QVERIFY2(!QFile::exists(pwned), qPrintable(form.exec));
    }
}

void TestLinuxPlatform::unstartableProgramRaises_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("executable");
    QTest::newRow("not executable") << QByteArray("#!/bin/sh\n") << false;
    // The kernel refuses this file although its execute bit is set. Calls such as execvp then fall
    // back to running it with a shell; here the start has to fail instead.
    QTest::newRow("executable, but no program format") << QByteArray("just text\n") << true;
}

void TestLinuxPlatform::unstartableProgramRaises()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, executable);
    const QString file = path("bad prog");
    testfiles::write(file, content);
    // Both rows use the same file name, so the permissions are set in full each time, with or
    // without the execute bit.
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                    (executable ? QFileDevice::ExeOwner : QFileDevice::Permissions()));
    if (!executable && geteuid() == 0)
        QSKIP("root may run files without the execute bit through some file systems");
    try {
        RunProgram(m_platform, file, QStringLiteral("-x"));
        QFAIL("an unstartable program was started");
    } catch (const AppError &error) {
        // The message quotes the path, which has a blank in it, and then gives the parameters as
        // they were passed.
        QVERIFY2(error.message().startsWith("Failed to execute \"" + file + "\" -x : "),
                 qPrintable(error.message()));
        // The last word must be a positive number. toInt() gives 0 for a word that is no number,
        // so a message without one fails here too.
        QVERIFY(error.message().section(u' ', -1).toInt() > 0);
    }
}

void TestLinuxPlatform::lockedFiles()
{
    testfiles::write(path("lock.txt"), "x");
    // A file that does not exist counts as not locked and raises nothing.
    QVERIFY(!IsFileLocked(m_platform, path("missing.txt")));
    QVERIFY(!IsFileLocked(m_platform, path("lock.txt")));
    // flock() ties a lock to the open file description, not to the process, so a separate open of
    // the same file meets the lock even within this process. An exclusive lock needs no write
    // access.
    const int fd = open(QFile::encodeName(path("lock.txt")).constData(), O_RDONLY);
    QVERIFY(flock(fd, LOCK_EX) == 0);
    QVERIFY(IsFileLocked(m_platform, path("lock.txt")));
    // Closing the only descriptor of that description releases the lock.
    close(fd);
    QVERIFY(!IsFileLocked(m_platform, path("lock.txt")));
}

void TestLinuxPlatform::mountTable()
{
    // Blanks separate the fields of a mount table, so a blank within a mount point is written as
    // the octal escape \040, which the parser has to undo.
    const QByteArray table = "proc /proc proc rw 0 0\n"
                             "/dev/sda2 / ext4 rw 0 0\n"
                             "/dev/sdb1 /media/usb\\040stick vfat rw 0 0\n"
                             "/dev/sr0 /media/cdrom iso9660 ro 0 0\n"
                             "server:/export /mnt/nfs nfs4 rw 0 0\n"
                             "/dev/loop3 /snap/core/1 squashfs ro 0 0\n"
                             "tmpfs /tmp tmpfs rw 0 0\n"
                             "/dev/sda3 / ext4 rw 0 0\n";
    // The callback answers a question about a device that would otherwise depend on the machine.
    // It says yes to /dev/sdb1 alone, which gets kind 0 where the plain disk at "/" gets kind 1.
    // Kinds are compared as integers, so reordering DriveKind's values changes the expected text.
    const auto drives = mounttable::parse(table, [](const QString &dev) { return dev == u"/dev/sdb1"; });
    QStringList shown;
    for (const DriveInfo &d : drives)
        shown << d.mountPoint + u'=' + QString::number(int(d.kind));
    // Eight lines give four drives: proc, the squashfs loop device and tmpfs are left out, and "/"
    // is listed once although it is mounted twice. It stands last, at the place of its later line,
    // since a later mount covers an earlier one.
    QCOMPARE(shown, (QStringList{"/media/usb stick=0", "/media/cdrom=3", "/mnt/nfs=2", "/=1"}));
    // The plain list of mount points leaves nothing out: all eight stay in table order, with both
    // entries for "/".
    QCOMPARE(mounttable::mountPoints(table), (QStringList{"/proc", "/", "/media/usb stick", "/media/cdrom",
                                                          "/mnt/nfs", "/snap/core/1", "/tmp", "/"}));
}

void TestLinuxPlatform::folderStorage_data()
{
    // Paths below the test's folder ("$T"); the mount table given is the
    // test's own, so a bind mount within one file system can be shown.
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QStringList>("mountPoints");
    QTest::addColumn<bool>("fileSystemRoot");
    QTest::newRow("a folder") << "$T" << QStringList{} << false;
    // The target of an extraction before it is created: its nearest existing folder answers.
    QTest::newRow("not created yet") << "$T/not/yet/made" << QStringList{} << false;
    // The nearest thing that exists is a file here, and the query must still find the storage it
    // lies on.
    QTest::newRow("below a file") << "$T/file.txt/below" << QStringList{} << false;
    // This row and the next pass no mount points, so the answer must come from the file system
    // itself.
    QTest::newRow("the root") << "/" << QStringList{} << true;
    QTest::newRow("a virtual file system") << "/proc" << QStringList{} << true;
    // The same folder as in the first row; only the table passed in turns the answer to true. The
    // next row shows that this holds for the mount point itself and not for folders below it.
    QTest::newRow("a bind mount in the mount table") << "$T" << QStringList{"$T"} << true;
    QTest::newRow("inside a bind mount") << "$T/sub" << QStringList{"$T"} << false;
}

void TestLinuxPlatform::folderStorage()
{
    QFETCH(QString, asked);
    QFETCH(QStringList, mountPoints);
    QFETCH(bool, fileSystemRoot);
    testfiles::write(path("file.txt"), "f");
    QDir().mkpath(path("sub"));
    asked.replace(QLatin1String("$T"), m_dir.path());
    mountPoints.replaceInStrings(QLatin1String("$T"), m_dir.path());
    // bytesFree is empty when the query failed, and error then holds the system's error number,
    // which is why it is put into the failure text.
    const FolderStorage storage = folderstorage::query(asked, mountPoints);
    QVERIFY2(storage.bytesFree.has_value(), qPrintable(qt_error_string(storage.error)));
    QCOMPARE(storage.error, 0);
    QCOMPARE(storage.fileSystemRoot, fileSystemRoot);
    // A virtual file system such as /proc has no free space to report, so a positive number is
    // asked only of the test folder.
    if (asked.startsWith(m_dir.path()))
        QVERIFY(*storage.bytesFree > 0);
}

void TestLinuxPlatform::systemQueries()
{
    // Folder queries end in a slash, so callers can append a file name directly.
    QVERIFY(GetTempFolder(m_platform).endsWith(u'/'));
    QVERIFY(!GetUserLoginName(m_platform).isEmpty());
    QVERIFY(!GetComputerNetName(m_platform).isEmpty());
    QCOMPARE(GetSystemFolder(m_platform), QStringLiteral("/usr/bin/"));
    // An unknown folder name answers with the root instead of an empty string or an error.
    QCOMPARE(GetShellFolder(m_platform, u"no such folder"), QStringLiteral("/"));
    // Must come before the next queries: AppData answers with this folder, and user-dirs.dirs is
    // read from it. The variable stays set after this test.
    qputenv("XDG_CONFIG_HOME", m_dir.path().toUtf8());
    QCOMPARE(GetShellFolder(m_platform, u"AppData"), m_dir.path() + u'/');
    testfiles::write(path("user-dirs.dirs"), "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n");
    // The $HOME inside the quoted value is replaced by the home folder, and the final slash is
    // added.
    QCOMPARE(GetShellFolder(m_platform, u"desktop"), QDir::homePath() + "/Schreibtisch/");
    QStringList drives{QStringLiteral("kept")};
    // Drives are appended and the list is not cleared. The machine may have no drive to show, so
    // only the entry put in beforehand is certain.
    ListDrives(m_platform, drives);
    QVERIFY(drives.size() >= 1);
    QCOMPARE(drives.first(), QStringLiteral("kept"));
}

void TestLinuxPlatform::applicationDataFolders_data()
{
    QTest::addColumn<QByteArray>("dataHome");
    QTest::addColumn<QByteArray>("dataDirs");
    QTest::addColumn<QStringList>("folders");
    const QString home = QDir::homePath();
    // A null QByteArray means that the variable is unset, which differs from one set to an empty
    // value.
    QTest::newRow("unset: the defaults")
        << QByteArray() << QByteArray()
        << QStringList{home + "/.local/share", "/usr/local/share", "/usr/share"};
    // "/a::/b" has three entries, and the empty middle one is dropped. The final slash of
    // "/h/share/" goes too, and the home folder comes before the others.
    QTest::newRow("set, empty entries skipped")
        << QByteArray("/h/share/") << QByteArray("/a::/b") << QStringList{"/h/share", "/a", "/b"};
    // The basedir rules ignore a relative home, which would name a folder
    // below wherever the program was started.
    QTest::newRow("a relative home is ignored")
        << QByteArray("share") << QByteArray("/a") << QStringList{home + "/.local/share", "/a"};
}

void TestLinuxPlatform::applicationDataFolders()
{
    QFETCH(QByteArray, dataHome);
    QFETCH(QByteArray, dataDirs);
    QFETCH(QStringList, folders);
    // isNull() tells unset from empty; isEmpty() would treat both alike.
    const auto set = [](const char *name, const QByteArray &value) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    set("XDG_DATA_HOME", dataHome);
    set("XDG_DATA_DIRS", dataDirs);
    QCOMPARE(m_platform.applicationDataFolders(), folders);
    // The colon-separated list keeps its order.
    qputenv("XDG_CURRENT_DESKTOP", "ubuntu:GNOME");
    QCOMPARE(m_platform.currentDesktops(), (QStringList{"ubuntu", "GNOME"}));
    // The variables are left unset for later tests, whatever values the process was started with.
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_DATA_DIRS");
    qunsetenv("XDG_CURRENT_DESKTOP");
}

void TestLinuxPlatform::programFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("executable");
    QTest::addColumn<bool>("program");
    // The literal is split after \x7f because a hex escape takes in every hex digit that follows,
    // and the E of ELF is one. These six bytes are no complete ELF file, so the opening bytes must
    // be enough to decide.
    QTest::newRow("an executable ELF file") << QByteArray("\x7f"
                                                          "ELF\x02\x01")
                                            << true << true;
    QTest::newRow("an executable script") << QByteArray("#!/bin/sh\n") << true << true;
    // The execute bit alone does not make a program; the row after this one shows that the right
    // content alone does not either.
    QTest::newRow("an executable text without #!") << QByteArray("plain text\n") << true << false;
    QTest::newRow("an ELF file without the execute bit") << QByteArray("\x7f"
                                                                       "ELF\x02\x01")
                                                         << false << false;
    QTest::newRow("an empty executable file") << QByteArray() << true << false;
}

void TestLinuxPlatform::programFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, executable);
    QFETCH(bool, program);
    const QString file = m_dir.filePath(QStringLiteral("candidate"));
    // The rows share one name, so each starts with a new file and not with the content or
    // permissions of the row before.
    QFile::remove(file);
    testfiles::write(file, content);
    QFile::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (executable)
        permissions |= QFileDevice::ExeOwner;
    QFile::setPermissions(file, permissions);
    QCOMPARE(m_platform.isProgramFile(file), program);
    // Taken only after the file has its content and permissions, as such an object may keep what
    // it has read. The loop asks kReadAfter + 1 times, so answers from before and after the change
    // in how the folder is read must agree.
    const auto lookups = m_platform.unchangingLookups();
    for (int asked = 0; asked <= FolderLookups::kReadAfter; ++asked)
        QCOMPARE(lookups->isProgramFile(file), program);
    QVERIFY(!m_platform.isProgramFile(m_dir.path())); // a folder is never one
    QVERIFY(!m_platform.unchangingLookups()->isProgramFile(m_dir.path() + u'/'));
    // Nor an executable pipe, which is looked at without waiting for a writer.
    const QByteArray pipe = QFile::encodeName(m_dir.filePath(QStringLiteral("pipe")));
    ::unlink(pipe.constData());
    // mkfifo() fails if the name is taken, and this function runs once per row, so the pipe of the
    // row before is unlinked first.
    QCOMPARE(::mkfifo(pipe.constData(), 0700), 0);
    QVERIFY(!m_platform.isProgramFile(QFile::decodeName(pipe)));
}

void TestLinuxPlatform::fileKinds_data()
{
    // A name under the test folder (empty: no path at all), and what it is.
    QTest::addColumn<QString>("name");
    QTest::addColumn<FileKind>("kind");
    QTest::newRow("no path") << QString() << FileKind::None;
    QTest::newRow("nothing there") << QStringLiteral("/missing") << FileKind::None;
    QTest::newRow("below a file") << QStringLiteral("/document/inside") << FileKind::None;
    // A final slash asks for a folder, so the same name that is a file without it is nothing here.
    QTest::newRow("a file named as a folder") << QStringLiteral("/document/") << FileKind::None;
    QTest::newRow("a folder") << QStringLiteral("/folder") << FileKind::Folder;
    QTest::newRow("a folder with a final separator") << QStringLiteral("/folder/") << FileKind::Folder;
    QTest::newRow("a document") << QStringLiteral("/document") << FileKind::File;
    // Any execute bit counts, not whether the current user may run the file: the owner, who runs
    // this test, has no such bit here.
    QTest::newRow("runnable by its group only") << QStringLiteral("/groupruns") << FileKind::RunnableFile;
    QTest::newRow("a link to a runnable file") << QStringLiteral("/linkruns") << FileKind::RunnableFile;
    QTest::newRow("a link to a folder") << QStringLiteral("/linkfolder") << FileKind::Folder;
    // Links are judged by what they lead to, so one with a missing target is nothing.
    QTest::newRow("a link to nothing") << QStringLiteral("/linkbroken") << FileKind::None;
    QTest::newRow("a pipe, even a runnable one") << QStringLiteral("/pipe") << FileKind::None;
}

void TestLinuxPlatform::fileKinds()
{
    QFETCH(QString, name);
    QFETCH(FileKind, kind);
    // A new folder for each row: groupruns ends up without write permission, so a later row could
    // not simply write it again.
    const QTemporaryDir dir;
    const QString root = dir.path();
    QVERIFY(QDir(root).mkdir(QStringLiteral("folder")));
    testfiles::write(root + "/document", "text\n");
    testfiles::write(root + "/groupruns", "#!/bin/sh\n");
    QVERIFY(QFile::setPermissions(root + "/groupruns", QFileDevice::ReadOwner | QFileDevice::ExeGroup));
    QVERIFY(QFile::link(root + "/groupruns", root + "/linkruns"));
    QVERIFY(QFile::link(root + "/folder", root + "/linkfolder"));
    QVERIFY(QFile::link(root + "/gone", root + "/linkbroken"));
    QCOMPARE(::mkfifo(QFile::encodeName(root + "/pipe").constData(), 0755), 0);
    // Adding an empty name to the root would ask about the test folder itself, so the row without
    // a path gets a null string.
    const QString path = name.isEmpty() ? QString() : root + name;
    // The qualified call after this one names the base class, so it runs that version even where
    // LinuxPlatform overrides it.
    QCOMPARE(m_platform.fileKind(path), kind);
    // The desktop-neutral answer, which the test platforms give, agrees; so
    // do the lookups that keep folders open, asked again and again: first
    // from the kept folder, then from the folder's names once it was read.
    QCOMPARE(m_platform.FileSystem::fileKind(path), kind);
    // Made once everything is in place, because it may go on answering from what it saw first.
    const auto lookups = m_platform.unchangingLookups();
    for (int asked = 0; asked <= FolderLookups::kReadAfter; ++asked)
        QCOMPARE(lookups->fileKind(path), kind);
}

void TestLinuxPlatform::treeWritesFollowReplacedFolders()
{
    // Files written deep in a tree, one after the other, while the folders
    // on their way are replaced between two writes: a folder made again is
    // written into where it now is, and a link put in the way of an open
    // folder is never written through.
    const QTemporaryDir dir;
    const QString root = dir.path();
    const QString tree = root + "/tree/";
    testfiles::write(root + "/source.txt", "data");
    QDir().mkpath(root + "/outside/b");
    QDir().mkpath(tree); // the tree itself is made by its caller
    // The tree's folder is passed apart from the full target path, which marks where the part to
    // be checked for links begins. The result is 0 on success and nonzero on failure.
    const auto copy = [&](const QString &to) {
        return m_platform.copyFileIn(tree, root + "/source.txt", tree + to);
    };
    // Creates both missing levels, a and then b, in one call.
    QCOMPARE(m_platform.createFolderIn(tree, tree + "a/b/"), 0);
    QCOMPARE(copy("a/b/one.txt"), 0);

    // The deepest folder deleted and made again by another program.
    QVERIFY(QDir(tree + "a/b").removeRecursively());
    QVERIFY(QDir().mkpath(tree + "a/b"));
    // A folder still held open from the first copy would now be the deleted one, so the write has
    // to find the new folder under the same name.
    QCOMPARE(copy("a/b/two.txt"), 0);
    QCOMPARE(testfiles::read(tree + "a/b/two.txt"), QByteArray("data"));

    // A folder above it moved away and a link left in its place.
    QVERIFY(QDir().rename(tree + "a", root + "/moved-a"));
    // outside already has a folder b, so a/b/three.txt would resolve through the link to a place
    // that can be written. Only refusing the link makes the copy fail.
    QVERIFY(QFile::link(root + "/outside", tree + "a"));
    QVERIFY(copy("a/b/three.txt") != 0);
    // Creating folders has to refuse the link as well, or c would be made in outside.
    QVERIFY(m_platform.createFolderIn(tree, tree + "a/c/") != 0);
    QVERIFY(copy("a/c/four.txt") != 0);
    // A nonzero result is not proof enough: outside must hold nothing but the b it began with, and
    // b must still be empty.
    QCOMPARE(QDir(root + "/outside").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"b"});
    QVERIFY(QDir(root + "/outside/b").isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));

    // The tree whole again: writing goes on.
    QVERIFY(QFile::remove(tree + "a"));
    // remove() took away the link and not its target, so a is missing now and is made again. The
    // failures before must not be remembered against the same path.
    QCOMPARE(m_platform.createFolderIn(tree, tree + "a/c/"), 0);
    QCOMPARE(copy("a/c/five.txt"), 0);
    QCOMPARE(testfiles::read(tree + "a/c/five.txt"), QByteArray("data"));
}

QTEST_GUILESS_MAIN(TestLinuxPlatform)
#include "tst_linuxplatform.moc"
