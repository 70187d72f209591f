/*
 * Checks ZipFileList, UnzipArchive and isSafeEntryName on real archives in a temporary folder.
 * Archives written here are examined with Python's zipfile as well as unpacked again, so a mistake
 * shared by the writer and the reader would still show. Python also builds the archives with
 * misleading names, sizes, check sums or offsets, and the tests then look at the error raised and
 * at what is left on disk. A FakePlatform stands in for the system, recording calls and setting
 * locks and free space. All tests share one folder, so file names must not clash in ways that
 * matter.
 */
#include "core/common/apperror.h"
#include "core/files/ziparchive.h"
#include "platform/fake/fakeplatform.h"
#include "support/permissionsapply.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Python's zipfile is the independent reader and the writer of hostile archives.
QByteArray python(const QString &script, const QStringList &args = {})
{
    // Only standard output comes back, and a script that fails or never starts is not reported
    // here. Where the output is ignored, a broken script shows only in the checks that follow. The
    // arguments reach the script from sys.argv[1] on.
    QProcess p;
    p.start(QStringLiteral("python3"), QStringList{"-c", script} + args);
    p.waitForFinished(60000);
    return p.readAllStandardOutput();
}

} // namespace

class TestZipArchive : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Shared by the tests that call unzip(), so its record mixes their calls. A test that examines
    // calls or sets locks or free space makes a FakePlatform of its own.
    FakePlatform m_platform;
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Extracts and returns the names of the entries skipped.
    QStringList unzip(const QString &archive, const QString &folder)
    {
        QStringList skipped;
        UnzipArchive(m_platform, archive, folder, [&](const QString &name) { skipped << name; });
        return skipped;
    }

private slots:
    void roundTrip();
    void largeFilesStreamAmongSmallOnes();
    void largeSetsAreWrittenOnTwoCores();
    void unreadableAndMissingFilesAreLeftOut();
    void hostileEntriesAreSkipped();
    void theTestPlatformExtractsForRealAndRecords();
    void missingArchiveDoesNothing();
    void damagedArchiveRaises();
    void hostileArchivesAreRefused_data();
    void hostileArchivesAreRefused();
    void damagedEntriesAreNotKept_data();
    void damagedEntriesAreNotKept();
    void aNameGivenTwiceIsWrittenFromItsLastEntry();
    void safeNames_data();
    void safeNames();
};

void TestZipArchive::roundTrip()
{
    QDir(m_dir.path()).mkpath(QStringLiteral("src/sub"));
    testfiles::write(path("src/a.txt"), QByteArray(100000, 'a'));
    // The length is given because the data starts with a NUL, at which a plain string literal
    // would end.
    testfiles::write(path("src/sub/b.bin"), QByteArray("\0\1\2\3", 4));
    testfiles::write(path("outside.txt"), "out");
    FakePlatform platform;
    const QStringList files{path("src/a.txt"), path("src/sub/b.bin"), path("outside.txt")};
    QVERIFY(ZipFileList(platform, path("a.zip"), path("src"), files));
    // Compares the whole record, so any further recorded call would fail the test as well.
    QCOMPARE(platform.calls, QStringList{"chdir\t" + path("src") + "/"});

    const QByteArray listing =
        python(QStringLiteral("import zipfile,sys\nfor i in zipfile.ZipFile(sys.argv[1]).infolist(): "
                              "print(i.filename, i.compress_type, i.file_size)"),
               {path("a.zip")});
    // A file outside the base folder keeps its full path without the leading slash, so
    // "/tmp/t/outside.txt" is stored as "tmp/t/outside.txt".
    const QByteArray outsideName = path("outside.txt").mid(1).toUtf8();
    // The 8 is the method number of deflate, expected even for the four-byte file.
    QCOMPARE(listing, "a.txt 8 100000\nsub/b.bin 8 4\n" + outsideName + " 8 3\n");

    // None of the three target folders exists yet; extracting has to create them.
    const QStringList skipped = unzip(path("a.zip"), path("out/new/folder"));
    QVERIFY(skipped.isEmpty());
    QCOMPARE(testfiles::read(path("out/new/folder/a.txt")), QByteArray(100000, 'a'));
    QCOMPARE(testfiles::read(path("out/new/folder/sub/b.bin")), QByteArray("\0\1\2\3", 4));
    // Zip times count in steps of two seconds, so an odd second may be lost. Halving both sides
    // allows for that: 1001 and 1000 both give 500.
    QCOMPARE(QFileInfo(path("out/new/folder/a.txt")).lastModified().toSecsSinceEpoch() / 2,
             QFileInfo(path("src/a.txt")).lastModified().toSecsSinceEpoch() / 2);
}

