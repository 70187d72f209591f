/*
 * Checks the text helpers with small fixed inputs: splitting at bars, schemes, replacing,
 * filtering and encoding characters, number grouping, path parts and command lines. Most helpers
 * get a table of rows and a short body that makes one comparison per row. The rows matter most at
 * the edges, where empty input, final separators and backslashes have rules of their own.
 */
#include "core/common/shellqueries.h"
#include "core/common/texthelpers.h"
#include "core/launch/shellactions.h"

#include <QTest>

class TestTextHelpers : public QObject {
    Q_OBJECT
private slots:
    void splitToList_data();
    void splitToList();
    void splitToListLeavesListForEmptyText();
    void schemeOf_data();
    void schemeOf();
    void trimmedCopy();
    void replaceAllNoCase_data();
    void replaceAllNoCase();
    void removeUnsafeChars_data();
    void removeUnsafeChars();
    void formatThousands_data();
    void formatThousands();
    void urlEncode_data();
    void urlEncode();
    void paths();
    void programArguments_data();
    void programArguments();
};

void TestTextHelpers::splitToList_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("fields");
    // A bar ends a field instead of standing between two, so a lone bar gives one empty field.
    QTest::newRow("single bar") << "|" << QStringList{""};
    QTest::newRow("single letter") << "a" << QStringList{"a"};
    QTest::newRow("letters each with a bar") << "a|b|" << QStringList{"a", "b"};
    QTest::newRow("two bars between") << "a||b" << QStringList{"a", "", "b"};
    QTest::newRow("bar then letter") << "|a" << QStringList{"", "a"};
    // The first of the six bars ends f and the other five each end an empty field: nine fields in
    // all.
    QTest::newRow("six trailing bars keep four fields")
        << "c|p|t|f||||||" << QStringList{"c", "p", "t", "f", "", "", "", "", ""};
    QTest::newRow("fields are not trimmed") << " a | b " << QStringList{" a ", " b "};
}

void TestTextHelpers::splitToList()
{
    QFETCH(QString, text);
    QFETCH(QStringList, fields);
    // The old entry has to vanish, which shows that splitting replaces the list's contents.
    QStringList list{QStringLiteral("old")};
    SplitToList(list, text, u'|');
    QCOMPARE(list, fields);
}

// Empty text is the exception: the list is left untouched, so a caller that reuses a list still
// sees the earlier fields.
void TestTextHelpers::splitToListLeavesListForEmptyText()
{
    QStringList list{QStringLiteral("old")};
    SplitToList(list, QString(), u'|');
    QCOMPARE(list, QStringList{"old"});
}

void TestTextHelpers::schemeOf_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("scheme");
    QTest::newRow("upper case kept") << "HTTPS://example.org"
                                     << "HTTPS:";
    QTest::newRow("no colon") << "/usr/bin/x"
                              << "";
    QTest::newRow("leading blanks") << "  \tmailto:a@b"
                                    << "mailto:";
    // Any text before a colon counts, even a drive letter. Callers must compare the result with
    // the schemes they know.
    QTest::newRow("drive letter") << "Q:\\nothing"
                                  << "Q:";
}

void TestTextHelpers::schemeOf()
{
    QFETCH(QString, text);
    QFETCH(QString, scheme);
    QCOMPARE(SchemeOf(text), scheme);
}

void TestTextHelpers::trimmedCopy()
{
    // Positions count from 1. Five characters from position 3 are two blanks, "cd" and a blank,
    // which trim to "cd".
    QCOMPARE(TrimmedCopy(QStringLiteral("ab  cd  ef"), 3, 5), QStringLiteral("cd"));
    // A length beyond the end is cut short, and a start beyond the end, as in the next check,
    // gives an empty string.
    QCOMPARE(TrimmedCopy(QStringLiteral("abc"), 2, 100), QStringLiteral("bc"));
    QCOMPARE(TrimmedCopy(QStringLiteral("abc"), 5, 2), QString());
}

