/*
 * Checks how ListFiles and ListTree walk folders: which names match a mask, what order they come
 * in, and what happens to hidden, linked, missing or unreadable entries. A small tree is built
 * once in a shared temporary folder before the tests run, and the table-driven cases compare paths
 * relative to it. Tests that need their own names, links or permissions make a separate temporary
 * folder, so the shared tree stays as the other tests expect it. ListTree results hold folders as
 * well as files, the folders marked by a trailing slash.
 */
#include "core/files/filelisting.h"
#include "support/permissionsapply.h"
#include "support/testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Qt Test runs initTestCase once before the other slots, so each test may count on the tree in
// m_dir. A file added there must also go into the expected lists it matches.
class TestFileListing : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Ends in a slash, so a name can be appended directly and relative() cuts the separator away
    // with the folder.
    QString root() const { return m_dir.path() + QLatin1Char('/'); }
    // Sorting makes the table cases independent of listing order; the order itself is checked in
    // entriesComeByNameIgnoringCase. The prefix is cut by length without being compared, so the
    // list may hold only paths below root().
    QStringList relative(const QStringList &list) const
    {
        QStringList out;
        for (const QString &path : list)
            out << path.mid(root().size());
        out.sort();
        return out;
    }

private slots:
    void initTestCase();
    void listFiles_data();
    void listFiles();
    void treeListsFoldersBeforeTheirFiles();
    void emptyTreeFolderFails();
    void missingFolderListsNothing();
    void listsAppendToTheList();
    void entriesComeByNameIgnoringCase();
    void unreadableFoldersAreNamed();
    void linksAreFollowed();
    void nulInTheFolderNameFails();
};

void TestFileListing::initTestCase()
{
    QDir dir(root());
    dir.mkpath(QStringLiteral("sub/deeper"));
    dir.mkpath(QStringLiteral(".hiddendir"));
    // Each name stands for a case: mixed-case extension, no extension, an extension that is only
    // part of a longer one, and hidden files and folders.
    for (const char *name : {"a.exe", "b.CMD", "c.txt", "noext", "e.e", ".hidden.exe", "sub/d.exe",
                             "sub/deeper/f.cmd", ".hiddendir/g.exe"})
        testfiles::write(root() + QLatin1String(name), "x");
    QFile::link(root() + "sub", root() + "sub/loop"); // a link back up must not loop
}

void TestFileListing::listFiles_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<bool>("recursive");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("every visible file")
        << "*.*" << false << QStringList{"a.exe", "b.CMD", "c.txt", "e.e", "noext"};
    QTest::newRow("one extension, no extension-less files") << "*.txt" << false << QStringList{"c.txt"};
    // "e.e" matches because its extension ".e" occurs inside "*.exe *.cmd"; ".txt" does not occur
    // there, and "b.CMD" matches whatever its case.
    QTest::newRow("substring test of the extension")
        << "*.exe *.cmd" << false << QStringList{"a.exe", "b.CMD", "e.e"};
    // Were sub/loop entered, a second "a.exe" would appear as "sub/loop/a.exe" and break the
    // comparison.
    QTest::newRow("recursive, hidden folders left out")
        << "*.exe *.cmd" << true << QStringList{"a.exe", "b.CMD", "e.e", "sub/d.exe", "sub/deeper/f.cmd"};
}

void TestFileListing::listFiles()
{
    QFETCH(QString, mask);
    QFETCH(bool, recursive);
    QFETCH(QStringList, expected);
    QStringList list;
    QVERIFY(ListFiles(m_dir.path(), list, mask, recursive));
    QCOMPARE(relative(list), expected);
}

void TestFileListing::treeListsFoldersBeforeTheirFiles()
{
    QStringList list;
    QVERIFY(ListTree(root() + "sub", list, QStringLiteral("*.*"), true));
    const qsizetype folder = list.indexOf(root() + "sub/deeper/");
    const qsizetype file = list.indexOf(root() + "sub/deeper/f.cmd");
    // indexOf gives -1 for a missing entry, so without this check a file at 0 would count as after
    // a folder that was never listed.
    QVERIFY(folder >= 0);
    QVERIFY(file > folder);
    QVERIFY(list.contains(root() + "sub/d.exe"));
    QVERIFY(!list.contains(root() + "sub/loop/")); // listed links to folders are not entered
}

void TestFileListing::emptyTreeFolderFails()
{
    // The old entry shows that a failing ListTree also empties the list, rather than leaving stale
    // paths in it.
    QStringList list{QStringLiteral("old")};
    QVERIFY(!ListTree(QString(), list, QStringLiteral("*.*"), true));
    QVERIFY(list.isEmpty());
}

