/*
 * Runs the folder commands of the script language (copy, sync, master, delete, move) on real files
 * below a temporary root and compares the log and the resulting trees. A test lays out files with
 * a content and an age, runs script lines, and expects an empty log on success or entries that
 * begin with the script line's number, counted from 0. Many cases guard against data loss:
 * unreadable folders, read-only targets, files changed during a move, or a home folder inside the
 * one to delete. The last test looks for folders the process still holds open.
 */
#include "core/common/apperror.h"
#include "core/script/commands/directorytrees.h"
#include "support/commandrunner.h"
#include "support/permissionsapply.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// The runner is the fixture: path(), run(), file(), tree() and the platform.
class TestDirectoryCommands : public QObject, public CommandRunner {
    Q_OBJECT

    // Runs script lines while `name` cannot be read, whoever runs the test.
    QStringList runWhileUnreadable(const QString &name, const QString &lines)
    {
        // Taken before the change so that it can be undone; a folder left without permissions
        // could not be listed or emptied afterwards.
        const QFileDevice::Permissions old = QFileInfo(path(name)).permissions();
        QFile::setPermissions(path(name), QFileDevice::Permissions());
        QStringList log;
        {
            // The guard is confined to this block, so it has ended before the old permissions are
            // put back.
            const PermissionsApply permissions;
            log = run(lines);
        }
        QFile::setPermissions(path(name), old);
        return log;
    }

    // The folders below the test's root this process holds open: a disk
    // holding one could not be unmounted.
    QStringList openFolders() const
    {
        QStringList open;
        const QDir fds(QStringLiteral("/proc/self/fd"));
        for (const QFileInfo &fd : fds.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
            // An entry here is a link to what the descriptor has open, so its target tells the
            // test's own folders from others the process uses.
            const QString target = fd.symLinkTarget();
            if (target.startsWith(root()) && QFileInfo(target).isDir())
                open << target;
        }
        return open;
    }

private slots:
    void init();
    void copyReplacesWhateverTheDate();
    void copyWithOrWithoutSeparator();
    void copyOfManyFiles();
    void copyIntoAFolderMadeAgain();
    void copyMapsOnlyTheLeadingFolder();
    void destinationInsideSourceIsRefused();
    void emptyDestinationEndsTheRun();
    void syncBothWays();
    void masterMakesTheTargetFollow();
    void deleteTakesHiddenFiles();
    void deleteStopsAtAReadOnlyFile();
    void moveDeletesTheSourceOnlyWhenAllArrived();
    void moveLeavesWhatItDidNotCopy();
    void moveKeepsFilesWrittenMeanwhile();
    void masterRefusesAMissingOrUnreadableMaster();
    void masterKeepsWhatItCannotCompare();
    void syncReadsBeforeReplacing();
    void deleteRefusesFoldersHoldingHome();
    void folderNamesWithNulAreRefused();
    void treeCommandsLeaveNoFolderOpen_data();
    void treeCommandsLeaveNoFolderOpen();
};

void TestDirectoryCommands::init()
{
    // Starts each test and each data row with an empty root, which the comparisons of whole trees
    // rely on.
    clear();
}

void TestDirectoryCommands::copyReplacesWhateverTheDate()
{
    // The third argument is an age, so a larger number means an older file. Here the source is
    // older than the target and still replaces it.
    file("a/old.txt", "from a", 10);
    file("a/sub/deep.txt", "deep");
    file("a/.hidden", "h");
    file("b/old.txt", "newer in b", 0);
    file("b/only-b.txt", "stays");
    QCOMPARE(run("@DIRECTORY.COPY($T/a, $T/b)\n"), QStringList{});
    QCOMPARE(testfiles::read(path("b/old.txt")), QByteArray("from a"));
    // tree() lists hidden files as well, so the missing .hidden shows that the copy skipped it.
    // Files found only in the target stay.
    QCOMPARE(tree("b"), (QStringList{"old.txt", "only-b.txt", "sub/", "sub/deep.txt"}));
    // The copy takes over the source's time. Otherwise a later sync would see the copy as newer
    // than its source.
    QCOMPARE(QFileInfo(path("b/old.txt")).lastModified(), QFileInfo(path("a/old.txt")).lastModified());
}

