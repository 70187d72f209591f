/*
 * Tests the highlighting of script lines. The spans that QTXLineStyles() returns are painted into
 * a string with one letter per character, so an expected result can be written right below its
 * line and compared by eye. A table of sample lines covers the rules, and a second test builds a
 * line from each entry of the interpreter's command table, so that a command the interpreter has
 * but the highlighter does not know makes it fail.
 */
#include "core/editor/qtxsyntax.h"
#include "core/script/commandtable.h"

#include <QTest>

namespace {

// A line's styles as one character per character of the line.
QString mask(QStringView line)
{
    // The style's numeric value is the index, so the letters must stay in the order of the enum,
    // and a style added there needs its letter here.
    static const char kLetters[] = ".clKSUv^";
    // Characters that no span covers keep the dot and so count as default text.
    QString text(line.size(), u'.');
    for (const QTXSpan &span : QTXLineStyles(line)) {
        for (qsizetype i = span.start; i < span.start + span.length; ++i)
            text[i] = QLatin1Char(kLetters[int(span.style)]);
    }
    return text;
}

} // namespace

class TestQTXSyntax : public QObject {
    Q_OBJECT

private slots:
    void lineStyles_data();
    void lineStyles();
    void everyCommandOfTheInterpreterIsKnown();
};

void TestQTXSyntax::lineStyles_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");
    // . default, c comment, l label, K command, S sub-command, U unknown, v variable, ^ symbol
    QTest::newRow("command with variable") << "@FILE.COPY(#TEMP#a.txt, b)"
                                           << "^KKKK.SSSS^vvvvvv.....^..^";
    QTest::newRow("lower case, blanks") << "@ debug . writeln ( x )"
                                        << "^.KKKKK...SSSSSSS.^...^";
    QTest::newRow("unknown sub-command") << "@file.copie(x)"
                                         << "^KKKK.UUUUU^.^";
    QTest::newRow("unknown command") << "@NOPE(x)"
                                     << "^UUUU^.^";
    // Without the "(" even a known command with a known sub-command is marked unknown.
    QTest::newRow("no parenthesis: no command") << "@FILE.COPY a"
                                                << "^UUUU.UUUUUU";
    QTest::newRow("command taking any sub-command") << "@SLEEP.X(5)"
                                                    << "^KKKKK.S^.^";
    QTest::newRow("command without sub-command") << "@DIALOG(Hi, you)"
                                                 << "^KKKKKK^..^....^";
    // The word alone is known and keeps its command style, although this form lacks the
    // sub-command it needs.
    QTest::newRow("sub-command needed") << "@FILE(x)"
                                        << "^KKKK^.^";
    QTest::newRow("escapes") << "@SHELL.RUN(a,#Q#b#NULL#)"
                             << "^KKKKK.SSS^.^vvv.vvvvvv^";
    QTest::newRow("comment") << "  // note #x#"
                             << "..ccccccccccc";
    QTest::newRow("no blank after //: a plain line") << "//note"
                                                     << "......";
    QTest::newRow("label") << ":Again"
                           << "llllll";
    QTest::newRow("two characters") << "ab"
                                    << "..";
    // Outside a command "|" is still a symbol, but the parenthesis is ordinary text.
    QTest::newRow("plain line with parameters") << "/bin/app | -x #PIPE# y("
                                                << ".........^....vvvvvv...";
    // "##" encloses nothing and "#b c#" has a blank inside, so neither becomes a variable.
    QTest::newRow("no variable without a name") << "a ## #b c# d"
                                                << "............";
}

void TestQTXSyntax::lineStyles()
{
    QFETCH(QString, line);
    QFETCH(QString, expected);
    QCOMPARE(mask(line), expected);
}

void TestQTXSyntax::everyCommandOfTheInterpreterIsKnown()
{
    for (const CommandEntry &entry : commandTable()) {
        const QString word = QString::fromUtf16(entry.word);
        QString sub = QString::fromUtf16(entry.sub);
        // The table's "*" stands for any sub-command, so a made-up word must be accepted in its
        // place.
        if (sub == u"*")
            sub = QStringLiteral("ANYTHING");
        // A word FILE with the sub-command COPY gives "@file.COPY(p)" and expects "^KKKK.SSSS^.^".
        // Lower-casing the word also checks that letter case does not matter.
        const QString line =
            u'@' + word.toLower() + (sub.isEmpty() ? QString() : u'.' + sub) + QStringLiteral("(p)");
        const QString expected = u'^' + QString(word.size(), u'K') +
                                 (sub.isEmpty() ? QString() : u'.' + QString(sub.size(), u'S')) +
                                 QStringLiteral("^.^");
        QCOMPARE(mask(line), expected);
    }
}

QTEST_GUILESS_MAIN(TestQTXSyntax)
#include "tst_qtxsyntax.moc"
