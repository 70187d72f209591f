/*
 * Checks what TIniStore reads from a configuration file, which lines it keeps and which bytes it
 * writes back. A typical test writes a file, opens a store on it, reads or changes entries, calls
 * UpdateFile and compares the file on disk. The store tracks whether anything really changed, and
 * only then does a save touch the file. All tests share one temporary folder and mostly the same
 * file name, so what one test leaves behind is there for the next; a test writes its own content
 * first and removes leftovers that would disturb it.
 */
#include "core/common/apperror.h"
#include "core/config/inistore.h"
#include "support/testfiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

class TestIniStore : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // The default name is shared by the tests, and the folder lives as long as the test object,
    // not just for one test.
    QString path(const QString &name = QStringLiteral("test.cfg")) const { return m_dir.filePath(name); }

    // Loads `content`, makes the store save, and returns what it wrote.
    QByteArray resave(const QByteArray &content)
    {
        testfiles::write(path(), content);
        {
            TIniStore store(path());
            // An unchanged store does not write, so a key is added and removed again to mark it as
            // changed. The section left empty by this is not written, which is why no trace of it
            // appears in the result.
            store.WriteString(u"zzForceSave", u"k", u"v");
            store.DeleteKey(u"zzForceSave", u"k");
            store.UpdateFile();
        }
        return testfiles::read(path());
    }

private slots:
    void dialect_data();
    void dialect();
    void largeFileReadsAndSavesWhole();
    void reads_data();
    void reads();
    void integers_data();
    void integers();
    void bools_data();
    void bools();
    void writeSetsChangedOnlyForRealChanges();
    void writeAppendsKeysAndSections();
    void eraseAndDeleteKey();
    void missingFileIsEmpty();
    void unchangedStoreLeavesFileUntouched();
    void damagedInputDoesNotCrash();
    void saveKeepsPermissions();
    void saveIntoMissingFolderRaises();
    void failingSaveKeepsOldFile();
    void droppedLinesAreKeptInABackup_data();
    void droppedLinesAreKeptInABackup();
    void entriesTheFileCannotHold_data();
    void entriesTheFileCannotHold();
    void rootKeepsTheUsersOwnerAndMode();
    void readOnlyFileIsNotReplaced();
    void saveWritesThroughSymlink();
    void folderInsteadOfFileRaises();
    void getStringsAndSectionNames();
    void bytesThatAreNotUtf8_data();
    void bytesThatAreNotUtf8();
};

