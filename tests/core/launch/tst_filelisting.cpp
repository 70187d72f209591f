/*
 * Runs the two folder listing functions over a small real tree with hidden entries, mixed-case
 * extensions and a link that leads back up. The tests pin down how masks match, what recursion
 * enters, the order of a tree listing, and what happens to a list that already has entries.
 */
#include "core/launch/filelisting.h"
#include "support/testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class TestFileListing : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString root() const { return m_dir.path() + QLatin1Char('/'); }
    // Cuts the root off each path and sorts, so tests using this don't depend on the order in
    // which the file system returns names.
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
};

void TestFileListing::initTestCase()
{
    QDir dir(root());
    dir.mkpath(QStringLiteral("sub/deeper"));
    dir.mkpath(QStringLiteral(".hiddendir"));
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
    // Here *.* also takes noext, which has no dot.
    QTest::newRow("every visible file")
        << "*.*" << false << QStringList{"a.exe", "b.CMD", "c.txt", "e.e", "noext"};
    QTest::newRow("one extension, no extension-less files") << "*.txt" << false << QStringList{"c.txt"};
    // The extension is looked up inside the mask text: e.e matches because ".e" occurs in "*.exe".
    // Case is ignored, so b.CMD matches "*.cmd".
    QTest::newRow("substring test of the extension")
        << "*.exe *.cmd" << false << QStringList{"a.exe", "b.CMD", "e.e"};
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
    // Folders are listed with a final slash, which tells them from files.
    const qsizetype folder = list.indexOf(root() + "sub/deeper/");
    const qsizetype file = list.indexOf(root() + "sub/deeper/f.cmd");
    QVERIFY(folder >= 0);
    QVERIFY(file > folder);
    QVERIFY(list.contains(root() + "sub/d.exe"));
    QVERIFY(!list.contains(root() + "sub/loop/")); // listed links to folders are not entered
}

void TestFileListing::emptyTreeFolderFails()
{
    QStringList list{QStringLiteral("old")};
    // An empty folder name fails and also clears the list, unlike a missing folder, which succeeds
    // with nothing added.
    QVERIFY(!ListTree(QString(), list, QStringLiteral("*.*"), true));
    QVERIFY(list.isEmpty());
}

void TestFileListing::missingFolderListsNothing()
{
    QStringList list;
    QVERIFY(ListFiles(root() + "nope", list, QStringLiteral("*.*"), true));
    QVERIFY(list.isEmpty());
}

void TestFileListing::listsAppendToTheList()
{
    // Existing entries stay in front, so callers can collect several folders in one list.
    QStringList list{QStringLiteral("kept")};
    QVERIFY(ListFiles(m_dir.path(), list, QStringLiteral("*.txt"), false));
    QCOMPARE(list, (QStringList{"kept", root() + "c.txt"}));
}

QTEST_GUILESS_MAIN(TestFileListing)
#include "tst_filelisting.moc"