void TestTextHelpers::replaceAllNoCase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("result");
    QTest::newRow("every occurrence, any case") << "#DATE# and #date#"
                                                << "#Date#"
                                                << "X"
                                                << "X and X";
    // The search goes on after the inserted text. Each of the two letters becomes "aa" once;
    // searching the result again would never finish.
    QTest::newRow("replacement not searched again") << "aa"
                                                    << "a"
                                                    << "aa"
                                                    << "aaaa";
    QTest::newRow("empty text") << ""
                                << "a"
                                << "b"
                                << "";
    // An empty pattern would match at every position, so the text must come back unchanged.
    QTest::newRow("empty pattern") << "abc"
                                   << ""
                                   << "x"
                                   << "abc";
    // Case folding has to cover Ä and ä, which a comparison limited to ASCII would miss.
    QTest::newRow("non-ASCII letters") << "Ärger ärger"
                                       << "ÄRGER"
                                       << "ok"
                                       << "ok ok";
}

void TestTextHelpers::replaceAllNoCase()
{
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(QString, replacement);
    QFETCH(QString, result);
    QCOMPARE(ReplaceAllNoCase(text, pattern, replacement), result);
}

void TestTextHelpers::removeUnsafeChars_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    // Unsafe characters are dropped with nothing put in their place, so different names can end up
    // the same.
    QTest::newRow("dash and plus go, blanks and dots stay") << "my-file+v2 .txt"
                                                            << "myfilev2 .txt";
    QTest::newRow("punctuation") << "a!\"#$%&'()*,/:<>?{|}~b"
                                 << "ab";
    QTest::newRow("letters, digits, backslash, brackets stay") << "Az09\\[]_="
                                                               << "Az09\\[]_=";
    QTest::newRow("non-ASCII letters go") << "Grüße"
                                          << "Gre";
}

void TestTextHelpers::removeUnsafeChars()
{
    QFETCH(QString, text);
    QFETCH(QString, result);
    QCOMPARE(RemoveUnsafeChars(text), result);
}

void TestTextHelpers::formatThousands_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << qint64(0) << "0";
    QTest::newRow("999") << qint64(999) << "999";
    QTest::newRow("1000") << qint64(1000) << "1,000";
    QTest::newRow("1234567") << qint64(1234567) << "1,234,567";
    // Six digits make two full groups, and no comma may appear in front of the first.
    QTest::newRow("100000") << qint64(100000) << "100,000";
}

void TestTextHelpers::formatThousands()
{
    QFETCH(qint64, value);
    QFETCH(QString, text);
    QCOMPARE(FormatThousands(value), text);
}

void TestTextHelpers::urlEncode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("plus");
    QTest::addColumn<QString>("encoded");
    QTest::newRow("blank as plus") << "a b" << true << "a+b";
    QTest::newRow("blank as %20") << "a b" << false << "a%20b";
    // Encoding works on UTF-8 bytes: é is C3 A9 and so gives two escapes.
    QTest::newRow("two-byte character") << "é" << true << "%C3%A9";
    // Stricter than RFC 3986, which leaves these four marks unescaped.
    QTest::newRow("punctuation") << "a-b.c_d~" << true << "a%2Db%2Ec%5Fd%7E";
}

void TestTextHelpers::urlEncode()
{
    QFETCH(QString, text);
    QFETCH(bool, plus);
    QFETCH(QString, encoded);
    QCOMPARE(UrlEncode(text, plus), encoded);
}

void TestTextHelpers::paths()
{
    // An empty path stays empty; adding a slash would turn it into the root folder.
    QCOMPARE(AddTrailingBackslash(QString()), QString());
    QCOMPARE(AddTrailingBackslash(QStringLiteral("/a")), QStringLiteral("/a/"));
    QCOMPARE(AddTrailingBackslash(QStringLiteral("/a/")), QStringLiteral("/a/"));
    QCOMPARE(extractFilePath(QStringLiteral("/a/b.txt")), QStringLiteral("/a/"));
    QCOMPARE(extractFilePath(QStringLiteral("b.txt")), QString());
    QCOMPARE(extractFileExt(QStringLiteral("/a.d/b.tar.GZ")), QStringLiteral(".GZ"));
    // The dot belongs to the folder a.d, so it must not be taken for the file's extension.
    QCOMPARE(extractFileExt(QStringLiteral("/a.d/b")), QString());
    QCOMPARE(lastComponentExtension(QStringLiteral("/a.d/b.tar.GZ")), QStringLiteral(".GZ"));
    // Backslashes separate components too, even when the tests run on a system that uses slashes.
    QCOMPARE(lastComponentExtension(QStringLiteral("C:\\a.d\\b")), QString());
    // A dot that starts the name marks a hidden file, not an extension. In .b.c, checked next,
    // only the second dot counts.
    QCOMPARE(lastComponentExtension(QStringLiteral("/a/.bashrc")), QString());
    QCOMPARE(lastComponentExtension(QStringLiteral("/a/.b.c")), QStringLiteral(".c"));
    QCOMPARE(lastComponentExtension(QStringLiteral("x.")), QStringLiteral("."));
    QCOMPARE(lastComponentExtension(QString()), QString());
}