// The saved column has one form whatever the input looked like: each line ends in CR LF, and an
// empty line follows each section.
void TestIniStore::dialect_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("saved");

    QTest::newRow("CR, LF and CR LF all end lines")
        << QByteArray("[a]\rx=1\ny=2\r\nz=3") << QByteArray("[a]\r\nx=1\r\ny=2\r\nz=3\r\n\r\n");
    QTest::newRow("lines before the first section are dropped")
        << QByteArray("junk=1\n;c\n[a]\nk=v\n") << QByteArray("[a]\r\nk=v\r\n\r\n");
    // Lines without content and lines holding only a Ctrl-Z vanish, at the end of the file as well
    // as between entries.
    QTest::newRow("empty and Ctrl-Z lines are dropped")
        << QByteArray("[a]\n\x1a\n\n\nk=v\n\x1a") << QByteArray("[a]\r\nk=v\r\n\r\n");
    QTest::newRow("Ctrl-Z inside a line is kept")
        << QByteArray("[a]\nk=\x1a\x1a\n") << QByteArray("[a]\r\nk=\x1a\x1a\r\n\r\n");
    QTest::newRow("header is not trimmed")
        << QByteArray("[ Options ]\nk=v") << QByteArray("[ Options ]\r\nk=v\r\n\r\n");
    // A header must end with its closing bracket. "[b] ;c" does not, so it stays a line of section
    // a, and the k=v after it belongs to a too.
    QTest::newRow("header with a trailing comment is a plain line")
        << QByteArray("[a]\n[b] ;c\nk=v") << QByteArray("[a]\r\n[b] ;c\r\nk=v\r\n\r\n");
    QTest::newRow("a lone bracket is a plain line")
        << QByteArray("[a]\n[\n]\n") << QByteArray("[a]\r\n[\r\n]\r\n\r\n");
    // Sections of one name are not merged: j=4 is lost with the second section although the first
    // has no j. The name is compared without regard to case, and the first spelling stays.
    QTest::newRow("later duplicate sections are dropped, whatever the case")
        << QByteArray("[Opt]\nk=1\n[b]\nm=2\n[OPT]\nk=3\nj=4\n[opt]\n")
        << QByteArray("[Opt]\r\nk=1\r\n\r\n[b]\r\nm=2\r\n\r\n");
    QTest::newRow("comments, blanks around = and lines without = are kept")
        << QByteArray("[a]\n;comment\nplain text\nCount = 3\n  k=v  \n")
        << QByteArray("[a]\r\n;comment\r\nplain text\r\nCount = 3\r\n  k=v  \r\n\r\n");
    // Sections a and c have no lines, so they disappear; a comment is enough to keep a section, as
    // the next row shows.
    QTest::newRow("empty sections are not written")
        << QByteArray("[a]\n[b]\nk=v\n[c]\n") << QByteArray("[b]\r\nk=v\r\n\r\n");
    QTest::newRow("a section of comments only is kept")
        << QByteArray("[a]\n;x\n") << QByteArray("[a]\r\n;x\r\n\r\n");
    QTest::newRow("bytes that are not UTF-8 round-trip")
        << QByteArray("[s\xe9]\nk\xff=v\xfe\x80\n") << QByteArray("[s\xe9]\r\nk\xff=v\xfe\x80\r\n\r\n");
    // The lengths are given because the NUL would otherwise end the text. The input has 4 bytes of
    // header line and 6 of entry, 10 in all; with CR LF these become 5 and 7, and the empty line
    // adds 2, which makes 14.
    QTest::newRow("NUL bytes round-trip")
        << QByteArray("[a]\nk=a\0b\n", 10) << QByteArray("[a]\r\nk=a\0b\r\n\r\n", 14);
    QTest::newRow("a section with an empty name") << QByteArray("[]\nk=v") << QByteArray("[]\r\nk=v\r\n\r\n");
    QTest::newRow("CR LF sections with a dropped line inside")
        << QByteArray("[a]\r\nx=1\r\n\r\ny=2\r\n\x1a\r\nz=3\r\n\r\n[b]\r\nk=v\r\n")
        << QByteArray("[a]\r\nx=1\r\ny=2\r\nz=3\r\n\r\n[b]\r\nk=v\r\n\r\n");
    QTest::newRow("CR LF and LF mixed in one section")
        << QByteArray("[a]\r\nx=1\r\ny=2\nz=3\r\n") << QByteArray("[a]\r\nx=1\r\ny=2\r\nz=3\r\n\r\n");
    QTest::newRow("CR LF file whose last line has no break")
        << QByteArray("[a]\r\nx=1\r\ny=2") << QByteArray("[a]\r\nx=1\r\ny=2\r\n\r\n");
    // The first CR ends x=1 by itself, and the CR LF after it ends an empty line, which is
    // dropped.
    QTest::newRow("a CR before CR LF ends an empty line")
        << QByteArray("[a]\r\nx=1\r\r\ny=2\r\n") << QByteArray("[a]\r\nx=1\r\ny=2\r\n\r\n");
    QTest::newRow("a file of lone CRs")
        << QByteArray("[a]\rk=v\r\rm=w\r") << QByteArray("[a]\r\nk=v\r\nm=w\r\n\r\n");
}

void TestIniStore::dialect()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, saved);
    QCOMPARE(resave(input), saved);
}

// Files of a megabyte and more are read another way; a look-up anywhere and a
// save of one change must see and keep every line of them.
void TestIniStore::largeFileReadsAndSavesWhole()
{
    QByteArray content;
    // Each value contains s * 10 + k, so all 30000 values differ and a look-up that lands on a
    // neighbouring line is noticed: section 2999, key 9 must hold 29999.
    for (int s = 0; s < 3000; ++s) {
        content += "[Sektion " + QByteArray::number(s) + "]\r\n";
        for (int k = 0; k < 10; ++k)
            content +=
                QByteArray::number(k) + "=Wert für Größe " + QByteArray::number(s * 10 + k) + " — ✓\r\n";
        content += "\r\n";
    }
    // Makes sure the content is past the size at which reading changes; shortening the texts above
    // would otherwise quietly test the small-file way again.
    QVERIFY(content.size() > 1024 * 1024);
    testfiles::write(path(), content);
    {
        TIniStore store(path());
        // The section is asked for in upper case, so the look-up must ignore case in a large file
        // as well.
        QCOMPARE(store.ReadString(u"SEKTION 2999", u"9", QString()),
                 QStringLiteral("Wert für Größe 29999 — ✓"));
        QCOMPARE(store.ReadString(u"Sektion 0", u"0", QString()), QStringLiteral("Wert für Größe 0 — ✓"));
        store.WriteString(u"Sektion 1500", u"3", u"neu");
        store.UpdateFile();
    }
    QByteArray expected = content;
    // 1500 * 10 + 3 is 15003, which occurs once. The content already has the form a save produces,
    // so the expected file is the input with this one line replaced.
    expected.replace("3=Wert für Größe 15003 — ✓", "3=neu");
    QCOMPARE(testfiles::read(path()), expected);
}

