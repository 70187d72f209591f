/*
 * Runs script files through TestScriptHost and compares the entries it logs, together with the
 * calls that FakePlatform and the host record. Most tests go through runScript(), which fills in
 * the folder, writes the script and filters the log; tests that need the return value, an
 * exception or exact bytes write their own file and call host.run(). Tests that run a script build
 * a new platform and host, so only the temporary folder is shared between them. Label look-up is
 * also tested on a plain list of lines, without a run.
 */
#include "core/common/apperror.h"
#include "core/script/labelindex.h"
#include "platform/fake/fakeplatform.h"
#include "support/testfiles.h"
#include "support/testscripthost.h"

#include <QTemporaryDir>
#include <QTest>

// The folder lives as long as the test object, so files written by one test are still there for
// the next. Names must therefore differ between tests, except for s.qtx, which runScript() writes
// anew, and no test may create missing.qtx or nothing.qtx.
class TestScriptRun : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // The text is taken by value because QString::replace() changes the string in place.
    QString expand(QString text) const { return text.replace(QLatin1String("$T"), m_dir.path()); }

    // Writes a script and runs it; returns the log without the RAW lines
    // (unless asked for) and without dates and times.
    QStringList runScript(TestScriptHost &host, const QString &text, bool withRaw = false)
    {
        testfiles::write(path("s.qtx"), expand(text).toUtf8());
        // The return value is dropped here, so a stopped run and a completed one look alike to
        // callers; they judge by the log.
        host.run(path("s.qtx"));
        QStringList log;
        for (const QString &entry : host.entries) {
            // The match depends on the exact spacing, with two blanks between the dash and RAW.
            if (withRaw || !entry.contains(QLatin1String("-  RAW: (")))
                log << entry;
        }
        return log;
    }

private slots:
    void lines_data();
    void lines();
    void argumentsAreExpandedOnce();
    void labelIndexFollowsTheRule_data();
    void labelIndexFollowsTheRule();
    void numbersHaveThousandsSeparators();
    void labelsAndJumps();
    void backwardJumpLoopsUntilStopped();
    void dialogs();
    void sleeps();
    void minimumParametersAndShell();
    void nestedScripts();
    void nestingIsBounded();
    void missingScriptRaises();
    void debugSaveAndLoad();
    void errorEndsTheRun();
    void byteOrderMarkAndLineEnds();
};