void TestTextHelpers::programArguments_data()
{
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("parameters");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("commandLine");
    // The command line quotes an executable that contains a blank, while the parameters follow
    // exactly as given.
    QTest::newRow("blanks separate") << "/opt/my app/run"
                                     << "-center Hello" << QStringList{"-center", "Hello"}
                                     << "\"/opt/my app/run\" -center Hello";
    // Quotes may open in the middle of an argument: --name="x y" becomes the single argument
    // --name=x y.
    QTest::newRow("quotes group and are removed")
        << "/bin/x"
        << "-f \"a b\" c --name=\"x y\"" << QStringList{"-f", "a b", "c", "--name=x y"}
        << "/bin/x -f \"a b\" c --name=\"x y\"";
    // Escaped quotes become part of the argument and do not start a group.
    QTest::newRow("a backslash escapes a quote")
        << "/bin/x"
        << "say \\\"hi\\\"" << QStringList{"say", "\"hi\""} << "/bin/x say \\\"hi\\\"";
    // A backslash is special only in front of a quote, so Windows paths and doubled backslashes
    // pass through unchanged.
    QTest::newRow("backslashes elsewhere are plain")
        << "/bin/x"
        << "C:\\dir\\file a\\\\b" << QStringList{"C:\\dir\\file", "a\\\\b"} << "/bin/x C:\\dir\\file a\\\\b";
    // The pair before the quote shrinks to one backslash and the quote then closes the group,
    // leaving b as a separate argument.
    QTest::newRow("two backslashes before a quote: one, and the quote groups")
        << "/bin/x"
        << "\"a\\\\\" b" << QStringList{"a\\", "b"} << "/bin/x \"a\\\\\" b";
    QTest::newRow("single quotes are plain") << "/bin/x"
                                             << "'c d'" << QStringList{"'c", "d'"} << "/bin/x 'c d'";
    QTest::newRow("an empty quoted argument is kept") << "/bin/x"
                                                      << "\"\" x" << QStringList{"", "x"} << "/bin/x \"\" x";
    // Blanks collapse only in the argument list; the command line keeps every one of them.
    QTest::newRow("runs of blanks, tabs") << "/bin/x"
                                          << "  a \t  b  " << QStringList{"a", "b"} << "/bin/x   a \t  b  ";
    // The arguments go to the program without a shell, so variables, wildcards, backquotes and
    // semicolons arrive as plain text.
    QTest::newRow("no shell, no expansion")
        << "/bin/x"
        << "$HOME *.txt `id` a;b" << QStringList{"$HOME", "*.txt", "`id`", "a;b"}
        << "/bin/x $HOME *.txt `id` a;b";
    // No parameters means no blank after the executable either.
    QTest::newRow("no parameters") << "/bin/x"
                                   << "" << QStringList{} << "/bin/x";
}

void TestTextHelpers::programArguments()
{
    QFETCH(QString, executable);
    QFETCH(QString, parameters);
    QFETCH(QStringList, arguments);
    QFETCH(QString, commandLine);
    // The leading :: is needed because the test slot of the same name hides the free function
    // inside this class.
    QCOMPARE(::programArguments(parameters), arguments);
    QCOMPARE(programCommandLine(executable, parameters), commandLine);
}

QTEST_GUILESS_MAIN(TestTextHelpers)
#include "tst_texthelpers.moc"