void TestIniStore::reads_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    const QByteArray basic("[Options]\nk=a=b\nblank= v \nempty=\ndup=1\ndup=2\nnoequals\n[Other]\nk=other\n");
    QTest::newRow("value is everything after the first =") << basic << "Options"
                                                           << "k"
                                                           << "a=b";
    QTest::newRow("value is not trimmed") << basic << "Options"
                                          << "blank"
                                          << " v ";
    QTest::newRow("empty value is empty, not the default") << basic << "Options"
                                                           << "empty"
                                                           << "";
    QTest::newRow("the first of two equal keys") << basic << "Options"
                                                 << "dup"
                                                 << "1";
    QTest::newRow("a line without = never matches") << basic << "Options"
                                                    << "noequals"
                                                    << "DEFAULT";
    QTest::newRow("section and key ignore ASCII case") << basic << "OTHER"
                                                       << "K"
                                                       << "other";
    QTest::newRow("missing section") << basic << "Nope"
                                     << "k"
                                     << "DEFAULT";
    QTest::newRow("missing key") << basic << "Options"
                                 << "nope"
                                 << "DEFAULT";
    // The key is all that stands before the equals sign, blanks included, so "Count" does not find
    // "Count = 3"; the next row finds it with the blank.
    QTest::newRow("blank before = is part of the key") << QByteArray("[a]\nCount = 3\n") << "a"
                                                       << "Count"
                                                       << "DEFAULT";
    QTest::newRow("key with its blank finds the blank value") << QByteArray("[a]\nCount = 3\n") << "a"
                                                              << "Count "
                                                              << " 3";
    QTest::newRow("a header with blanks does not name the trimmed section")
        << QByteArray("[ Options ]\nk=v\n") << "Options"
        << "k"
        << "DEFAULT";
    // Case is ignored beyond ASCII too: Ä matches ä and Ö matches ö.
    QTest::newRow("UTF-8 names ignore case") << QByteArray("[Ärger]\nÖL=fein\n") << "äRGER"
                                             << "öl"
                                             << "fein";
    QTest::newRow("UTF-8 values are decoded") << QByteArray("[a]\nk=Grüße\n") << "a"
                                              << "k"
                                              << "Grüße";
    // The section asked for is the replacement character U+FFFD. A lossy decoding would turn both
    // headers into that name and return a value; the default shows that the invalid bytes stay
    // distinct from it.
    QTest::newRow("broken UTF-8 names compare exactly")
        << QByteArray("[\xff]\nk=1\n[\xfe]\nk=2\n") << QString::fromUtf8("\xef\xbf\xbd") << "k"
        << "DEFAULT";
    QTest::newRow("the first section of a duplicated name wins") << QByteArray("[a]\nk=1\n[A]\nk=2\n") << "a"
                                                                 << "k"
                                                                 << "1";
}

void TestIniStore::reads()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    testfiles::write(path(), file);
    TIniStore store(path());
    QCOMPARE(store.ReadString(section, key, QStringLiteral("DEFAULT")), expected);
    // Looking something up, even when the section or key is missing, must not count as a change,
    // or a mere read would lead to a save.
    QVERIFY(!store.changed());
}

void TestIniStore::integers_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("expected");

    // Must equal the default that integers() passes to ReadInteger, since these rows recognise a
    // rejected value by getting it back.
    const int d = 7; // the default
    QTest::newRow("decimal") << QByteArray("10") << 10;
    QTest::newRow("leading blanks and tabs") << QByteArray(" \t10") << 10;
    QTest::newRow("signs") << QByteArray("-5") << -5;
    QTest::newRow("plus") << QByteArray("+3") << 3;
    QTest::newRow("0x prefix") << QByteArray("0x0A") << 10;
    QTest::newRow("0X prefix") << QByteArray("0X1f") << 31;
    // Blanks are skipped before a decimal number, but 0x is recognised only as the first two
    // characters.
    QTest::newRow("0x only at the start") << QByteArray(" 0x10") << d;
    QTest::newRow("dollar hex") << QByteArray("$FF") << 255;
    QTest::newRow("negative dollar hex") << QByteArray("-$10") << -16;
    // Hex covers all 32 bits, so $FFFFFFFF, 4294967295 unsigned, reads as -1. Decimal does not
    // wrap: 2147483648 gives the default in a row below.
    QTest::newRow("eight hex digits wrap") << QByteArray("$FFFFFFFF") << -1;
    QTest::newRow("nine hex digits fail") << QByteArray("$123456789") << d;
    QTest::newRow("word") << QByteArray("true") << d;
    QTest::newRow("empty") << QByteArray("") << d;
    QTest::newRow("trailing blank") << QByteArray("10 ") << d;
    QTest::newRow("largest") << QByteArray("2147483647") << 2147483647;
    // Written as a subtraction because 2147483648 does not fit an int and a minus sign is applied
    // only after the number is read.
    QTest::newRow("smallest") << QByteArray("-2147483648") << int(-2147483647 - 1);
    QTest::newRow("overflow") << QByteArray("2147483648") << d;
    QTest::newRow("lone sign") << QByteArray("-") << d;
    QTest::newRow("lone dollar") << QByteArray("$") << d;
    QTest::newRow("bare 0x") << QByteArray("0x") << d;
}

