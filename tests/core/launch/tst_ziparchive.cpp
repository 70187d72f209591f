/*
 * Packs real files into archives, checks them with Python's zipfile as well as the project's own
 * reader, and compares the unpacked files with the sources. Using a second reader catches mistakes
 * that writer and reader might share. Further tests feed in locked or missing files, entry names
 * that point outside the target, and absent or damaged archives. All tests share one temporary
 * folder, so each uses its own archive name.
 */
#include "core/common/apperror.h"
#include "core/launch/ziparchive.h"
#include "platform/fake/fakeplatform.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Python's zipfile is the independent reader and the writer of hostile archives.
QByteArray python(const QString &script, const QStringList &args = {})
{
    QProcess p;
    // With -c, the first extra argument reaches the script as sys.argv[1].
    p.start(QStringLiteral("python3"), QStringList{"-c", script} + args);
    // If python3 cannot start, the output stays empty and the comparisons with an expected listing
    // fail.
    p.waitForFinished(60000);
    return p.readAllStandardOutput();
}

} // namespace

class TestZipArchive : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void roundTrip();
    void largeSetsAreWrittenOnTwoCores();
    void lockedAndMissingFilesAreLeftOut();
    void hostileEntriesAreSkipped();
    void missingArchiveDoesNothing();
    void damagedArchiveRaises();
    void safeNames_data();
    void safeNames();
};

void TestZipArchive::roundTrip()
{
    QDir(m_dir.path()).mkpath(QStringLiteral("src/sub"));
    testfiles::write(path("src/a.txt"), QByteArray(100000, 'a'));
    // The length is given because the data starts with a zero byte, which would otherwise end the
    // string at once.
    testfiles::write(path("src/sub/b.bin"), QByteArray("\0\1\2\3", 4));
    testfiles::write(path("outside.txt"), "out");
    FakePlatform platform;
    const QStringList files{path("src/a.txt"), path("src/sub/b.bin"), path("outside.txt")};
    QVERIFY(ZipFileList(platform, path("a.zip"), path("src"), files));
    QCOMPARE(platform.calls, QStringList{"chdir\t" + path("src") + "/"});

    const QByteArray listing =
        python(QStringLiteral("import zipfile,sys\nfor i in zipfile.ZipFile(sys.argv[1]).infolist(): "
                              "print(i.filename, i.compress_type, i.file_size)"),
               {path("a.zip")});
    // A file outside the base folder keeps its full path as entry name, less the leading slash, so
    // the entry stays relative.
    const QByteArray outsideName = path("outside.txt").mid(1).toUtf8();
    // 8 is the zip method number for deflate, used even for the four-byte file; the last number is
    // the unpacked size.
    QCOMPARE(listing, "a.txt 8 100000\nsub/b.bin 8 4\n" + outsideName + " 8 3\n");

    const QStringList skipped = UnzipArchive(path("a.zip"), path("out/new/folder"));
    QVERIFY(skipped.isEmpty());
    QCOMPARE(testfiles::read(path("out/new/folder/a.txt")), QByteArray(100000, 'a'));
    QCOMPARE(testfiles::read(path("out/new/folder/sub/b.bin")), QByteArray("\0\1\2\3", 4));
    // Zip stores DOS times in steps of two seconds. A file saved at second 7 may come back as
    // second 6, and halving makes both 3.
    QCOMPARE(QFileInfo(path("out/new/folder/a.txt")).lastModified().toSecsSinceEpoch() / 2,
             QFileInfo(path("src/a.txt")).lastModified().toSecsSinceEpoch() / 2);
}