void TestZipArchive::largeFilesStreamAmongSmallOnes()
{
    // A file too large to be held in memory streams into the archive between
    // files deflated whole, in the order given.
    QDir(m_dir.path()).mkpath(QStringLiteral("mixed"));
    QByteArray large;
    for (int i = 0; large.size() < 17 * 1024 * 1024; ++i)
        large += "line " + QByteArray::number(i) + " of a large file\n";
    testfiles::write(path("mixed/1-small.txt"), "small before");
    testfiles::write(path("mixed/2-large.txt"), large);
    testfiles::write(path("mixed/3-small.txt"), "small after");
    const QStringList files{path("mixed/1-small.txt"), path("mixed/2-large.txt"), path("mixed/3-small.txt")};
    FakePlatform platform;
    QVERIFY(ZipFileList(platform, path("mixed.zip"), path("mixed"), files));
    // testzip() reads each entry and returns None when all check sums match; namelist() then shows
    // the stored order.
    QCOMPARE(python(QStringLiteral("import zipfile,sys\nz=zipfile.ZipFile(sys.argv[1])\n"
                                   "print(z.testzip(), z.namelist())"),
                    {path("mixed.zip")}),
             QByteArray("None ['1-small.txt', '2-large.txt', '3-small.txt']\n"));
    unzip(path("mixed.zip"), path("mixed-out"));
    for (const QString &file : files)
        QCOMPARE(testfiles::read(path("mixed-out/") + QFileInfo(file).fileName()), testfiles::read(file));
}

void TestZipArchive::largeSetsAreWrittenOnTwoCores()
{
    // Enough data for the two-part writer: its entries are merged, still
    // compressed, into one archive in the order the files were given.
    QDir(m_dir.path()).mkpath(QStringLiteral("big"));
    QStringList files;
    QByteArray noise(96 * 1024, Qt::Uninitialized);
    // Gives every second file varied bytes, while the others repeat a single letter, so the set
    // holds data that compresses differently.
    for (qsizetype i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 2654435761u) >> 13);
    for (int i = 0; i < 64; ++i) {
        // The names count down, from f63.dat for the first file to f00.dat for the last. An
        // archive ordered by name instead of by the list given would fail the check below.
        const QString file = path(QStringLiteral("big/f%1.dat").arg(63 - i, 2, 10, QLatin1Char('0')));
        testfiles::write(file, i % 2 ? noise : QByteArray(96 * 1024, char('a' + i % 26)));
        files << file;
    }
    // Marks one file, f58.dat, as executable to see that the permission bit survives the merge of
    // the parts as well as the extraction.
    QFile::setPermissions(files[5], QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    FakePlatform platform;
    qsizetype lastDone = 0, lastTotal = 0;
    // Only the last report is kept: it must have reached the total, which counts uncompressed
    // bytes, 64 * 96 KiB = 6291456.
    QVERIFY(ZipFileList(platform, path("big.zip"), path("big"), files, [&](qsizetype done, qsizetype total) {
        lastDone = done;
        lastTotal = total;
    }));
    QCOMPARE(lastDone, lastTotal);
    QCOMPARE(lastTotal, qsizetype(64 * 96 * 1024));
    // The partial archives must be gone once the final one is complete.
    QVERIFY(!QDir(m_dir.path()).entryList({"big.zip.part*"}).size());

    const QByteArray check =
        python(QStringLiteral("import zipfile,sys\nz=zipfile.ZipFile(sys.argv[1])\n"
                              "print(z.testzip())\nprint(' '.join(i.filename for i in z.infolist()))\n"
                              "print(set(i.compress_type for i in z.infolist()))"),
               {path("big.zip")});
    QStringList names;
    for (const QString &file : files)
        names << QFileInfo(file).fileName();
    // Expects no bad check sum, the names in the order given, and deflate as the only method used.
    QCOMPARE(check, "None\n" + names.join(u' ').toUtf8() + "\n{8}\n");

    unzip(path("big.zip"), path("big-out"));
    for (const QString &file : files)
        QCOMPARE(testfiles::read(path("big-out/") + QFileInfo(file).fileName()), testfiles::read(file));
    QVERIFY(QFileInfo(path("big-out/") + QFileInfo(files[5]).fileName()).isExecutable());
    QCOMPARE(QFileInfo(path("big-out/f00.dat")).lastModified().toSecsSinceEpoch() / 2,
             QFileInfo(path("big/f00.dat")).lastModified().toSecsSinceEpoch() / 2);

    // A file that cannot be written ends the extraction with its error.
    QDir(m_dir.path()).mkpath(QStringLiteral("big-blocked/f10.dat"));
    try {
        unzip(path("big.zip"), path("big-blocked"));
        QFAIL("a blocked entry was reported as written");
    } catch (const AppError &error) {
        QVERIFY2(error.message().contains(QStringLiteral("f10.dat")), qPrintable(error.message()));
    }
}