// Each row pairs a script with its complete log. In the Params part every parameter is followed by
// a carriage return and line feed, so an empty parameter still shows up as a blank line of its
// own.
void TestScriptRun::lines_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("log");

    QTest::newRow("comments, short lines and labels do nothing") << "// note\n   // note\nab\n:Again\n"
                                                                 << QStringList{};
    // Without a blank after the slashes the line is no comment; it is taken as something to open
    // and fails as a missing file.
    QTest::newRow("//note is a plain line")
        << "//note\n"
        << QStringList{"Line: [0] - Shelling (//note)", "Line: [0] File or Directory Does't Exist (//note)"};
    QTest::newRow("command case does not matter")
        << "@debug.writeln(hi)\n"
        << QStringList{"Line: [0] Executing (DEBUG / [WRITELN]) - Params {hi\r\n}", "hi"};
    // Without parentheses neither the group nor the action is recognised, so both appear empty and
    // nothing is copied.
    QTest::newRow("no parentheses: nothing beyond the log line")
        << "@FILE.COPY a.txt\n"
        << QStringList{"Line: [0] Executing ( / []) - Params {}"};
    QTest::newRow("unknown command") << "@FROB.NICATE(x)\n"
                                     << QStringList{"Line: [0] Executing (FROB / [NICATE]) - Params {x\r\n}"};
    // The log lists two parameters, yet the message keeps the comma and the blank: DEBUG prints
    // the whole text and not the first parameter.
    QTest::newRow("whole text keeps its commas")
        << "@DEBUG(Step 1, done)\n"
        << QStringList{"Line: [0] Executing (DEBUG / []) - Params {Step 1\r\ndone\r\n}", "Step 1, done"};
    QTest::newRow("a trailing comma adds no parameter")
        << "@X(a,b,)\n"
        << QStringList{"Line: [0] Executing (X / []) - Params {a\r\nb\r\n}"};
    QTest::newRow("empty middle parameter")
        << "@X(a,,b)\n"
        << QStringList{"Line: [0] Executing (X / []) - Params {a\r\n\r\nb\r\n}"};
    QTest::newRow("#NULL# makes an empty last parameter")
        << "@X(a, #NULL#)\n"
        << QStringList{"Line: [0] Executing (X / []) - Params {a\r\n\r\n}"};
    // #COMMA# turns into a comma only after the split, so x,y remains one parameter. #quote# and
    // #Q# both give a double quote, and the semicolon in a;b disappears.
    QTest::newRow("comma and quote escapes")
        << "@X(x#COMMA#y, #quote#q#Q#, a;b)\n"
        << QStringList{"Line: [0] Executing (X / []) - Params {x,y\r\n\"q\"\r\nab\r\n}"};
    // The exact result is pinned: the closing parenthesis is gone and so are the last two
    // characters of the line, which turns wait into wa.
    QTest::newRow("text after the closing parenthesis is kept")
        << "@DEBUG(500) // wait\n"
        << QStringList{"Line: [0] Executing (DEBUG / []) - Params {500 // wa\r\n}", "500 // wa"};
    // The command still runs, and DEBUG adds an empty entry to the log.
    QTest::newRow("no closing parenthesis: empty parameters")
        << "@DEBUG(Hello\n"
        << QStringList{"Line: [0] Executing (DEBUG / []) - Params {}", ""};
    // The sign sits in the middle of a path here, and the path is not opened.
    QTest::newRow("an @ makes any line a command line")
        << "$T/mail@home.txt\n"
        << QStringList{"Line: [0] Executing ( / []) - Params {}"};
    // #1# is an empty slot and vanishes, leaving x. #List0_1# is the second item of the host's
    // argument list, and #List0_5# lies beyond its end, so it stays as written.
    QTest::newRow("variables in parameters")
        << "@DEBUG(#TIMESTAMP# #1#x #List0_1# #List0_5#)\n"
        << QStringList{"Line: [0] Executing (DEBUG / []) - Params {090503 x first.qtx #List0_5#\r\n}",
                       "090503 x first.qtx #List0_5#"};
}

void TestScriptRun::lines()
{
    QFETCH(QString, script);
    QFETCH(QStringList, log);
    FakePlatform platform;
    TestScriptHost host(platform);
    QCOMPARE(runScript(host, script), log);
}

void TestScriptRun::argumentsAreExpandedOnce()
{
    // Arguments that name variables reach the command and the log as they
    // were given, in a parameter as in a plain line.
    FakePlatform platform;
    TestScriptHost host(platform);
    host.commandLine = QStringList{QStringLiteral("/usr/bin/quilltray"), QStringLiteral("/data/#1#/x#TIME#")};
    // Item i names item i + 1 twice, up to item 23. If values were expanded again, #List0_2# would
    // double 22 times and end as over four million copies of #List0_24#.
    for (int i = 2; i <= 23; ++i)
        host.commandLine << QStringLiteral("#List0_%1##List0_%1#").arg(i + 1);
    QCOMPARE(runScript(host, "@DEBUG(#List0_1#, #List0_2#)\n#List0_2#\n"),
             (QStringList{
                 "Line: [0] Executing (DEBUG / []) - Params {/data/#1#/x#TIME#\r\n#List0_3##List0_3#\r\n}",
                 "/data/#1#/x#TIME#, #List0_3##List0_3#", "Line: [1] - Shelling (#List0_3##List0_3#)",
                 "Line: [1] File or Directory Does't Exist (#List0_3##List0_3#)"}));
}

void TestScriptRun::numbersHaveThousandsSeparators()
{
    FakePlatform platform;
    TestScriptHost host(platform);
    QString script;
    // Zero-based numbering makes 1235 lines end at 1234, the first four-digit range where the
    // separator shows. Comment lines log nothing but their RAW entry, so the RAW lines are
    // requested.
    for (int i = 0; i < 1235; ++i)
        script += QStringLiteral("// line %1\n").arg(i);
    const QStringList log = runScript(host, script, true);
    QCOMPARE(log.first(), QStringLiteral("Line: [0] -  RAW: (// line 0)"));
    QCOMPARE(log.last(), QStringLiteral("Line: [1,234] -  RAW: (// line 1234)"));
}