void TestIniStore::integers()
{
    QFETCH(QByteArray, value);
    QFETCH(int, expected);
    testfiles::write(path(), "[LauncherOptions]\nLastHour=" + value + "\n");
    TIniStore store(path());
    QCOMPARE(store.ReadInteger(u"LauncherOptions", u"LastHour", 7), expected);
}

// The value is read as a number: zero is false, any other number true. A word is not a number and
// gives the default, so "true" with the default false reads as false.
void TestIniStore::bools_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("defaultValue");
    QTest::addColumn<bool>("expected");
    QTest::newRow("1") << QByteArray("[o]\nb=1\n") << false << true;
    QTest::newRow("0") << QByteArray("[o]\nb=0\n") << true << false;
    QTest::newRow("2 is true") << QByteArray("[o]\nb=2\n") << false << true;
    QTest::newRow("true is not a number") << QByteArray("[o]\nb=true\n") << false << false;
    QTest::newRow("yes gives the default") << QByteArray("[o]\nb=yes\n") << true << true;
    QTest::newRow("missing") << QByteArray("[o]\n") << true << true;
}

void TestIniStore::bools()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, defaultValue);
    QFETCH(bool, expected);
    testfiles::write(path(), file);
    TIniStore store(path());
    QCOMPARE(store.ReadBool(u"o", u"b", defaultValue), expected);
}

void TestIniStore::writeSetsChangedOnlyForRealChanges()
{
    testfiles::write(path(), "[Options]\nk=v\n");
    TIniStore store(path());
    // The section is spelled in lower case here, yet it finds [Options], and the line itself stays
    // the same.
    store.WriteString(u"options", u"k", u"v"); // same line
    QVERIFY(!store.changed());
    store.WriteBool(u"Options", u"k", true);
    QVERIFY(store.changed());
    store.UpdateFile();
    QVERIFY(!store.changed());
    // The line takes over the new spelling of the key. The value 1 was written by WriteBool
    // before, so the key's letter is the only difference, and it is enough to make a save
    // necessary.
    store.WriteString(u"Options", u"K", u"1"); // same value, key spelled otherwise
    QVERIFY(store.changed());
    store.UpdateFile();
    QCOMPARE(testfiles::read(path()), QByteArray("[Options]\r\nK=1\r\n\r\n"));
}

void TestIniStore::writeAppendsKeysAndSections()
{
    testfiles::write(path(), "[a]\nk=1\n[b]\nm=2\n");
    TIniStore store(path());
    // "A" finds section a, whose header keeps its spelling, and the new key goes behind the
    // existing ones. A section not found is added at the end of the file, with its keys in the
    // order they were written.
    store.WriteString(u"A", u"new", u"x");
    store.WriteString(u"c", u"n", u"y");
    store.WriteInteger(u"c", u"i", -3);
    store.UpdateFile();
    QCOMPARE(testfiles::read(path()),
             QByteArray("[a]\r\nk=1\r\nnew=x\r\n\r\n[b]\r\nm=2\r\n\r\n[c]\r\nn=y\r\ni=-3\r\n\r\n"));
}

void TestIniStore::eraseAndDeleteKey()
{
    testfiles::write(path(), "[a]\nk=1\nk=2\n[b]\nm=2\n[c]\nx=1\n");
    TIniStore store(path());
    store.DeleteKey(u"missing", u"k"); // creates an empty section: nothing to save
    QVERIFY(!store.changed());
    store.EraseSection(u"nothere");
    QVERIFY(!store.changed());
    // Only the first of the two equal keys is removed, so the second, until now hidden behind it,
    // becomes the one that is read.
    store.DeleteKey(u"a", u"K");
    QVERIFY(store.changed());
    QCOMPARE(store.ReadString(u"a", u"k", QString()), QStringLiteral("2"));
    store.EraseSection(u"B");
    store.DeleteKey(u"c", u"x"); // the section is now empty and disappears
    QCOMPARE(store.ReadString(u"b", u"m", QStringLiteral("gone")), QStringLiteral("gone"));
    store.UpdateFile();
    QCOMPARE(testfiles::read(path()), QByteArray("[a]\r\nk=2\r\n\r\n"));
}

