/*
 * Checks ReadNumberedList and WriteNumberedList, which keep a string list in one section of an INI
 * file as a Count key and the keys 1 to Count. Fixed rows give the expected list or the exact
 * bytes of the saved file; a random test then runs both functions against a plain key-by-key
 * version on the same input. Each test writes list.cfg before it opens a TIniStore on it. The
 * tests of a single write look at the changed flag first, then call UpdateFile and compare the
 * file.
 */
#include "core/config/inistore.h"
#include "support/testfiles.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The list operations written out key by key, as the file format defines
// them; the store's one-pass versions must give the same results.
QStringList readKeyByKey(TIniStore &store, const QString &section)
{
    QStringList list;
    // A missing Count gives 0 and, like a negative one, leaves the list empty. The loop runs to
    // Count whatever the section holds, so this version suits only small counts.
    const int n = store.ReadInteger(section, u"Count", 0);
    for (int i = 1; i <= n; ++i)
        list.append(store.ReadString(section, QString::number(i), QString()));
    return list;
}

// Returns whether the write counts as a change. The store's flag alone cannot tell: deleting
// entries and writing the same ones back may raise it although the section ends up with the same
// lines.
bool writeKeyByKey(TIniStore &store, const QString &section, const QStringList &list)
{
    QStringList before;
    store.ReadSectionValues(section, before);
    // Must be read before Count is overwritten. With Count=3 and a new list of one entry, the new
    // count would leave keys 2 and 3 undeleted.
    const int oldCount = store.ReadInteger(section, u"Count", 0);
    store.WriteInteger(section, u"Count", int(list.size()));
    // If the flag is already up here, the count differed or the store had changed before, and the
    // later steps need no closer look.
    const bool remembered = store.changed();
    // Deleting the old entries before writing puts the new ones at the end of the section in
    // number order, behind any comment or foreign key.
    for (int i = 1; i <= oldCount; ++i)
        store.DeleteKey(section, QString::number(i));
    for (int i = 1; i <= list.size(); ++i)
        store.WriteString(section, QString::number(i), list[i - 1]);
    if (remembered)
        return store.changed();
    QStringList after;
    store.ReadSectionValues(section, after);
    // The order of the lines counts too: the same entries in another order are a change.
    return before != after;
}

} // namespace

class TestNumberedList : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path() const { return m_dir.filePath(QStringLiteral("list.cfg")); }

private slots:
    void read_data();
    void read();
    void unchangedListLeavesFileUntouched();
    void changedListsRewriteTheFile_data();
    void changedListsRewriteTheFile();
    void sameResultsAsKeyByKey();
};

void TestNumberedList::read_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("plain") << QByteArray("[L]\nCount=2\n1=a\n2=b\n") << QStringList{"a", "b"};
    // Key 1 is there but empty and key 2 is absent; both read as an empty string, so positions in
    // the list still match the key numbers.
    QTest::newRow("missing entries read empty")
        << QByteArray("[L]\nCount=3\n1=\n3=c\n") << QStringList{"", "", "c"};
    QTest::newRow("blanks around the count's =") << QByteArray("[L]\nCount = 2\n1=a\n2=b\n") << QStringList{};
    QTest::newRow("count not a number") << QByteArray("[L]\nCount=two\n1=a\n") << QStringList{};
    QTest::newRow("negative count") << QByteArray("[L]\nCount=-1\n1=a\n") << QStringList{};
    QTest::newRow("first of a duplicated entry")
        << QByteArray("[L]\nCount=1\n1=a\n1=b\n") << QStringList{"a"};
    QTest::newRow("zero-padded keys are other keys") << QByteArray("[L]\nCount=1\n01=x\n") << QStringList{""};
    QTest::newRow("entries beyond the count are ignored")
        << QByteArray("[L]\nCount=1\n1=a\n2=b\n") << QStringList{"a"};
    QTest::newRow("count in hexadecimal") << QByteArray("[L]\nCount=0x2\n2=b\n") << QStringList{"", "b"};
    QTest::newRow("missing section") << QByteArray("[Other]\nCount=1\n1=a\n") << QStringList{};
    // A count slightly too high is taken at its word and padded with empty entries, unlike the
    // damaged counts below.
    QTest::newRow("count a little past the last entry")
        << QByteArray("[L]\nCount=5\n1=a\n2=b\n") << QStringList{"a", "b", "", "", ""};
    // A damaged count runs far past: the list stops at its last entry.
    QTest::newRow("count of 2147483647")
        << QByteArray("[L]\nCount=2147483647\n1=a\n3=c\n") << QStringList{"a", "", "c"};
    QTest::newRow("count of 2000000000, no entries")
        << QByteArray("[L]\nCount=2000000000\n") << QStringList{};
}

void TestNumberedList::read()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, expected);
    testfiles::write(path(), file);
    TIniStore store(path());
    // Starts with an entry to show that reading appends to the caller's list and does not clear
    // it.
    QStringList list{QStringLiteral("kept")};
    ReadNumberedList(store, u"L", list);
    QCOMPARE(list, QStringList{"kept"} + expected);
}