void TestZipArchive::unreadableAndMissingFilesAreLeftOut()
{
    // A file that can be read is stored, even one nobody may write or that
    // another program holds a lock on.
    testfiles::write(path("keep.txt"), "k");
    testfiles::write(path("locked.txt"), "l");
    testfiles::write(path("read-only.txt"), "r");
    testfiles::write(path("unreadable.txt"), "u");
    QFile::setPermissions(path("read-only.txt"),
                          QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    // Leaves the owner write permission alone, so opening the file for reading is refused.
    QFile::setPermissions(path("unreadable.txt"), QFileDevice::WriteOwner);
    FakePlatform platform;
    platform.lockedFiles.insert(path("locked.txt"));
    QStringList leftOut;
    {
        const PermissionsApply permissions;
        // Leaving files out does not make the call fail; the caller learns of them only from
        // leftOut, which keeps the order of the list given.
        QVERIFY(ZipFileList(platform, path("b.zip"), m_dir.path(),
                            {path("keep.txt"), path("locked.txt"), path("read-only.txt"),
                             path("unreadable.txt"), path("gone.txt")},
                            {}, &leftOut));
    }
    QCOMPARE(leftOut, (QStringList{path("unreadable.txt"), path("gone.txt")}));
    QCOMPARE(python(QStringLiteral("import zipfile,sys\nprint(zipfile.ZipFile(sys.argv[1]).namelist())"),
                    {path("b.zip")}),
             QByteArray("['keep.txt', 'locked.txt', 'read-only.txt']\n"));
}

void TestZipArchive::hostileEntriesAreSkipped()
{
    python(QStringLiteral("import zipfile,sys\n"
                          "z=zipfile.ZipFile(sys.argv[1],'w')\n"
                          "z.writestr('../escape.txt','x')\n"
                          "z.writestr('a/../../escape2.txt','x')\n"
                          "z.writestr('/tmp/absolute-quilltray-test.txt','x')\n"
                          "z.writestr('fine/ok.txt','ok')\n"
                          "z.close()"),
           {path("evil.zip")});
    // The target lies two levels down, so that "../escape.txt" would land in "target", still
    // inside the temporary folder, where the test can look for it.
    QDir(m_dir.path()).mkpath(QStringLiteral("target/inner"));
    const QStringList skipped = unzip(path("evil.zip"), path("target/inner"));
    // The three names that leave the folder are reported, while the fourth entry is still written:
    // one bad name does not end the extraction.
    QCOMPARE(skipped.size(), 3);
    QCOMPARE(testfiles::read(path("target/inner/fine/ok.txt")), QByteArray("ok"));
    QVERIFY(!QFile::exists(path("target/escape.txt")));
    QVERIFY(!QFile::exists(path("escape2.txt")));
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/absolute-quilltray-test.txt")));
}

void TestZipArchive::theTestPlatformExtractsForRealAndRecords()
{
    // Opening with 'w' replaces the mixed.zip an earlier test may have left in the shared folder.
    python(QStringLiteral("import zipfile,sys\n"
                          "z=zipfile.ZipFile(sys.argv[1],'w')\n"
                          "z.writestr('../escape.txt','x')\n"
                          "z.writestr('top.txt','t')\n"
                          "z.writestr('fine/ok.txt','ok')\n"
                          "z.close()"),
           {path("mixed.zip")});
    FakePlatform platform;
    UnzipArchive(platform, path("mixed.zip"), path("out"), [](const QString &) {});
    QCOMPARE(testfiles::read(path("out/top.txt")), QByteArray("t"));
    QCOMPARE(testfiles::read(path("out/fine/ok.txt")), QByteArray("ok"));
    QVERIFY(!QFile::exists(path("escape.txt")));
    // The lines a dry run prints: every folder and file it would make, the
    // skipped entry nowhere.
    QStringList writes = platform.calls.filter(QRegularExpression(QStringLiteral("^write\t")));
    writes.sort();
    QCOMPARE(writes, (QStringList{"write\t" + path("out/fine/ok.txt"), "write\t" + path("out/top.txt")}));
    QVERIFY(platform.calls.contains("mkdir\t" + path("out/fine/")));
    // This filter looks for the word anywhere in the record, so no kind of call may mention the
    // skipped entry.
    QCOMPARE(platform.calls.filter(QStringLiteral("escape")), QStringList{});
}

void TestZipArchive::missingArchiveDoesNothing()
{
    // No error is raised and the destination is not even created.
    QVERIFY(unzip(path("none.zip"), path("never")).isEmpty());
    QVERIFY(!QFileInfo::exists(path("never")));
}

void TestZipArchive::damagedArchiveRaises()
{
    // Starts with the signature of a local file header but has no central directory, so the first
    // bytes alone must not make it pass as an archive.
    testfiles::write(path("broken.zip"), "PK\3\4 this is not an archive");
    QVERIFY_THROWS_EXCEPTION(AppError, unzip(path("broken.zip"), path("x")));
}

void TestZipArchive::hostileArchivesAreRefused_data()
{
    // Each row changes what the central directory says of the entry "x"
    // (a megabyte of zeros) before the archive is closed.
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("refusedBeforeWriting");
    // Whether the destination's file system tells its free space: when it
    // does not, that is reported and every other bound still holds.
    QTest::addColumn<bool>("spaceKnown");
    // The copies keep the header offset of "x", so three names claim the same stored bytes and one
    // piece of data would be written three times.
    QTest::newRow("overlapping entries")
        << "for n in 'yz':\n i=copy.copy(z.getinfo('x')); i.filename=i.orig_filename=n; z.filelist.append(i)"
        << "its entries overlap" << true << true;
    // Deflate expands by little more than a thousand times, so the few bytes that hold a million
    // zeros can never give 2^40.
    QTest::newRow("more than deflate can hold") << "z.getinfo('x').file_size=2**40"
                                                << "declares more data than it can hold" << true << true;
    // The compressed size is raised as well, which makes the ratio 2^56 / 2^50 = 64, possible for
    // deflate. That leaves the free space, one gigabyte here, as the limit that refuses it.
    QTest::newRow("more than the disk holds")
        << "z.getinfo('x').file_size=2**56; z.getinfo('x').compress_size=2**50"
        << "are free in" << true << true;
    // Too low a size passes the checks made beforehand, so this shows only while "x" is unpacked,
    // after keep.txt has been written. %L1 groups digits by locale, as the expected message does.
    QTest::newRow("more than it declares")
        << "z.getinfo('x').file_size=1000"
        << QStringLiteral("holds more than the %L1 bytes it declares").arg(1000) << false << true;
    QTest::newRow("free space unknown, more than deflate can hold")
        << "z.getinfo('x').file_size=2**40"
        << "declares more data than it can hold" << true << false;
    QTest::newRow("free space unknown, more than it declares")
        << "z.getinfo('x').file_size=1000"
        << QStringLiteral("holds more than the %L1 bytes it declares").arg(1000) << false << false;
}

void TestZipArchive::hostileArchivesAreRefused()
{
    QFETCH(QString, change);
    QFETCH(QString, error);
    QFETCH(bool, refusedBeforeWriting);
    QFETCH(bool, spaceKnown);
    // keep.txt goes in ahead of "x", so its presence afterwards tells whether the refusal came
    // before or during writing.
    python("import zipfile,sys,copy\nz=zipfile.ZipFile(sys.argv[1],'w',zipfile.ZIP_DEFLATED)\n"
           "z.writestr('keep.txt','k')\nz.writestr('x',bytes(1000000))\n" +
               change + "\nz.close()",
           {path("bomb.zip")});
    // A folder of the row's own: what a failed row leaves must not count against the next.
    const QString out = path(QStringLiteral("out-") + QString::fromUtf8(QTest::currentDataTag()));
    // A disk with a gigabyte free, or one whose file system does not tell.
    FakePlatform platform;
    // 1 << 30 is one gigabyte free. The other value has no number but an error code, and the text
    // of that error is what the test expects to be reported.
    platform.storage =
        spaceKnown ? FolderStorage{qint64(1) << 30, 0, false} : FolderStorage{std::nullopt, ENOSYS, false};
    QStringList reasons;
    QString message;
    try {
        UnzipArchive(platform, path("bomb.zip"), out, {}, {},
                     [&](const QString &reason) { reasons << reason; });
    } catch (const AppError &e) {
        message = e.message();
    }
    // The message stays empty when nothing is thrown, so this also fails for an archive that was
    // accepted.
    QVERIFY2(message.contains(error), qPrintable(message));
    // An archive refused by what it says of itself is refused before the disk is asked.
    const bool asked = !spaceKnown && !refusedBeforeWriting;
    QCOMPARE(reasons, asked ? QStringList{qt_error_string(ENOSYS)} : QStringList{});
    // Nothing half-written stays behind.
    const QStringList left = QDir(out).entryList(QDir::Files | QDir::Hidden);
    // An entry finished before the error stays; the one that failed must be removed again. A
    // destination that was never created also gives an empty list.
    QCOMPARE(left, refusedBeforeWriting ? QStringList{} : QStringList{"keep.txt"});
}

void TestZipArchive::damagedEntriesAreNotKept_data()
{
    // Each row damages the entry "x" before the archive is closed; a small
    // entry is inflated whole, a large one streams, and each way must catch it.
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("error");
    // One and twenty megabytes, to fall on either side of the size at which entries are streamed.
    // Both are multiples of 256, as the script fills them with whole runs of the 256 byte values.
    const int small = 1 << 20, large = 20 << 20;
    for (const int size : {small, large}) {
        const QByteArray way = size == small ? "inflated whole, " : "streamed, ";
        // Flips one bit of the check sum in the directory while the data stays intact. The two
        // ways of unpacking report it in different words, hence the choice by size.
        QTest::newRow(way + "wrong check sum")
            << size << "i.CRC^=1" << (size == small ? "does not match its check sum" : "CRC error");
        // The local header takes 30 bytes and the name "x" one, so offset 31 is the first
        // compressed byte. 0xFF there announces a block type that deflate reserves, so inflating
        // fails at once. The last seek returns to the end of the file before the archive is
        // closed.
        QTest::newRow(way + "damaged data")
            << size << "z.fp.seek(i.header_offset+31); z.fp.write(b'\\xff'); z.fp.seek(0,2)"
            << (size == small ? "compressed data is damaged" : "Zlib error");
        // The data ends one byte before the declared size: 1048577 declared against 1048576 held
        // for the small entry. The number is formatted by locale to match the message.
        QTest::newRow(way + "less than it declares")
            << size << "i.file_size+=1"
            << QStringLiteral("holds less than the %1 bytes").arg(QLocale().toString(size + 1));
        // One byte too many is enough; the small entry declares 1048575 and holds 1048576.
        QTest::newRow(way + "more than it declares")
            << size << "i.file_size-=1"
            << QStringLiteral("holds more than the %1 bytes").arg(QLocale().toString(size - 1));
        // libzip, asked when the entry is not where the directory says, refuses it.
        QTest::newRow(way + "no local header at its offset")
            << size << "i.header_offset+=1" << QStringLiteral("Cannot read");
    }
}

void TestZipArchive::damagedEntriesAreNotKept()
{
    QFETCH(int, size);
    QFETCH(QString, damage);
    QFETCH(QString, error);
    python("import zipfile,sys\nz=zipfile.ZipFile(sys.argv[1],'w',zipfile.ZIP_DEFLATED)\n"
           "z.writestr('x',bytes(range(256))*(int(sys.argv[2])//256))\ni=z.getinfo('x')\n" +
               damage + "\nz.close()",
           {path("damaged.zip"), QString::number(size)});
    // Each row gets its own folder, since the last check expects it to hold no files.
    const QString out = path(QStringLiteral("out-") + QString::fromUtf8(QTest::currentDataTag()));
    QString message;
    try {
        unzip(path("damaged.zip"), out);
    } catch (const AppError &e) {
        message = e.message();
    }
    // The error must say what went wrong and name the file being written, up to its closing quote.
    // With no exception the message is empty and this fails.
    QVERIFY2(message.contains(error) && message.contains(out + QStringLiteral("/x\"")), qPrintable(message));
    // The entry "x" is the only one in the archive, so no file at all may remain, not even a
    // hidden temporary one.
    QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

void TestZipArchive::aNameGivenTwiceIsWrittenFromItsLastEntry()
{
    // Enough data for two workers, which would each take one of the two.
    python(QStringLiteral("import zipfile,sys,warnings\nwarnings.simplefilter('ignore')\n"
                          "z=zipfile.ZipFile(sys.argv[1],'w',zipfile.ZIP_DEFLATED)\n"
                          "z.writestr('twice.txt',b'a'*(6<<20))\nz.writestr('twice.txt',b'b'*(5<<20))\n"
                          "z.writestr('sub//./../other.txt','o')\nz.close()"),
           {path("twice.zip")});
    // The first "twice.txt" is not reported as skipped; only the name containing ".." is.
    QCOMPARE(unzip(path("twice.zip"), path("twice")), QStringList{"sub//./../other.txt"});
    // The last entry is the shorter one, so writing it over the first without cutting the file
    // would leave a tail of "a" and fail here.
    QCOMPARE(testfiles::read(path("twice/twice.txt")), QByteArray(5 << 20, 'b'));
    // Listing folders too shows that the refused name did not leave a "sub" folder behind.
    QCOMPARE(QDir(path("twice")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"twice.txt"});
}

void TestZipArchive::safeNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("safe");
    QTest::newRow("plain") << "a/b.txt" << true;
    QTest::newRow("folder") << "a/" << true;
    // Only a part that is exactly ".." counts as a step up; two dots within a longer name are
    // ordinary characters.
    QTest::newRow("dots inside a name") << "a..b/c" << true;
    QTest::newRow("parent") << "../a" << false;
    // Refused although it begins with a plain folder: after "a", two steps up end above the
    // destination.
    QTest::newRow("parent inside") << "a/../../b" << false;
    QTest::newRow("absolute") << "/etc/passwd" << false;
    QTest::newRow("the folder itself") << "." << false;
    // Refused although "a/./b" would stay inside the folder: a part that is just a dot is not
    // accepted anywhere in a name.
    QTest::newRow("dot part") << "a/./b" << false;
    QTest::newRow("empty") << "" << false;
}

void TestZipArchive::safeNames()
{
    QFETCH(QString, name);
    QFETCH(bool, safe);
    QCOMPARE(isSafeEntryName(name), safe);
}

QTEST_GUILESS_MAIN(TestZipArchive)
#include "tst_ziparchive.moc"