void TestIniStore::missingFileIsEmpty()
{
    TIniStore store(path(QStringLiteral("does-not-exist.cfg")));
    QCOMPARE(store.ReadString(u"a", u"b", QStringLiteral("d")), QStringLiteral("d"));
    QVERIFY(!store.changed());
    // Saving without a change must not create an empty file.
    store.UpdateFile();
    QVERIFY(!QFile::exists(path(QStringLiteral("does-not-exist.cfg"))));
}

void TestIniStore::unchangedStoreLeavesFileUntouched()
{
    const QByteArray original("junk\n[a]\nk=v\n[A]\nk=dup\n"); // would change if rewritten
    testfiles::write(path(), original);
    {
        // The store is destroyed before the file is read again, so neither the calls nor the
        // destructor may have written anything.
        TIniStore store(path());
        store.WriteString(u"a", u"k", u"v");
        store.ReadString(u"a", u"k", QString());
    }
    QCOMPARE(testfiles::read(path()), original);
}

void TestIniStore::damagedInputDoesNotCrash()
{
    // Binary noise, a truncated last line and one 10 MB line.
    QByteArray noise(64 * 1024, Qt::Uninitialized);
    // The formula gives the same bytes on each run. They repeat after 251 steps and take every
    // value from 0 to 250, so line ends, brackets, NUL and Ctrl-Z all occur among them.
    for (qsizetype i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919) % 251);
    const QByteArray longValue(10 * 1024 * 1024, 'x');
    // The line feed before [big] ends whatever line the noise was in; without it the header would
    // be part of that line.
    testfiles::write(path(), noise + "\n[big]\nk=" + longValue + "\n[cut]\nk=trunc");
    TIniStore store(path());
    QCOMPARE(store.ReadString(u"big", u"k", QString()).size(), longValue.size());
    QCOMPARE(store.ReadString(u"cut", u"k", QString()), QStringLiteral("trunc"));
    // The change forces a full save, and a second store then reads the result, so the long value
    // must survive both writing and reading.
    store.WriteString(u"cut", u"k", u"whole");
    store.UpdateFile();
    TIniStore again(path());
    QCOMPARE(again.ReadString(u"big", u"k", QString()).size(), longValue.size());
    QCOMPARE(again.ReadString(u"cut", u"k", QString()), QStringLiteral("whole"));
}

void TestIniStore::saveKeepsPermissions()
{
    testfiles::write(path(), "[a]\nk=1\n");
    QVERIFY(QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    TIniStore store(path());
    store.WriteString(u"a", u"k", u"2");
    store.UpdateFile();
    // The mask removes the bits Qt sets for the current user, which repeat the owner's rights when
    // the test runs as the owner; owner, group and others remain.
    QCOMPARE(QFile::permissions(path()) & 0xf0ff, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QCOMPARE(testfiles::read(path()), QByteArray("[a]\r\nk=2\r\n\r\n"));
}

void TestIniStore::saveIntoMissingFolderRaises()
{
    const QString file = path(QStringLiteral("no/such/folder/test.cfg"));
    // Opening a store on a path that cannot be written is allowed; the error comes only from the
    // save and must name the file.
    TIniStore store(file);
    store.WriteString(u"a", u"k", u"v");
    try {
        store.UpdateFile();
        QFAIL("saving into a missing folder succeeded");
    } catch (const AppError &error) {
        QVERIFY2(error.message().contains(file), qPrintable(error.message()));
    }
    QVERIFY(store.changed()); // nothing was saved, so the store still holds changes
}

void TestIniStore::failingSaveKeepsOldFile()
{
    // The save fails part-way (the file-size limit stops the write); the old
    // file must survive whole, and no temporary file may stay.
    QFile::remove(path(QStringLiteral("test.cfg.bak"))); // left by the dialect rows
    const QByteArray original("[a]\nk=old\n");
    testfiles::write(path(), original);

    struct rlimit saved {};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with EFBIG, which is the failure the store has to handle.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit is lowered, so the process may raise it again afterwards. The value of
    // 262144 characters is far beyond the 4096 bytes allowed.
    small.rlim_cur = 4096;
    QString message;
    {
        TIniStore store(path());
        store.WriteString(u"a", u"k", QString(256 * 1024, u'n'));
        // The limit holds for every file the process writes, so it is in force only around the
        // save.
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        try {
            store.UpdateFile();
        } catch (const AppError &error) {
            // The text is only kept here and compared later. A failing comparison leaves the
            // function at once and would skip restoring the limit and the signal handler.
            message = error.message();
        }
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
        // The failure has been reported: the destructor neither saves again
        // nor warns a second time.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    }

    // The system's own reason, not "Unknown error".
    QCOMPARE(message,
             QStringLiteral("Cannot save \"%1\": %2.").arg(path(), QString::fromLocal8Bit(strerror(EFBIG))));
    // The old bytes with their plain line feeds show that the file was not even rewritten in the
    // store's own form.
    QCOMPARE(testfiles::read(path()), original);
    // Nothing but the configuration file may be in the folder. This relies on the order of the
    // tests: those that leave files under other names are declared further down.
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("test.cfg")});
}

// A backup is due only when a save would lose content. Blank lines, Ctrl-Z lines and a repeated
// header with nothing below it are dropped as well, but carry nothing worth keeping.
void TestIniStore::droppedLinesAreKeptInABackup_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("backup");
    QTest::newRow("lines before the first section") << QByteArray("junk=1\n[a]\nk=v\n") << true;
    QTest::newRow("a repeated section") << QByteArray("[a]\nk=v\n[A]\nk=dup\n") << true;
    // The literal is split because the E of ELF would otherwise be read as another hex digit of
    // the escape. The length of 18 is 10 bytes of garbage line and 4 each for the header and the
    // entry.
    QTest::newRow("binary garbage") << QByteArray("\x7f"
                                                  "ELF\x02\x01\0\0\xff\n[a]\nk=v\n",
                                                  18)
                                    << true;
    QTest::newRow("blank and Ctrl-Z lines only") << QByteArray("\n \t\n\x1a\n[a]\n\nk=v\n") << false;
    QTest::newRow("a byte-order mark before the first header")
        << QByteArray("\xef\xbb\xbf[a]\nk=v\n") << true;
    QTest::newRow("an empty repeated header") << QByteArray("[a]\nk=v\n[a]\n") << false;
    QTest::newRow("a clean file") << QByteArray("[a]\nk=v\n") << false;
}

