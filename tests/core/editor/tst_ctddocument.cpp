#include "core/editor/ctddocument.h"
#include "support/addressspace.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A zlib stream (RFC 1950) of `text`: qCompress puts the length in front of one.
QByteArray zlibStream(const QByteArray &text)
{
    // The length takes four bytes, so what remains starts with the zlib header, as a .ctd file
    // does.
    return qCompress(text).mid(4);
}

// A document of `count` sections "Part 1" … with two lines each, its lines
// ending in `lineEnd`.
QByteArray documentText(int count, const QByteArray &lineEnd = "\r\n")
{
    // The result has 2 + count + 4 * count lines: the list's header and Count, one entry per name,
    // then four lines for each section. For count = 2 that makes 12 lines.
    QByteArray text = "[Sections]" + lineEnd + "Count=" + QByteArray::number(count) + lineEnd;
    for (int i = 1; i <= count; ++i)
        text += QByteArray::number(i) + "=Part " + QByteArray::number(i) + lineEnd;
    for (int i = 1; i <= count; ++i) {
        text += "[Section_Part " + QByteArray::number(i) + "]" + lineEnd + "Count=2" + lineEnd;
        text += "1=First line of part " + QByteArray::number(i) + lineEnd;
        // The leading blanks, the second "=" and the variable must all come back as written, so a
        // reader may split an entry at its first "=" only and must neither trim nor expand its
        // text.
        text += "2=  indented, with = and #DATE#" + lineEnd;
    }
    return text;
}

// An exitCode of -1 means that no result was obtained; `err` then holds the test's own words
// instead of the program's.
struct CliResult {
    int exitCode;
    QByteArray out;
    QByteArray err;
};

// `--ctd` with the arguments; under `prlimit --as=addressSpace` when given.
CliResult runCtd(const QStringList &args, qint64 addressSpace = 0)
{
    QProcess process;
    const QStringList ctd = QStringList{QStringLiteral("--ctd")} + args;
    // The "--" ends prlimit's own options, so `--ctd` reaches the program. prlimit replaces itself
    // with the program, and the exit code seen here is therefore the program's own.
    if (addressSpace > 0)
        process.start(QStringLiteral("prlimit"), QStringList{"--as=" + QString::number(addressSpace), "--",
                                                             qEnvironmentVariable("QUILLTRAY_BIN")} +
                                                     ctd);
    else
        process.start(qEnvironmentVariable("QUILLTRAY_BIN"), ctd);
    // This is false after 30 seconds and also when the program could not be started, for example
    // with QUILLTRAY_BIN unset. Both cases end as -1 and so fail every comparison with an expected
    // exit code.
    if (!process.waitForFinished(30000))
        return {-1, {}, "did not finish"};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

} // namespace

// Qt Test runs initTestCase() first and then the slots in the order of declaration, feeding each
// one from the `_data` slot of the same name if there is one. Files stay in m_dir from one test to
// the next, so a test has to write its file before reading it, even under a name used earlier,
// such as cut.ctd.
class TestCTDDocument : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QTemporaryDir m_temp; // the temporary folder the reader sees
    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase();
    void compressedAndPlainGiveTheSameDocument_data();
    void compressedAndPlainGiveTheSameDocument();
    void incompleteLists();
    void damagedFilesGiveWhatWasRead_data();
    void damagedFilesGiveWhatWasRead();
    void textStopsAtTheBound_data();
    void textStopsAtTheBound();
    void leavesNoTemporaryFileAndFollowsNoPlantedLink();
    void commandLine_data();
    void commandLine();
    void manyShortLinesAreReadAsFarAsTheirCostAllows();
    void aDocumentOfOneWordSectionsStaysWithinItsBound();
    void shippedDescriptionFoundByName();
};

void TestCTDDocument::initTestCase()
{
    QVERIFY(m_dir.isValid() && m_temp.isValid());
    // On Unix QDir::tempPath() takes its answer from TMPDIR, and child processes inherit the
    // variable. The comparison below proves that the change took effect; otherwise the later look
    // into m_temp would say nothing about the reader.
    qputenv("TMPDIR", m_temp.path().toLocal8Bit());
    QCOMPARE(QDir::tempPath(), m_temp.path());
}