void TestScriptRun::labelsAndJumps()
{
    // Found by containment (End finds :ENDING), missing, and an empty label,
    // which finds the first line with a colon and so loops: stopped by the host.
    FakePlatform platform;
    TestScriptHost host(platform);
    host.stopAfterLines = 8;
    const QStringList log = runScript(host, "@GOTO(End)\n@DEBUG(skipped)\n:ENDING\n@DEBUG(after)\n"
                                            "@GOTO(Missing)\n@DEBUG(next)\n@GOTO()\n");
    // Only the first twelve entries are compared, because the loop goes on until the host stops
    // it. A missing label is reported and the run continues with the next line.
    QCOMPARE(
        log.mid(0, 12),
        (QStringList{"Line: [0] Executing (GOTO / []) - Params {End\r\n}", "Jumped to Label (End) Line: [2]",
                     "Line: [3] Executing (DEBUG / []) - Params {after\r\n}", "after",
                     "Line: [4] Executing (GOTO / []) - Params {Missing\r\n}",
                     "Line: [4] - Goto Not Found (Missing)",
                     "Line: [5] Executing (DEBUG / []) - Params {next\r\n}", "next",
                     "Line: [6] Executing (GOTO / []) - Params {}", "Jumped to Label () Line: [2]",
                     "Line: [3] Executing (DEBUG / []) - Params {after\r\n}", "after"}));
}

void TestScriptRun::backwardJumpLoopsUntilStopped()
{
    FakePlatform platform;
    TestScriptHost host(platform);
    host.stopAfterLines = 9;
    testfiles::write(path("loop.qtx"), ":Again\n@DEBUG(tick)\n@GOTO(Again)\n");
    // A stopped run returns false, where a missing script would throw.
    QVERIFY(!host.run(path("loop.qtx")));
    QCOMPARE(host.entries.filter(QStringLiteral("Jumped to Label (Again) Line: [0]")).size(), 4);
    QCOMPARE(host.entries.last(), QStringLiteral("Line: [1] - Run Stopped"));
}

void TestScriptRun::dialogs()
{
    FakePlatform platform;
    TestScriptHost host(platform);
    // With two or more parameters the first is the title and the second the text; a third, like
    // world in the first line, is dropped. With only one, the title falls back to the script's
    // name without its suffix, here s. A message has no title and keeps its comma.
    runScript(host, "@DIALOG.WARNING(Title, Hello, world)\n@DIALOG.WARNING(Hello, world)\n"
                    "@DIALOG.WARNING(Hello world)\n@DIALOG.MESSAGE(Hello, world)\n@DIALOG(Hello)\n");
    QCOMPARE(host.recordingDialogs.shown,
             (QStringList{"warning: Title: Hello", "warning: Hello: world", "warning: s: Hello world",
                          "message: Hello, world", "message: Hello"}));
}

void TestScriptRun::sleeps()
{
    FakePlatform platform;
    TestScriptHost host(platform);
    const QStringList log =
        runScript(host, "@SLEEP(20)\n@SLEEP(abc)\n@SYSTEM.SLEEP(abc)\n@SLEEP(-5)\n@SYSTEM.SLEEP($10)\n");
    // A dollar sign marks a hexadecimal number, so $10 sleeps for 16. The negative value is
    // refused with the same message as abc, and no refused value reaches the host.
    QCOMPARE(host.sleeps, (QList<qint64>{20, 16}));
    QCOMPARE(log.filter(QStringLiteral("Error")),
             (QStringList{"Line: [1] - @SLEEP - Error - Not an Integer value",
                          "Line: [2] - @System.Sleep - Error - Not an Integer value",
                          "Line: [3] - @SLEEP - Error - Not an Integer value"}));
}