void TestIniStore::droppedLinesAreKeptInABackup()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, backup);
    const QString bak = path(QStringLiteral("test.cfg.bak"));
    // Rows share the folder, so a backup from the row before would be mistaken for one made here.
    QFile::remove(bak);
    testfiles::write(path(), content);
    // The narrow rights are set to see that the backup gets them too and does not open the content
    // to other users.
    QVERIFY(QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    {
        TIniStore reader(path()); // loads, changes nothing: no save, no backup
    }
    QVERIFY(!QFile::exists(bak));

    TIniStore store(path());
    store.WriteString(u"a", u"k", u"new");
    store.UpdateFile();
    QCOMPARE(QFile::exists(bak), backup);
    // The notice and the backup go together: without a backup there is nothing to tell the user.
    QCOMPARE(store.backupNotice().isEmpty(), !backup);
    if (!backup)
        return;
    // The backup holds the file as it was before the save, byte for byte, not the store's cleaned
    // form.
    QCOMPARE(testfiles::read(bak), content);
    QCOMPARE(QFile::permissions(bak) & 0xf0ff, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QVERIFY2(store.backupNotice().contains(bak), qPrintable(store.backupNotice()));

    // Once: the saved file has nothing more to drop, so later saves leave the
    // backup alone.
    testfiles::write(bak, "kept");
    store.WriteString(u"a", u"k", u"newer");
    store.UpdateFile();
    TIniStore later(path());
    later.WriteString(u"a", u"k", u"newest");
    later.UpdateFile();
    QVERIFY(later.backupNotice().isEmpty());
    QCOMPARE(testfiles::read(bak), QByteArray("kept"));
}

void TestIniStore::entriesTheFileCannotHold_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("refused");
    // Key and value are harmless alone, but the line would be "[x=y]", which opens and closes like
    // a header and would start a new section when read.
    QTest::newRow("a line that reads as a header") << "A"
                                                   << "[x"
                                                   << "y]" << true;
    // Allowed, because the line becomes "[x]=" and no longer ends with a bracket.
    QTest::newRow("a header as key, empty value") << "A"
                                                  << "[x]"
                                                  << "" << false;
    // The value would come back as three lines, the second a header and the third an entry of that
    // section.
    QTest::newRow("a line feed in a value") << "A"
                                            << "k"
                                            << "one\n[Options]\nLaunchOnSingle=1" << true;
    QTest::newRow("a carriage return in a key") << "A"
                                                << "k\r"
                                                << "v" << true;
    QTest::newRow("a line break in a section") << "A\nB"
                                               << "k"
                                               << "v" << true;
    // The line "a=b=v" would read back as key a with the value "b=v".
    QTest::newRow("= in a key") << "A"
                                << "a=b"
                                << "v" << true;
    QTest::newRow("a bracket key, plain value") << "A"
                                                << "[x"
                                                << "y" << false;
    QTest::newRow("a bracket value, plain key") << "A"
                                                << "x"
                                                << "[y]" << false;
    // The header becomes "[[A]]"; taking off one bracket at each end gives the name back.
    QTest::newRow("brackets in a section") << "[A]"
                                           << "k"
                                           << "v" << false;
    QTest::newRow("= and blanks in a value") << "A"
                                             << "k"
                                             << " a = b " << false;
}