void TestCTDDocument::compressedAndPlainGiveTheSameDocument_data()
{
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::addColumn<QString>("compressedName");
    // Each row varies two things at once: the line ending and the letter case of the extension,
    // which must not decide whether the file is decompressed.
    QTest::newRow("CR LF") << QByteArray("\r\n") << "doc.ctd";
    QTest::newRow("LF, upper-case extension") << QByteArray("\n") << "DOC.CTD";
    QTest::newRow("CR") << QByteArray("\r") << "doc.Ctd";
}

void TestCTDDocument::compressedAndPlainGiveTheSameDocument()
{
    QFETCH(QByteArray, lineEnd);
    QFETCH(QString, compressedName);
    const QByteArray text = documentText(3, lineEnd);
    testfiles::write(path(compressedName), zlibStream(text));
    testfiles::write(path("doc.stxt"), text);

    const QStringList expectedNames{"Part 1", "Part 2", "Part 3"};
    const QStringList expectedLines{"First line of part 2", "  indented, with = and #DATE#"};
    for (const QString &file : {path(compressedName), path("doc.stxt")}) {
        // The entry put in beforehand shows that the function appends to the caller's list and
        // does not clear it.
        QStringList names{"kept"};
        ReadCTDSectionNames(file, names);
        QCOMPARE(names, QStringList{"kept"} + expectedNames);
        QStringList lines;
        ReadCTDSection(file, "part 2", lines); // section names ignore letter case
        QCOMPARE(lines, expectedLines);
        CTDDocument document(file);
        QVERIFY(document.isDocument());
        QCOMPARE(document.problem(), QString());
    }
}

void TestCTDDocument::incompleteLists()
{
    // A listed name without its section, a missing entry, Count = 0.
    testfiles::write(path("gaps.stxt"), "[Sections]\nCount=3\n1=Alone\n3=Zero\n"
                                        "[Section_Zero]\nCount=0\n1=never shown\n");
    QStringList names;
    ReadCTDSectionNames(path("gaps.stxt"), names);
    // The missing entry 2 leaves an empty name in its place, so the position in the list still
    // matches the number in the file.
    QCOMPARE(names, (QStringList{"Alone", "", "Zero"}));
    QStringList lines;
    // Neither call may add a line: "Alone" has no section at all, and for "Zero" the Count of 0
    // wins over the entry that follows it.
    ReadCTDSection(path("gaps.stxt"), "Alone", lines);
    ReadCTDSection(path("gaps.stxt"), "Zero", lines);
    QCOMPARE(lines, QStringList());

    testfiles::write(path("empty.ctd"), zlibStream("[Other]\nCount=2\n1=a\n"));
    // The assignment empties the list and passes it on in one step, which is needed because the
    // function only appends. A readable file without a [Sections] list gives no names, yet it is
    // no problem either.
    ReadCTDSectionNames(path("empty.ctd"), names = {});
    QCOMPARE(names, QStringList());
    QCOMPARE(CTDDocument(path("empty.ctd")).problem(), QString());
}