void TestFileListing::missingFolderListsNothing()
{
    QStringList list;
    // A missing folder still counts as success with nothing found, unlike the empty folder name
    // given to ListTree.
    QVERIFY(ListFiles(root() + "nope", list, QStringLiteral("*.*"), true));
    QVERIFY(list.isEmpty());
}

void TestFileListing::listsAppendToTheList()
{
    QStringList list{QStringLiteral("kept")};
    QVERIFY(ListFiles(m_dir.path(), list, QStringLiteral("*.txt"), false));
    QCOMPARE(list, (QStringList{"kept", root() + "c.txt"}));
}

void TestFileListing::entriesComeByNameIgnoringCase()
{
    // Upper-cased, as the original file system orders them: "_" after the letters.
    QTemporaryDir dir;
    // A trailing slash asks for a folder. "_" (0x5F) lies between "Z" (0x5A) and "a" (0x61), so
    // only upper-cased comparison puts it last; "A.txt" and "a.txt" tie when case is ignored and
    // must still come in a fixed order.
    for (const char *name : {"b.txt", "_u.txt", "A.txt", "a.txt", "C/", "c1.txt", "B2.txt"}) {
        const QString path = dir.filePath(QLatin1String(name));
        if (path.endsWith(u'/'))
            QDir().mkpath(path);
        else
            testfiles::write(path, "x");
    }
    QStringList files, tree;
    QVERIFY(ListFiles(dir.path(), files, QStringLiteral("*.*"), false));
    QVERIFY(ListTree(dir.path(), tree, QStringLiteral("*.*"), true));
    const QString root = dir.path() + u'/';
    QCOMPARE(files, (QStringList{root + "A.txt", root + "a.txt", root + "b.txt", root + "B2.txt",
                                 root + "c1.txt", root + "_u.txt"}));
    QCOMPARE(tree, (QStringList{root + "A.txt", root + "a.txt", root + "b.txt", root + "B2.txt", root + "C/",
                                root + "c1.txt", root + "_u.txt"}));
}

void TestFileListing::unreadableFoldersAreNamed()
{
    // A folder that cannot be read is not an empty one.
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("open/shut"));
    testfiles::write(dir.filePath("open/shut/inside.txt"), "x");
    testfiles::write(dir.filePath("open/seen.txt"), "x");
    // Takes all rights away, which has to wait until inside.txt has been written.
    QFile::setPermissions(dir.filePath("open/shut"), QFileDevice::Permissions());
    QStringList list, unreadable;
    {
        const PermissionsApply permissions;
        QVERIFY(ListTree(dir.filePath("open"), list, QStringLiteral("*.*"), true, &unreadable));
    }
    // The rights come back before the comparisons, which leave the function when they fail, so
    // that the temporary folder can be removed.
    QFile::setPermissions(dir.filePath("open/shut"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString root = dir.filePath("open/");
    // The closed folder is still listed itself and the call still succeeds; only its contents are
    // absent, and the extra list names it.
    QCOMPARE(list, (QStringList{root + "seen.txt", root + "shut/"}));
    QCOMPARE(unreadable, QStringList{root + "shut/"});
}

void TestFileListing::linksAreFollowed()
{
    // A link to a file lists as that file; a link to nothing is not listed.
    QTemporaryDir dir;
    testfiles::write(dir.filePath("real.txt"), "x");
    QDir().mkpath(dir.filePath("folder"));
    QFile::link(dir.filePath("real.txt"), dir.filePath("alias.txt"));
    QFile::link(dir.filePath("gone.txt"), dir.filePath("dangling.txt"));
    // A link to a folder shows up in neither result, while its target "folder/" is listed in the
    // tree.
    QFile::link(dir.filePath("folder"), dir.filePath("folderlink"));
    QStringList files, tree;
    QVERIFY(ListFiles(dir.path(), files, QStringLiteral("*.*"), false));
    QVERIFY(ListTree(dir.path(), tree, QStringLiteral("*.*"), true));
    const QString root = dir.path() + u'/';
    QCOMPARE(files, (QStringList{root + "alias.txt", root + "real.txt"}));
    QCOMPARE(tree, (QStringList{root + "alias.txt", root + "folder/", root + "real.txt"}));
}

void TestFileListing::nulInTheFolderNameFails()
{
    QStringList list{QStringLiteral("old")};
    // A QString can hold a NUL but a C path ends at it, so this name would otherwise be taken for
    // root() and list the whole shared tree.
    QVERIFY(!ListTree(root() + QChar(0) + "x", list, QStringLiteral("*.*"), true));
    QVERIFY(list.isEmpty());
    QVERIFY(!ListFiles(root() + QChar(0), list, QStringLiteral("*.*"), true));
}

QTEST_GUILESS_MAIN(TestFileListing)
#include "tst_filelisting.moc"