void TestIniStore::entriesTheFileCannotHold()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(bool, refused);
    const QByteArray original("[A]\nold=1\n");
    testfiles::write(path(), original);
    {
        TIniStore store(path());
        if (refused) {
            // The check can be asked beforehand without raising, and WriteString must refuse the
            // same entries by itself.
            QVERIFY(!TIniStore::entryProblem(section, key, value).isEmpty());
            QVERIFY_THROWS_EXCEPTION(AppError, store.WriteString(section, key, value));
            // A list's keys are numbers; its entries are refused as values are.
            if (!TIniStore::entryProblem(section, u"2", value).isEmpty())
                QVERIFY_THROWS_EXCEPTION(AppError,
                                         WriteNumberedList(store, section, QStringList{u"a"_qs, value}));
            // For a list this also shows that its first entry, which is sound, was not stored
            // before the second was refused: either the whole list is written or nothing.
            QVERIFY(!store.changed());
            return;
        }
        QVERIFY(TIniStore::entryProblem(section, key, value).isEmpty());
        store.WriteString(section, key, value);
        store.UpdateFile();
    }
    // A new store reads the saved file, so the entry must come back from disk unchanged and the
    // old entry beside it must be unharmed.
    TIniStore again(path());
    QCOMPARE(again.ReadString(section, key, u"missing"_qs), value);
    QCOMPARE(again.ReadString(u"A", u"old", QString()), QStringLiteral("1"));
}

void TestIniStore::rootKeepsTheUsersOwnerAndMode()
{
    if (geteuid() != 0)
        QSKIP("only root can give a file to another user");
    // Root saving a user's configuration, and its backup, leaves them the user's.
    const uid_t user = 4242;
    const gid_t group = 4343;
    const QString file = path(QStringLiteral("owned.cfg"));
    // The line before the first section makes the save write a backup, so both files can be
    // checked in the loop below.
    testfiles::write(file, "junk\n[a]\nk=1\n");
    QCOMPARE(::chown(QFile::encodeName(file).constData(), user, group), 0);
    QCOMPARE(::chmod(QFile::encodeName(file).constData(), 0640), 0);
    TIniStore store(file);
    store.WriteString(u"a", u"k", u"2");
    store.UpdateFile();
    for (const QString &written : {file, file + u".bak"_qs}) {
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(written).constData(), &st), 0);
        QCOMPARE(st.st_uid, user);
        QCOMPARE(st.st_gid, group);
        // The mask leaves the permission bits and cuts off the file type, which st_mode also
        // holds.
        QCOMPARE(st.st_mode & 07777, mode_t(0640));
    }
    QCOMPARE(testfiles::read(file), QByteArray("[a]\r\nk=2\r\n\r\n"));
}

void TestIniStore::readOnlyFileIsNotReplaced()
{
    if (geteuid() == 0)
        QSKIP("root may write any file");
    const QByteArray original("[a]\nk=1\n");
    testfiles::write(path(), original);
    QVERIFY(QFile::setPermissions(path(), QFileDevice::ReadOwner));
    TIniStore store(path());
    store.WriteString(u"a", u"k", u"2");
    // The folder is writable, so putting a new file in the old one's place would succeed. The
    // store must respect the mode of the file itself and raise.
    QVERIFY_THROWS_EXCEPTION(AppError, store.UpdateFile());
    QCOMPARE(testfiles::read(path()), original);
    // Later tests write to the same path and need the right to do so back.
    QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void TestIniStore::saveWritesThroughSymlink()
{
    // Configuration kept elsewhere and linked in stays where it is.
    testfiles::write(path(QStringLiteral("real.cfg")), "[a]\nk=1\n");
    QVERIFY(QFile::link(path(QStringLiteral("real.cfg")), path(QStringLiteral("link.cfg"))));
    TIniStore store(path(QStringLiteral("link.cfg")));
    store.WriteString(u"a", u"k", u"2");
    store.UpdateFile();
    // Replacing the path itself would turn the link into a plain file and leave real.cfg with its
    // old content; both halves are checked.
    QVERIFY(QFileInfo(path(QStringLiteral("link.cfg"))).isSymLink());
    QCOMPARE(testfiles::read(path(QStringLiteral("real.cfg"))), QByteArray("[a]\r\nk=2\r\n\r\n"));
}

void TestIniStore::folderInsteadOfFileRaises()
{
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("afolder.cfg")));
    // Unlike a missing file, which counts as empty, a folder under this name raises as soon as the
    // store is constructed.
    QVERIFY_THROWS_EXCEPTION(AppError, TIniStore(path(QStringLiteral("afolder.cfg"))));
}