void TestCTDDocument::damagedFilesGiveWhatWasRead_data()
{
    const QByteArray text = documentText(400);
    const QByteArray stream = zlibStream(text);
    // Inverting all bits guarantees that each of the 16 bytes really changes. The damage starts at
    // the middle, so the first half of the stream still decompresses and yields names.
    QByteArray flipped = stream;
    for (qsizetype i = flipped.size() / 2; i < flipped.size() / 2 + 16; ++i)
        flipped[i] = char(~flipped[i]);
    // A zlib stream ends with its Adler-32 check sum. With just the last byte wrong, the whole
    // text has been decompressed before the mismatch shows, which is why this row expects every
    // name and a problem as well.
    QByteArray badCheck = stream;
    badCheck[badCheck.size() - 1] = char(~badCheck[badCheck.size() - 1]);

    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content"); // null: no file at all
    QTest::addColumn<bool>("someRead");      // a part of the section list comes through
    QTest::addColumn<bool>("allRead");
    QTest::addColumn<QString>("problem");
    QTest::newRow("truncated stream")
        << "cut.ctd" << stream.left(stream.size() / 2) << true << false << "compressed text ends early";
    QTest::newRow("damaged in the middle") << "flip.ctd" << flipped << true << false << "zlib";
    QTest::newRow("wrong check sum at the end") << "sum.ctd" << badCheck << true << true << "zlib";
    // The text starts with "[", byte 0x5B, whose low four bits name compression method 11. zlib
    // knows only method 8, so the header is refused and no text comes out.
    QTest::newRow("plain text named .ctd") << "plain.ctd" << text << false << false << "zlib";
    // An empty but non-null array makes the test write a file of zero bytes, unlike the null one
    // in the next row.
    QTest::newRow("empty .ctd") << "empty.ctd" << QByteArray("") << false << false << "ends early";
    // No other test may write missing.ctd, since the folder is shared and the file would still be
    // there.
    QTest::newRow("missing") << "missing.ctd" << QByteArray() << false << false << "cannot find";
    QTest::newRow("not a document") << "doc.txt" << text << false << false << "not a CTD document";
}

void TestCTDDocument::damagedFilesGiveWhatWasRead()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(bool, someRead);
    QFETCH(bool, allRead);
    QFETCH(QString, problem);
    if (!content.isNull())
        testfiles::write(path(name), content);

    CTDDocument document(path(name));
    QVERIFY2(document.problem().contains(problem), qPrintable(document.problem()));
    // The file's name alone decides this: damaged, empty and missing files with the right
    // extension still count as documents.
    QCOMPARE(document.isDocument(), !name.endsWith(".txt"));
    const QStringList names = document.sectionNames();
    QStringList all;
    for (int i = 1; i <= 400; ++i)
        all << QStringLiteral("Part %1").arg(i);
    if (allRead) {
        QCOMPARE(names, all);
    } else if (someRead) {
        // What was read before the damage is the document's start (the
        // last line may be cut short).
        QVERIFY(!names.isEmpty());
        // The damage may fall within the list, which makes it shorter, or behind it, which leaves
        // all 400 names but loses the last section. Either one shows that text is missing.
        QVERIFY(names.size() < all.size() || document.section("Part 400").isEmpty());
        // The last name is left out because a cut inside "Part 21" would leave "Part 2", which is
        // no error here. All names before it must match in order.
        QCOMPARE(names.mid(0, names.size() - 1), all.mid(0, names.size() - 1));
    } else {
        QCOMPARE(names, QStringList());
    }
}

void TestCTDDocument::textStopsAtTheBound_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("extra"); // the bound minus the text's size
    QTest::newRow("compressed, text exactly at the bound") << "at.ctd" << 0LL;
    QTest::newRow("compressed, one byte over") << "over.ctd" << -1LL;
    QTest::newRow("plain, text exactly at the bound") << "at.stxt" << 0LL;
    QTest::newRow("plain, one byte over") << "over.stxt" << -1LL;
}

void TestCTDDocument::textStopsAtTheBound()
{
    QFETCH(QString, name);
    QFETCH(qint64, extra);
    // Highly compressible, as a hostile document would be: 2 MB from a few KB.
    const QByteArray text = documentText(2) + QByteArray(2'000'000, ' ');
    testfiles::write(path(name), name.endsWith(".ctd") ? zlibStream(text) : text);
    const qint64 limit = text.size() + extra;

    const CTDText read = ExtractCTDText(path(name), limit);
    // The bound is inclusive: text that fills it exactly comes back whole and without a problem,
    // while one byte more gives the first `limit` bytes and a message.
    QCOMPARE(read.text, text.left(limit));
    if (extra < 0)
        QVERIFY2(read.problem.contains("larger than"), qPrintable(read.problem));
    else
        QCOMPARE(read.problem, QString());
    // The sections before the cut are still read.
    QCOMPARE(CTDDocument(path(name), limit).sectionNames(), (QStringList{"Part 1", "Part 2"}));
}