void TestZipArchive::largeSetsAreWrittenOnTwoCores()
{
    // Enough data for the two-part writer: its entries are merged, still
    // compressed, into one archive in the order the files were given.
    QDir(m_dir.path()).mkpath(QStringLiteral("big"));
    QStringList files;
    QByteArray noise(96 * 1024, Qt::Uninitialized);
    // Scrambles the index into bytes that compress poorly. Files alternate between this and one
    // repeated letter, so the compressed sizes differ widely.
    for (qsizetype i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 2654435761u) >> 13);
    for (int i = 0; i < 64; ++i) {
        // Names run down from f63 to f00, so an archive sorted by name would not pass for one in
        // the given order.
        const QString file = path(QStringLiteral("big/f%1.dat").arg(63 - i, 2, 10, QLatin1Char('0')));
        testfiles::write(file, i % 2 ? noise : QByteArray(96 * 1024, char('a' + i % 26)));
        files << file;
    }
    // Only this file, f58.dat, gets the execute bit; it must still have it after unpacking.
    QFile::setPermissions(files[5], QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    FakePlatform platform;
    qsizetype lastDone = 0, lastTotal = 0;
    QVERIFY(ZipFileList(platform, path("big.zip"), path("big"), files, [&](qsizetype done, qsizetype total) {
        lastDone = done;
        lastTotal = total;
    }));
    // The last progress report must reach the total, which counts uncompressed bytes: 64 files of
    // 96 KiB.
    QCOMPARE(lastDone, lastTotal);
    QCOMPARE(lastTotal, qsizetype(64 * 96 * 1024));
    // The temporary part files must be gone once the archive is complete.
    QVERIFY(!QDir(m_dir.path()).entryList({"big.zip.part*"}).size());

    const QByteArray check = python(QStringLiteral("import zipfile,sys\nz=zipfile.ZipFile(sys.argv[1])\n"
                                                   "print(z.testzip())\nprint(' '.join(i.filename for i in z.infolist()))\n"
                                                   "print(set(i.compress_type for i in z.infolist()))"),
                                    {path("big.zip")});
    QStringList names;
    for (const QString &file : files)
        names << QFileInfo(file).fileName();
    // testzip() prints None when every entry passes its checksum, and {8} shows that deflate is
    // the only method in use.
    QCOMPARE(check, "None\n" + names.join(u' ').toUtf8() + "\n{8}\n");

    UnzipArchive(path("big.zip"), path("big-out"));
    for (const QString &file : files)
        QCOMPARE(testfiles::read(path("big-out/") + QFileInfo(file).fileName()), testfiles::read(file));
    QVERIFY(QFileInfo(path("big-out/") + QFileInfo(files[5]).fileName()).isExecutable());
    QCOMPARE(QFileInfo(path("big-out/f00.dat")).lastModified().toSecsSinceEpoch() / 2,
             QFileInfo(path("big/f00.dat")).lastModified().toSecsSinceEpoch() / 2);

    // A file that cannot be written ends the extraction with its error.
    QDir(m_dir.path()).mkpath(QStringLiteral("big-blocked/f10.dat"));
    try {
        UnzipArchive(path("big.zip"), path("big-blocked"));
        QFAIL("a blocked entry was reported as written");
    } catch (const AppError &error) {
        QVERIFY2(error.message().contains(QStringLiteral("f10.dat")), qPrintable(error.message()));
    }
}

void TestZipArchive::lockedAndMissingFilesAreLeftOut()
{
    testfiles::write(path("keep.txt"), "k");
    testfiles::write(path("locked.txt"), "l");
    FakePlatform platform;
    platform.lockedFiles.insert(path("locked.txt"));
    // Files that cannot be read are passed over and the call still reports success, so a true
    // result does not mean that every file was packed.
    QVERIFY(ZipFileList(platform, path("b.zip"), m_dir.path(),
                        {path("keep.txt"), path("locked.txt"), path("gone.txt")}));
    QCOMPARE(python(QStringLiteral("import zipfile,sys\nprint(zipfile.ZipFile(sys.argv[1]).namelist())"),
                    {path("b.zip")}),
             QByteArray("['keep.txt']\n"));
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
    // The target lies one level down so that ../escape.txt would land in target/, still inside the
    // temporary folder, where the test can look for it.
    QDir(m_dir.path()).mkpath(QStringLiteral("target/inner"));
    const QStringList skipped = UnzipArchive(path("evil.zip"), path("target/inner"));
    // Three of the four entries are reported as skipped; the good one after them must still be
    // written.
    QCOMPARE(skipped.size(), 3);
    QCOMPARE(testfiles::read(path("target/inner/fine/ok.txt")), QByteArray("ok"));
    QVERIFY(!QFile::exists(path("target/escape.txt")));
    QVERIFY(!QFile::exists(path("escape2.txt")));
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/absolute-quilltray-test.txt")));
}

void TestZipArchive::missingArchiveDoesNothing()
{
    // A missing archive is no error: the skipped list is empty and the target folder is not even
    // created.
    QVERIFY(UnzipArchive(path("none.zip"), path("never")).isEmpty());
    QVERIFY(!QFileInfo::exists(path("never")));
}

void TestZipArchive::damagedArchiveRaises()
{
    // The file begins with the zip signature, so looking at its first four bytes would not be
    // enough to reject it.
    testfiles::write(path("broken.zip"), "PK\3\4 this is not an archive");
    QVERIFY_THROWS_EXCEPTION(AppError, UnzipArchive(path("broken.zip"), path("x")));
}

void TestZipArchive::safeNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("safe");
    QTest::newRow("plain") << "a/b.txt" << true;
    QTest::newRow("folder") << "a/" << true;
    // Two dots are refused only as a whole path component, not as part of a longer name.
    QTest::newRow("dots inside a name") << "a..b/c" << true;
    QTest::newRow("parent") << "../a" << false;
    // The first step up cancels a, the second leaves the target, so a harmless start does not make
    // the name acceptable.
    QTest::newRow("parent inside") << "a/../../b" << false;
    QTest::newRow("absolute") << "/etc/passwd" << false;
    QTest::newRow("empty") << "" << false;
}

void TestZipArchive::safeNames()
{
    QFETCH(QString, name);
    QFETCH(bool, safe);
    QCOMPARE(IsSafeEntryName(name), safe);
}

QTEST_GUILESS_MAIN(TestZipArchive)
#include "tst_ziparchive.moc"