void TestIniStore::getStringsAndSectionNames()
{
    testfiles::write(path(), "[a]\nk=1\n;c\n[b]\n[c]\nm=2\n");
    TIniStore store(path());
    QStringList lines;
    store.GetStrings(lines);
    // These are the lines a save would write: the empty section b is left out, and an empty string
    // follows each section.
    QCOMPARE(lines, (QStringList{"[a]", "k=1", ";c", "", "[c]", "m=2", ""}));
    QStringList names;
    store.ReadSections(names);
    // Section b is listed here although it has no lines and GetStrings leaves it out.
    QCOMPARE(names, (QStringList{"a", "b", "c"}));
    QStringList keys;
    store.ReadSection(u"A", keys);
    // Only keys are returned, so the comment line is missing, whereas ReadSectionValues below
    // returns it.
    QCOMPARE(keys, QStringList{"k"});
    // The list starts with an entry to show that ReadSectionValues adds to it and does not clear
    // it first.
    QStringList values{"kept"};
    store.ReadSectionValues(u"a", values);
    QCOMPARE(values, (QStringList{"kept", "k=1", ";c"}));
}

void TestIniStore::bytesThatAreNotUtf8_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("two invalid bytes") << QByteArray("Bad\xff\xfeutf");
    QTest::newRow("Latin-1") << QByteArray("caf\xe9");
    QTest::newRow("lone continuation byte") << QByteArray("a\x80z");
    // E2 announces three bytes and only two follow up to the line's end, so the decoder must not
    // wait for or swallow the line break.
    QTest::newRow("sequence cut short at the end") << QByteArray("x\xe2\x82");
    QTest::newRow("overlong form") << QByteArray("\xc0\xaf");
    QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80");
    // The three bytes would decode to U+DCFF, a lone low surrogate, which is not allowed in UTF-8
    // and must come back as these same three bytes.
    QTest::newRow("encoded escape character") << QByteArray("\xed\xb3\xbf");
    QTest::newRow("past the last code point") << QByteArray("\xf4\x90\x80\x80");
    // The four bytes in the middle are valid and become a surrogate pair in a QString; the invalid
    // bytes on both sides must not break it up.
    QTest::newRow("invalid byte before a pair") << QByteArray("\xff\xf0\x9f\x98\x80\xfe");
    QTest::newRow("replacement character") << QByteArray("\xef\xbf\xbd");
    // F0 90 82 80 is U+10080, in UTF-16 the pair D800 DC80. DC80 must be written back as half of
    // that pair and not as a single byte 80.
    QTest::newRow("pair whose low half looks like an escape") << QByteArray("\xff\xf0\x90\x82\x80");
}

// A value or section name that is not UTF-8 reads, writes and finds its
// section by its bytes: saves never turn it into replacement characters.
void TestIniStore::bytesThatAreNotUtf8()
{
    QFETCH(QByteArray, bytes);
    // Already in the form a save produces, so any difference afterwards comes from the changes
    // below or from damaged bytes.
    const QByteArray before = "[S]\r\nk=" + bytes + "\r\n\r\n[Cat" + bytes + "]\r\nCount=1\r\n1=x\r\n\r\n" +
                              "[L]\r\nCount=2\r\n1=" + bytes + "\r\n2=b\r\n\r\n";
    testfiles::write(path(), before);
    {
        TIniStore store(path());
        QStringList list;
        ReadNumberedList(store, u"L", list);
        WriteNumberedList(store, u"L", list);
        // A list read and written back gives the same lines, so it must not count as a change even
        // with undecodable bytes in it.
        QVERIFY(!store.changed());
        const QString value = store.ReadString(u"S", u"k", QString());
        QCOMPARE(value, list[0]);
        // The section name is put together from the value just read, so it is found only if both
        // are decoded in the same way.
        QCOMPARE(store.ReadString(QStringLiteral("Cat") + value, u"1", QString()), QStringLiteral("x"));
        // Adds a key behind the others of the section; Count stays at 1, since WriteString touches
        // only the key it is given.
        store.WriteString(QStringLiteral("Cat") + value, u"2", u"y");
        store.WriteString(u"S", u"copy", value);
        store.WriteString(u"S", u"k", value);
        store.UpdateFile();
    }
    QCOMPARE(testfiles::read(path()), "[S]\r\nk=" + bytes + "\r\ncopy=" + bytes + "\r\n\r\n[Cat" + bytes +
                                          "]\r\nCount=1\r\n1=x\r\n2=y\r\n\r\n[L]\r\nCount=2\r\n1=" + bytes +
                                          "\r\n2=b\r\n\r\n");
}

QTEST_GUILESS_MAIN(TestIniStore)
#include "tst_inistore.moc"