void TestScriptRun::minimumParametersAndShell()
{
    FakePlatform platform;
    TestScriptHost host(platform);
    // SHELL.RUN with one parameter and SHELL.OPEN with none do nothing. #NULL# satisfies the count
    // without passing an argument. Arguments are split at blanks outside quotes: -a b gives two,
    // while the quoted a b stays one. SHELL without an action opens its target with an empty verb.
    runScript(host,
              "@SHELL.RUN(/opt/tool)\n@SHELL.RUN(/opt/tool, #NULL#)\n@SHELL.RUN(/opt/tool, -a b)\n"
              "@SHELL.OPEN()\n@SHELL($T)\n@SHELL.VERB(print, /x.txt)\n@SHELL.VERBPARAMS(edit, /x.txt, -n)\n"
              "@SHELL.WAIT(/opt/tool, #Q#a b#Q# c)\n@SOUND.PLAY(/missing.wav)\n@DEBUG.SHOW()\n");
    QCOMPARE(platform.calls, (QStringList{"run-program\t/opt/tool", "run-program\t/opt/tool\t-a\tb",
                                          expand("shell\t\t$T\t"), "shell\tprint\t/x.txt\t",
                                          "shell\tedit\t/x.txt\t-n", "run-program-wait\t/opt/tool\ta b\tc"}));
    QVERIFY(host.windowVisible);
    QCOMPARE(host.waits, 1); // SHELL.WAIT breathes through the host while it waits
}

void TestScriptRun::nestedScripts()
{
    FakePlatform platform;
    TestScriptHost host(platform);
    testfiles::write(path("inner.qtx"), "@DEBUG(inner #0#)\n");
    testfiles::write(path("other.pnsc"), "@DEBUG(pnsc)\n");
    // A .qtx line runs as a nested script by itself, whereas other.pnsc goes to the platform's
    // shell unless a bar follows the name. A nested script counts its lines from 0 again and sees
    // its own path in #0#.
    const QStringList log = runScript(host, "$T/inner.qtx\n$T/other.pnsc\n$T/other.pnsc |\n$T/missing.qtx\n");
    QCOMPARE(log,
             (QStringList{expand("Line: [0] - Shelling ($T/inner.qtx)"),
                          "Line: [0] Executing (DEBUG / []) - Params {" + expand("inner $T/inner.qtx\r\n}"),
                          expand("inner $T/inner.qtx"), expand("Line: [1] - Shelling ($T/other.pnsc)"),
                          expand("Line: [2] - Running ($T/other.pnsc) - Params ()"),
                          "Line: [0] Executing (DEBUG / []) - Params {pnsc\r\n}", "pnsc",
                          expand("Line: [3] - Shelling ($T/missing.qtx)"),
                          expand("Line: [3] File or Directory Does't Exist ($T/missing.qtx)")}));
    QCOMPARE(platform.calls.filter(QStringLiteral("shell")), QStringList{expand("shell\t\t$T/other.pnsc\t")});
    // Only inner.qtx and the line with the bar count; the missing script is never started.
    QCOMPARE(host.nestedRuns, 2);
}

void TestScriptRun::nestingIsBounded()
{
    FakePlatform platform;
    TestScriptHost host(platform);
    testfiles::write(path("self.qtx"), expand("$T/self.qtx\n").toUtf8());
    host.run(path("self.qtx"));
    // The outermost run takes up one level, so one nested run fewer than the limit is possible.
    // The refusal is logged once, by the deepest script, and the runs above it end normally.
    QCOMPARE(host.nestedRuns, ScriptRun::kMaxDepth - 1);
    QCOMPARE(host.entries.filter(QStringLiteral("Not Started")),
             QStringList{expand("Line: [0] - Not Started, Scripts Nested Deeper Than 64 ($T/self.qtx)")});
}

void TestScriptRun::missingScriptRaises()
{
    FakePlatform platform;
    TestScriptHost host(platform);
    // A missing script at the top raises an error, unlike a missing nested one, which is only
    // logged.
    QVERIFY_THROWS_EXCEPTION(AppError, host.run(path("nothing.qtx")));
    QVERIFY(host.entries.isEmpty());
}