void TestDirectoryCommands::copyWithOrWithoutSeparator()
{
    file("a/x.txt", "x");
    // Both forms copy the content of a, not the folder itself: x.txt lands directly in b1 and b2.
    run("@DIRECTORY.COPY($T/a/, $T/b1/)\n@DIRECTORY.COPY($T/a, $T/b2)\n");
    QCOMPARE(tree("b1"), tree("b2"));
    QCOMPARE(tree("b1"), QStringList{"x.txt"});
}

void TestDirectoryCommands::copyOfManyFiles()
{
    QStringList expected;
    for (int i = 0; i < 150; ++i) {
        // Spreads 150 files over seven folders with three ages; file 0 becomes d0/f0.txt, the one
        // whose target is blocked below.
        const QString name = QStringLiteral("d%1/f%2.txt").arg(i % 7).arg(i);
        file("many/" + name, QByteArray::number(i), i % 3);
        expected << name;
    }
    file("copy/d0/f0.txt", "older copy", 30);
    QFile::setPermissions(path("copy/d0/f0.txt"), QFileDevice::ReadOwner); // cannot be replaced
    // One blocked file gives one log entry, with no failure reported for the other 149.
    QCOMPARE(run("@DIRECTORY.COPY($T/many, $T/copy)\n"),
             QStringList{expand("0 : Failed to Copy ($T/many/d0/f0.txt) to ($T/copy/d0/f0.txt)")});
    QCOMPARE(testfiles::read(path("copy/d0/f0.txt")), QByteArray("older copy"));
    QFile::setPermissions(path("copy/d0/f0.txt"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Once the target can be written, the same copy succeeds over the files already there.
    QCOMPARE(run("@DIRECTORY.COPY($T/many, $T/copy)\n"), QStringList{});
    QStringList copied = tree("copy");
    // Folders end in a slash in the listing and are taken out, as the expected names are files
    // only.
    copied.removeIf([](const QString &entry) { return entry.endsWith(u'/'); });
    // The names were made in counting order, while the listing is sorted as text, where f10 comes
    // before f2.
    expected.sort();
    QCOMPARE(copied, expected);
    for (const QString &name : expected) {
        QCOMPARE(testfiles::read(path("copy/" + name)), testfiles::read(path("many/" + name)));
        QCOMPARE(QFileInfo(path("copy/" + name)).lastModified(),
                 QFileInfo(path("many/" + name)).lastModified());
    }
}

void TestDirectoryCommands::copyIntoAFolderMadeAgain()
{
    // The target is deleted and made again between two copies, in one script
    // and between two: the second copy writes into the new folder.
    file("a/sub/x.txt", "x");
    file("a/sub/y.txt", "y");
    QCOMPARE(run("@DIRECTORY.COPY($T/a, $T/b)\n@DIRECTORY.DELETE($T/b)\n@DIRECTORY.COPY($T/a, $T/b)\n"),
             QStringList());
    QCOMPARE(tree("b"), (QStringList{"sub/", "sub/x.txt", "sub/y.txt"}));
    // This time the folder is removed behind the commands' back. A copy that trusted a remembered
    // list of folders already made would fail to write here.
    QVERIFY(QDir(path("b")).removeRecursively());
    QCOMPARE(run("@DIRECTORY.COPY($T/a, $T/b)\n"), QStringList());
    QCOMPARE(tree("b"), (QStringList{"sub/", "sub/x.txt", "sub/y.txt"}));
}

void TestDirectoryCommands::copyMapsOnlyTheLeadingFolder()
{
    // A sub-folder whose path repeats the source's own path, in other letter case.
    const QString source = path("Src");
    // For a source /tmp/T/Src this gives tmp/t/src/x.txt, placed inside Src. The full path then
    // holds the source's path twice if letter case is ignored, and replacing both would send the
    // file to a wrong place.
    const QString repeat = source.mid(1).toLower() + "/x.txt";
    file("Src/" + repeat, "x");
    run("@DIRECTORY.COPY($T/Src, $T/dst)\n");
    QCOMPARE(testfiles::read(path("dst/" + repeat)), QByteArray("x"));
}

void TestDirectoryCommands::destinationInsideSourceIsRefused()
{
    file("a/x.txt", "x");
    // A folder counts as inside itself, so syncing a with a is refused as well. The messages show
    // the folders with the closing slash added.
    QCOMPARE(run("@DIRECTORY.COPY($T/a, $T/a/inner)\n@DIRECTORY.SYNC($T/a, $T/a)\n"),
             (QStringList{expand("0 : Refused, One Folder Is Inside The Other ($T/a/) ($T/a/inner/)"),
                          expand("1 : Refused, One Folder Is Inside The Other ($T/a/) ($T/a/)")}));
    // The refusal comes before anything is made: there is no inner folder.
    QCOMPARE(tree("a"), QStringList{"x.txt"});
}

void TestDirectoryCommands::emptyDestinationEndsTheRun()
{
    file("a/x.txt", "x");
    // The host is made here instead of going through run(), so its entries can still be looked at
    // after the throw.
    TestScriptHost host(platform());
    testfiles::write(path("s.qtx"), expand("@DIRECTORY.MASTER($T/a, #NULL#)\n@DEBUG(never)\n").toUtf8());
    QVERIFY_THROWS_EXCEPTION(AppError, host.run(path("s.qtx")));
    // The exception ends the whole script, so the line after the failing one must leave no trace.
    QVERIFY(host.entries.filter(QStringLiteral("never")).isEmpty());
    QCOMPARE(tree("a"), QStringList{"x.txt"});
}

void TestDirectoryCommands::syncBothWays()
{
    file("l/only-left.txt", "L");
    file("r/only-right.txt", "R");
    // Age 0 is newer than age 5, so the left text must win here and the right one in the next
    // pair.
    file("l/newer-left.txt", "left wins", 0);
    file("r/newer-left.txt", "old", 5);
    file("l/newer-right.txt", "old", 5);
    file("r/newer-right.txt", "right wins", 0);
    // Same age but different content: with no newer side, neither file is replaced.
    file("l/equal.txt", "left", 3);
    file("r/equal.txt", "right", 3);
    QDir().mkpath(path("l/empty-left"));
    QDir().mkpath(path("r/empty-right"));
    file("l/.hidden", "h");
    QCOMPARE(run("@DIRECTORY.SYNC($T/l, $T/r)\n"), QStringList{});
    const QStringList expected{"empty-left/",     "empty-right/",  "equal.txt",     "newer-left.txt",
                               "newer-right.txt", "only-left.txt", "only-right.txt"};
    QCOMPARE(tree("r"), expected);
    // The left side has its own hidden file on top, which was not carried to the right. It comes
    // first because a dot sorts before letters.
    QCOMPARE(tree("l"), QStringList{".hidden"} + expected);
    QCOMPARE(testfiles::read(path("r/newer-left.txt")), QByteArray("left wins"));
    QCOMPARE(testfiles::read(path("l/newer-right.txt")), QByteArray("right wins"));
    QCOMPARE(testfiles::read(path("l/equal.txt")), QByteArray("left"));
    QCOMPARE(testfiles::read(path("r/equal.txt")), QByteArray("right"));
}

void TestDirectoryCommands::masterMakesTheTargetFollow()
{
    file("m/keep.txt", "master");
    // The master's copy is the older one, so the target's newer text must flow back to the master
    // instead of being overwritten.
    file("m/back.txt", "old", 5);
    file("t/back.txt", "newer in target", 0);
    file("t/extra.txt", "goes");
    file("t/gone/only.txt", "goes too");
    QDir().mkpath(path("t/empty-extra"));
    file("t/.hidden", "stays");
    QCOMPARE(run("@DIRECTORY.MASTER($T/m, $T/t)\n"), QStringList{});
    // Files and folders unknown to the master are gone, even an empty folder, but a hidden file is
    // left alone.
    QCOMPARE(tree("t"), (QStringList{".hidden", "back.txt", "keep.txt"}));
    QCOMPARE(testfiles::read(path("m/back.txt")), QByteArray("newer in target"));
    // The extra files were deleted from the target and not copied to the master: only updates of
    // files the master has travel back.
    QCOMPARE(tree("m"), (QStringList{"back.txt", "keep.txt"}));
}

void TestDirectoryCommands::deleteTakesHiddenFiles()
{
    file("d/.hidden/x", "x");
    file("d/y.txt", "y");
    // Deleting an empty path does nothing and logs nothing, whereas an empty destination for
    // MASTER ends the script.
    QCOMPARE(run("@DIRECTORY.DELETE($T/d)\n@DIRECTORY.DELETE(#NULL#)\n"), QStringList{});
    QVERIFY(!QFileInfo::exists(path("d")));
}

void TestDirectoryCommands::deleteStopsAtAReadOnlyFile()
{
    file("d/ro.txt", "r");
    // On Unix the right to delete a file comes from its folder, so the system would let this one
    // go. The command itself has to respect the read-only mark.
    QFile::setPermissions(path("d/ro.txt"), QFileDevice::ReadOwner);
    QCOMPARE(run("@DIRECTORY.DELETE($T/d)\n"), QStringList{expand("0 : Failed to Delete ($T/d/ro.txt)")});
    QVERIFY(QFileInfo::exists(path("d/ro.txt")));
}

void TestDirectoryCommands::moveDeletesTheSourceOnlyWhenAllArrived()
{
    file("a/one.txt", "1");
    file("a/two.txt", "2");
    file("b/two.txt", "read-only target");
    QFile::setPermissions(path("b/two.txt"), QFileDevice::ReadOwner);
    // The failing line logs twice: once for the copy, once for the move that could not finish.
    // Both carry number 0 as they come from the same script line.
    QCOMPARE(run("@DIRECTORY.MOVE($T/a, $T/b)\n"),
             (QStringList{expand("0 : Failed to Copy ($T/a/two.txt) to ($T/b/two.txt)"),
                          expand("0 : Failed to Move ($T/a/two.txt) to ($T/b/), Source Folder Kept")}));
    // What arrived is removed from the source, so one.txt is gone there and only the blocked file
    // is left.
    QCOMPARE(tree("a"), QStringList{"two.txt"});
    QCOMPARE(testfiles::read(path("b/one.txt")), QByteArray("1"));
    QFile::setPermissions(path("b/two.txt"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A second move picks up the rest and, with nothing left behind, removes the source folder
    // too.
    QCOMPARE(run("@DIRECTORY.MOVE($T/a, $T/b)\n"), QStringList{});
    QVERIFY(!QFileInfo::exists(path("a")));
    QCOMPARE(testfiles::read(path("b/two.txt")), QByteArray("2"));
}

void TestDirectoryCommands::moveLeavesWhatItDidNotCopy()
{
    file("a/one.txt", "1");
    file("a/.hidden", "h");
    file("a/sub/.profile", "p");
    file("elsewhere.txt", "e");
    // A link to a file outside the source, and below one that points to nothing.
    QVERIFY(QFile::link(path("elsewhere.txt"), path("a/link.txt")));
    QVERIFY(QFile::link(path("nothing"), path("a/dangling")));
    // The entry names one thing left behind, .hidden, although the links and sub/.profile stay as
    // well.
    QCOMPARE(run("@DIRECTORY.MOVE($T/a, $T/b)\n"),
             QStringList{expand("0 : Failed to Move ($T/a/.hidden) to ($T/b/), Source Folder Kept")});
    // Just one.txt is gone. The link stays in the source even though b has a link.txt, and sub
    // stays because it still holds a hidden file.
    QCOMPARE(tree("a"), (QStringList{".hidden", "dangling", "link.txt", "sub/", "sub/.profile"}));
    QCOMPARE(tree("b"), (QStringList{"link.txt", "one.txt", "sub/"}));
    QCOMPARE(testfiles::read(path("elsewhere.txt")), QByteArray("e"));
}

void TestDirectoryCommands::moveKeepsFilesWrittenMeanwhile()
{
    // "before" and "after!" are both six bytes long, so the size cannot reveal the change; the
    // time can, as the rewritten file is no longer 3 old.
    file("a/changed.txt", "before", 3);
    file("a/same.txt", "s", 3);
    // While the copy runs, another program changes a copied file and adds one.
    bool written = false;
    // The callback runs repeatedly during the move. It waits until changed.txt has reached b, then
    // writes once, so the change falls between the copy and the removal of the source.
    const TreeContext context{platform(),
                              [&] {
                                  if (written || !QFileInfo::exists(path("b/changed.txt")))
                                      return;
                                  testfiles::write(path("a/changed.txt"), "after!");
                                  testfiles::write(path("a/new.txt"), "new");
                                  written = true;
                              },
                              {},
                              {}};
    // The result names a file that kept the source folder from being removed.
    QCOMPARE(moveDirectoryTree(context, path("a/"), path("b/")), path("a/changed.txt"));
    // same.txt was unchanged and is gone. The changed file and the one that was never copied both
    // survive.
    QCOMPARE(tree("a"), (QStringList{"changed.txt", "new.txt"}));
    QCOMPARE(testfiles::read(path("a/changed.txt")), QByteArray("after!"));
    QCOMPARE(testfiles::read(path("b/same.txt")), QByteArray("s"));
}

void TestDirectoryCommands::masterRefusesAMissingOrUnreadableMaster()
{
    file("t/keep.txt", "k");
    file("t/sub/deep.txt", "d");
    QDir().mkpath(path("locked"));
    // An unreadable master must not pass for an empty one: the target would then hold nothing but
    // extras and be wiped. The missing folder gives one entry; the locked one gives the read error
    // and then the refusal.
    QCOMPARE(runWhileUnreadable(
                 "locked", "@DIRECTORY.MASTER($T/unplugged, $T/t)\n@DIRECTORY.MASTER($T/locked, $T/t)\n"),
             (QStringList{expand("0 : Refused, Master Folder Missing or Unreadable ($T/unplugged/)"),
                          expand("1 : Failed to Read ($T/locked/)"),
                          expand("1 : Refused, Master Folder Missing or Unreadable ($T/locked/)")}));
    QCOMPARE(tree("t"), (QStringList{"keep.txt", "sub/", "sub/deep.txt"}));
}

void TestDirectoryCommands::masterKeepsWhatItCannotCompare()
{
    file("m/keep.txt", "k");
    file("m/private/secret.txt", "s");
    file("t/private/secret.txt", "s");
    // The master cannot be listed here, so this file cannot be told from an extra one and must
    // stay.
    file("t/private/other.txt", "unknown to the master?");
    file("t/extra.txt", "goes");
    // Only the unreadable part is left out: extra.txt is still deleted and keep.txt still copied.
    QCOMPARE(runWhileUnreadable("m/private", "@DIRECTORY.MASTER($T/m, $T/t)\n"),
             QStringList{expand("0 : Failed to Read ($T/m/private/)")});
    QCOMPARE(tree("t"), (QStringList{"keep.txt", "private/", "private/other.txt", "private/secret.txt"}));
}

void TestDirectoryCommands::syncReadsBeforeReplacing()
{
    // The left file is newer and should win, but its content cannot be read. Emptying the target
    // before opening the source would lose the text that is left.
    file("l/report.txt", "newer, unreadable", 0);
    file("r/report.txt", "older, the only readable copy", 5);
    QCOMPARE(runWhileUnreadable("l/report.txt", "@DIRECTORY.SYNC($T/l, $T/r)\n"),
             QStringList{expand("0 : Failed to Copy ($T/l/report.txt) to ($T/r/report.txt)")});
    QCOMPARE(testfiles::read(path("r/report.txt")), QByteArray("older, the only readable copy"));
}

void TestDirectoryCommands::deleteRefusesFoldersHoldingHome()
{
    file("users/me/notes.txt", "n");
    const QByteArray realHome = qgetenv("HOME");
    // Moves the home folder into the test's root, so that a failing check cannot reach the real
    // one.
    qputenv("HOME", path("users/me").toUtf8());
    // The second path leads back to users through "..", so it has to be resolved before it is
    // compared with the home folder. The message repeats it as written in the script.
    const QStringList log = run("@DIRECTORY.DELETE($T/users)\n@DIRECTORY.DELETE($T/users/me/..)\n");
    // Put back before the comparisons, because a failing QCOMPARE returns at once and later tests
    // would run with the wrong home.
    qputenv("HOME", realHome);
    QCOMPARE(log,
             (QStringList{
                 expand("0 : Refused to Delete ($T/users), a File-System Root or the Home Folder"),
                 expand("1 : Refused to Delete ($T/users/me/..), a File-System Root or the Home Folder")}));
    QCOMPARE(tree("users"), (QStringList{"me/", "me/notes.txt"}));
}

void TestDirectoryCommands::folderNamesWithNulAreRefused()
{
    // The system would see only the part before the NUL ("a"), while the
    // listing built ever longer names from it.
    file("a/x.txt", "x");
    const QString nul(QChar(0));
    // The bad name stands in the source for COPY and MOVE and in the target for SYNC and MASTER,
    // so both arguments are covered. The log shows the character as a backslash and a zero.
    QCOMPARE(run("@DIRECTORY.COPY($T/a" + nul + "b, $T/c)\n@DIRECTORY.SYNC($T/a, $T/c" + nul +
                 "d)\n"
                 "@DIRECTORY.MASTER($T/a, $T/c" +
                 nul + "d)\n@DIRECTORY.MOVE($T/a" + nul +
                 "b, $T/c)\n"
                 "@DIRECTORY.DELETE($T/a" +
                 nul + "b)\n"),
             (QStringList{expand("0 : Refused, Path Holds A NUL Character ($T/a\\0b/)"),
                          expand("1 : Refused, Path Holds A NUL Character ($T/c\\0d/)"),
                          expand("2 : Refused, Path Holds A NUL Character ($T/c\\0d/)"),
                          expand("3 : Refused, Path Holds A NUL Character ($T/a\\0b/)"),
                          expand("4 : Refused, Path Holds A NUL Character ($T/a\\0b)")}));
    // Neither c nor a shortened name was made, and a is untouched. s.qtx is the script that run()
    // writes into the root.
    QCOMPARE(tree(""), (QStringList{"a/", "a/x.txt", "s.qtx"}));
}

void TestDirectoryCommands::treeCommandsLeaveNoFolderOpen_data()
{
    QTest::addColumn<QString>("lines");
    QTest::newRow("copy") << "@DIRECTORY.COPY($T/src, $T/dst)\n";
    QTest::newRow("sync") << "@DIRECTORY.SYNC($T/src, $T/dst)\n";
    QTest::newRow("master") << "@DIRECTORY.MASTER($T/src, $T/dst)\n";
    QTest::newRow("move") << "@DIRECTORY.MOVE($T/src, $T/dst)\n";
    // Packs the source first, as the archive to unpack has to exist; both lines run in one script.
    QTest::newRow("unzip") << "@ZIP.DIRECTORY($T/a.zip, $T/src)\n@ZIP.UNZIP($T/a.zip, $T/dst)\n";
}

void TestDirectoryCommands::treeCommandsLeaveNoFolderOpen()
{
    QFETCH(QString, lines);
    // Nested several levels deep, so that a walk which kept its parent folders open would be
    // noticed.
    file("src/one/two/three/deep.txt", "deep");
    file("src/one/near.txt", "near");
    QCOMPARE(run(lines), QStringList{});
    // Proves that the command did its work, since a run that did nothing would leave no folder
    // open either. The second path allows for an archive that keeps the name of the packed folder.
    QVERIFY(QFileInfo(path("dst/one/two/three/deep.txt")).isFile() ||
            QFileInfo(path("dst/src/one/two/three/deep.txt")).isFile());
    // Checked in the process that ran the script, after the run has ended.
    QCOMPARE(openFolders(), QStringList{});
}

QTEST_GUILESS_MAIN(TestDirectoryCommands)
#include "tst_directorycommands.moc"