void TestCTDDocument::leavesNoTemporaryFileAndFollowsNoPlantedLink()
{
    // Another user's link, planted where a fixed-name copy would go.
    const QString victim = path("victim.txt");
    testfiles::write(victim, "precious");
    QVERIFY(QFile::link(victim, m_temp.filePath("QTX Files.~ctd")));
    testfiles::write(path("QTX Files.ctd"), zlibStream(documentText(2)));
    testfiles::write(path("QTX Files.stxt"), documentText(2));

    QStringList names;
    ReadCTDSectionNames(path("QTX Files.ctd"), names);
    ReadCTDSection(path("QTX Files.stxt"), "Part 1", names);
    // Two section names from the compressed file and two lines of "Part 1" from the plain one:
    // both reads worked, so the checks below are about files that really were read.
    QCOMPARE(names.size(), 4);
    // Writing through the planted link would have changed this file.
    QCOMPARE(testfiles::read(victim), QByteArray("precious"));
    // Hidden and system entries are listed too, so a leftover with a leading dot would show. The
    // planted link itself must still be there, neither removed nor replaced.
    QCOMPARE(
        QDir(m_temp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
        QStringList{"QTX Files.~ctd"});
}

void TestCTDDocument::commandLine_data()
{
    const QByteArray text = documentText(2);
    const QByteArray stream = zlibStream(documentText(400));
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("out"); // null: not compared
    QTest::addColumn<QByteArray>("err");
    QTest::newRow("names") << "cli.ctd" << zlibStream(text) << QStringList{} << 0
                           << QByteArray("Part 1\nPart 2\n") << QByteArray();
    QTest::newRow("section") << "cli.stxt" << text << QStringList{"Part 2"} << 0
                             << QByteArray("First line of part 2\n  indented, with = and #DATE#\n")
                             << QByteArray();
    QTest::newRow("no such section") << "cli.ctd" << zlibStream(text) << QStringList{"Part 9"} << 1
                                     << QByteArray() << QByteArray("has no section \"Part 9\"");
    QTest::newRow("not a document") << "cli.txt" << text << QStringList{} << 1 << QByteArray()
                                    << QByteArray("not a CTD document");
    QTest::newRow("missing") << "" << QByteArray() << QStringList{} << 1 << QByteArray()
                             << QByteArray("cannot find");
    // Only the start of the output is given, as the number of names that survive the cut depends
    // on the compressed stream. The raw data points at a string literal, which outlives the row.
    QTest::newRow("truncated: what was read, then the problem")
        << "cut.ctd" << stream.left(stream.size() / 2) << QStringList{} << 1
        << QByteArray::fromRawData("Part 1\n", 7) << QByteArray("is damaged");
}

void TestCTDDocument::commandLine()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    const QString file = name.isEmpty() ? path("nowhere.ctd") : path(name);
    if (!name.isEmpty())
        testfiles::write(file, content);

    const CliResult r = runCtd(QStringList{file} + args);
    QCOMPARE(r.exitCode, exitCode);
    // Success requires the exact output. After a failure the output need only start with the
    // expected bytes, and a null array is a prefix of anything.
    if (exitCode == 0)
        QCOMPARE(r.out, out);
    else
        QVERIFY2(r.out.startsWith(out), r.out.left(200).constData());
    QVERIFY2(r.err.contains(err), r.err.constData());
    // A failure is reported in exactly one line, and a success writes no line to standard error.
    QCOMPARE(r.err.count('\n'), exitCode == 0 ? 0 : 1);
}