void TestNumberedList::unchangedListLeavesFileUntouched()
{
    const QByteArray original("[L]\nCount=2\n1=a\n2=b\n[M]\nx=1\n"); // LF ends: a rewrite would show
    testfiles::write(path(), original);
    TIniStore store(path());
    WriteNumberedList(store, u"L", {QStringLiteral("a"), QStringLiteral("b")});
    QVERIFY(!store.changed());
    // The second call shows that the first one left nothing behind that would make an equal list
    // look changed.
    WriteNumberedList(store, u"L", {QStringLiteral("a"), QStringLiteral("b")});
    QVERIFY(!store.changed());
    store.UpdateFile();
    QCOMPARE(testfiles::read(path()), original);
}

// The input has LF ends and the saved text CRLF ends with a blank line after each section, so the
// whole file is rewritten, not just the entries.
void TestNumberedList::changedListsRewriteTheFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QByteArray>("saved");
    QTest::newRow("longer") << QByteArray("[L]\nCount=1\n1=a\n") << QStringList{"a", "b"}
                            << QByteArray("[L]\r\nCount=2\r\n1=a\r\n2=b\r\n\r\n");
    QTest::newRow("shorter") << QByteArray("[L]\nCount=2\n1=a\n2=b\n") << QStringList{"a"}
                             << QByteArray("[L]\r\nCount=1\r\n1=a\r\n\r\n");
    QTest::newRow("same length, other entry") << QByteArray("[L]\nCount=1\n1=a\n") << QStringList{"z"}
                                              << QByteArray("[L]\r\nCount=1\r\n1=z\r\n\r\n");
    // The list already reads as a, b, but the lines stand as 2, 1. Writing puts them in number
    // order, and that alone makes the store changed.
    QTest::newRow("order of entries") << QByteArray("[L]\nCount=2\n2=b\n1=a\n") << QStringList{"a", "b"}
                                      << QByteArray("[L]\r\nCount=2\r\n1=a\r\n2=b\r\n\r\n");
    QTest::newRow("other lines stay, entries move after them")
        << QByteArray("[L]\nCount=1\n1=a\n;note\n") << QStringList{"a"}
        << QByteArray("[L]\r\nCount=1\r\n;note\r\n1=a\r\n\r\n");
    QTest::newRow("empty list") << QByteArray("[L]\nCount=1\n1=a\n") << QStringList{}
                                << QByteArray("[L]\r\nCount=0\r\n\r\n");
    QTest::newRow("new section") << QByteArray("[M]\nx=1\n") << QStringList{"a"}
                                 << QByteArray("[M]\r\nx=1\r\n\r\n[L]\r\nCount=1\r\n1=a\r\n\r\n");
}

void TestNumberedList::changedListsRewriteTheFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, list);
    QFETCH(QByteArray, saved);
    testfiles::write(path(), file);
    TIniStore store(path());
    WriteNumberedList(store, u"L", list);
    QVERIFY(store.changed());
    store.UpdateFile();
    QCOMPARE(testfiles::read(path()), saved);
}

void TestNumberedList::sameResultsAsKeyByKey()
{
    // Random sections made of entry lines, duplicates, counts, comments and
    // near-miss keys; both ways must agree on the lines and the changed flag.
    static const char *const pool[] = {"Count=3", "Count=5", "Count=0", "Count = 2", "1=a",
                                       "2=b",     "3=",      "1=dup",   "01=x",      "4=d",
                                       "10=z",    ";c",      "plain",   "count=2",   "5=e"};
    // The fixed seed gives the same 400 files in each run, so a failure can be repeated.
    QRandomGenerator random(4711);
    for (int round = 0; round < 400; ++round) {
        QByteArray file("[L]\n");
        // With 0 to 11 lines drawn from the pool, Count can be missing or appear twice. "10=z"
        // lies beyond the pool's counts, so a write has to leave it alone.
        const int lines = random.bounded(12);
        for (int i = 0; i < lines; ++i)
            file += QByteArray(pool[random.bounded(int(std::size(pool)))]) + '\n';
        file += "[Other]\nk=v\n";
        QStringList list;
        const int entries = random.bounded(7);
        for (int i = 0; i < entries; ++i)
            list.append(QString(QChar(u'a' + random.bounded(5))));

        testfiles::write(path(), file);
        // Each way gets its own store on the same file, so neither sees the other's changes.
        // Reading is compared first, while both still hold the file's text.
        TIniStore slow(path());
        TIniStore fast(path());
        QStringList fastRead;
        ReadNumberedList(fast, u"L", fastRead);
        QCOMPARE(fastRead, readKeyByKey(slow, QStringLiteral("L")));

        const bool slowChanged = writeKeyByKey(slow, QStringLiteral("L"), list);
        WriteNumberedList(fast, u"L", list);
        QStringList slowLines, fastLines;
        slow.GetStrings(slowLines);
        fast.GetStrings(fastLines);
        // GetStrings covers [Other] as well, so a write that strays out of [L] shows. The random
        // file is printed on failure.
        QVERIFY2(slowLines == fastLines, file.constData());
        QCOMPARE(fast.changed(), slowChanged);
    }
}

// A core application is enough, as nothing here needs a GUI. The moc file has to be included below
// because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestNumberedList)
#include "tst_numberedlist.moc"