void TestScriptRun::debugSaveAndLoad()
{
    FakePlatform platform;
    TestScriptHost host(platform);
    testfiles::write(path("load.txt"), "one\r\ntwo\n");
    runScript(host,
              "@DEBUG(a)\n@DEBUG.SAVE($T/saved.log)\n@DEBUG.LOAD($T/load.txt)\n@DEBUG.SAVE($T/loaded.log)\n");
    const QByteArray saved = testfiles::read(path("saved.log"));
    // Saved entries have text in front of the dash that varies with the time, so the test searches
    // for the part after it.
    QVERIFY(saved.contains(" - Line: [0] Executing (DEBUG / []) - Params {a\r\n}\n"));
    QVERIFY(saved.contains(" - a\n"));
    // Loading replaces the entries logged so far, so the file's lines come first, without a time
    // and whatever their line ends. Entries logged after the load follow them, hence the cut at
    // two.
    const QList<QByteArray> loaded = testfiles::read(path("loaded.log")).split('\n');
    QCOMPARE(loaded.mid(0, 2), (QList<QByteArray>{"one", "two"}));
}

void TestScriptRun::errorEndsTheRun()
{
    FakePlatform platform;
    platform.startError = 2;
    TestScriptHost host(platform);
    testfiles::write(path("err.qtx"), "@SHELL.RUN(/nope, x)\n@DEBUG(never)\n");
    // The try block is needed to read the message, since QVERIFY_THROWS_EXCEPTION checks only the
    // type. The 2 at the end of the message is the fake's startError.
    try {
        host.run(path("err.qtx"));
        QFAIL("no error");
    } catch (const AppError &error) {
        QCOMPARE(error.message(), QStringLiteral("Failed to execute /nope x : 2"));
    }
    QVERIFY(host.entries.filter(QStringLiteral("never")).isEmpty());
}

void TestScriptRun::byteOrderMarkAndLineEnds()
{
    FakePlatform platform;
    TestScriptHost host(platform);
    // The text begins with a UTF-8 byte order mark and uses a lone carriage return, a pair and no
    // line end at all. The last hex escape ends at the @ sign; a following hex digit would be read
    // as part of it.
    testfiles::write(path("bom.qtx"), "\xEF\xBB\xBF@DEBUG(one)\r@DEBUG(zwei äö)\r\n@DEBUG(three)");
    host.run(path("bom.qtx"));
    // Messages start with a small letter here and the run's own entries with a capital, so the
    // pattern keeps just the messages.
    QCOMPARE(host.entries.filter(QRegularExpression(QStringLiteral("^[a-z]"))),
             (QStringList{"one", "zwei äö", "three"}));
}

void TestScriptRun::labelIndexFollowsTheRule_data()
{
    QTest::addColumn<QString>("label");
    // The expected number is an index into the list in labelIndexFollowsTheRule(), with -1 for a
    // label that is not there.
    QTest::addColumn<int>("line");
    QTest::newRow("a label line") << "loop" << 1;
    QTest::newRow("any letter case, blanks around") << "  LOOP " << 1;
    QTest::newRow("the first line that holds it, even mid-line") << "end" << 2;
    // Folding must turn ß into two letters for größe to match GRÖSSE, so comparing letter by
    // letter is not enough.
    QTest::newRow("non-ASCII letters fold too") << "größe" << 4;
    QTest::newRow("missing") << "nowhere" << -1;
    QTest::newRow("empty: the first line with a colon") << "" << 1;
}

void TestScriptRun::labelIndexFollowsTheRule()
{
    QFETCH(QString, label);
    QFETCH(int, line);
    const QStringList lines{"@DEBUG(no colon here)", "  :Loop", "@DEBUG(a:END b)", ":end", ":GRÖSSE"};
    // The plain search and the index are held to the same answer for each row, so a change to the
    // rule has to be made in both.
    QCOMPARE(FindLabelLine(label, lines), line);
    LabelIndex index(lines);
    QCOMPARE(index.find(label), line);
    QCOMPARE(index.find(label), line); // asked again, from what was found
}

QTEST_GUILESS_MAIN(TestScriptRun)
#include "tst_scriptrun.moc"