void TestCTDDocument::manyShortLinesAreReadAsFarAsTheirCostAllows()
{
    // Two million one-letter entries of the section list: 21 MB of text that
    // the store would hold at many times its size.
    const int count = 2'000'000;
    QByteArray text = "[Sections]\r\nCount=" + QByteArray::number(count) + "\r\n";
    for (int i = 1; i <= count; ++i)
        text += QByteArray::number(i) + "=x\r\n";
    testfiles::write(path("short-lines.stxt"), text);

    CTDDocument document(path("short-lines.stxt"));
    const QString problem = document.problem();
    // The total is count + 2 = 2,000,002 lines, for the header and "Count" come before the
    // entries. %L writes the numbers with the locale's group separators.
    const QString expected =
        QStringLiteral("\"%1\" has more lines than its size allows to read (%L2 lines in %L3 "
                       "bytes); only the first ")
            .arg(path("short-lines.stxt"))
            .arg(count + 2)
            .arg(text.size());
    QVERIFY2(problem.startsWith(expected) && problem.endsWith(" lines were read"), qPrintable(problem));
    // The amount it states is the amount read: the header, "Count" and the entries.
    const qsizetype read = QLocale().toLongLong(problem.mid(expected.size()).section(u' ', 0, 0));
    const QStringList names = document.sectionNames();
    // The names end with the last entry read; they are not filled up with empty ones to the
    // 2,000,000 that Count promises.
    QCOMPARE(names.size(), read - 2);
    // The lower limit keeps the bound from becoming so tight that long lists suffer, and the upper
    // one shows that it took effect at all.
    QVERIFY(names.size() > 100'000 && names.size() < count);
    QCOMPARE(names.first(), QStringLiteral("x"));
    // A document of ordinary lines is read whole.
    testfiles::write(path("ordinary.stxt"), documentText(5000));
    // By the count above documentText(5000) has 25,002 lines, each long enough for its share of
    // the size.
    QCOMPARE(CTDDocument(path("ordinary.stxt")).problem(), QString());
}

void TestCTDDocument::aDocumentOfOneWordSectionsStaysWithinItsBound()
{
    SKIP_WITHOUT_ADDRESS_SPACE_LIMITS();
    // Two million one-word sections (18 MB): without a bound the store's
    // bookkeeping took over a gigabyte of them.
    QByteArray text;
    // Base 36 keeps the names to at most five digits after the "w" and still makes each one
    // different, so there are as many sections as lines.
    for (int i = 0; i < 2'000'000; ++i)
        text += "[w" + QByteArray::number(i, 36) + "]\n";
    testfiles::write(path("sections.ctd"), zlibStream(text));
    // Room for the program and four times the text, not for the store's
    // per-section cost.
    const CliResult r = runCtd({path("sections.ctd")}, 700'000'000);
    // Code 1 together with the message below shows that the program stopped by its own bound and
    // reported it, instead of dying when memory ran out.
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.startsWith("quilltray: \"" + path("sections.ctd").toUtf8() + "\" has more lines than"),
             r.err.constData());
    // Its numbers as the locale writes them.
    QVERIFY2(
        r.err.contains(QStringLiteral("(%L1 lines in %L2 bytes)").arg(2'000'000).arg(text.size()).toUtf8()),
        r.err.constData());
}

void TestCTDDocument::shippedDescriptionFoundByName()
{
    // From a folder that does not hold it, as a user types it from the help.
    QTemporaryDir elsewhere;
    QProcess process;
    // The folder is new and empty, so the bare name cannot be found relative to it and has to lead
    // to the program's own data.
    process.setWorkingDirectory(elsewhere.path());
    process.start(qEnvironmentVariable("QUILLTRAY_BIN"),
                  {QStringLiteral("--ctd"), QStringLiteral("QTX Files.ctd")});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);
    const QByteArray names = process.readAllStandardOutput();
    QVERIFY2(names.count('\n') > 5, names.constData());
    // A name that is in the current folder is that file, not the shipped one.
    testfiles::write(elsewhere.filePath("QTX Files.ctd"), zlibStream(documentText(1)));
    // The process object keeps its working directory for the second run, and the first run's
    // output has already been taken out. The single name "Part 1" can only come from the file just
    // written.
    process.start(qEnvironmentVariable("QUILLTRAY_BIN"),
                  {QStringLiteral("--ctd"), QStringLiteral("QTX Files.ctd")});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.readAllStandardOutput(), QByteArray("Part 1\n"));
}

// A QCoreApplication is enough for these tests, so they run without a display.
QTEST_GUILESS_MAIN(TestCTDDocument)
#include "tst_ctddocument.moc"
