/*
 * Checks the content delivered with the program against the code that uses it. The command
 * description must have a section for every entry of the command table, with one example that the
 * script parser resolves to that same entry. The help pages are walked from their index by
 * following links, which shows both that the links lead to files and that no page is left out. The
 * last test builds small folder trees to check where the program looks for this data.
 */
#include "core/common/datafolder.h"
#include "core/editor/ctddocument.h"
#include "core/editor/helplinks.h"
#include "core/script/commandtable.h"
#include "support/testfiles.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The macro has to be a string literal, as it is joined with the slash at compile time. File names
// can be appended directly.
const QString kDataFolder = QStringLiteral(QUILLTRAY_BUILD_DATA_DIR "/");

// How the description names a command: "FILE.COPY", or the bare word for
// the form without a sub-command and for a word taking any sub-command.
QString commandName(const CommandEntry &entry)
{
    const QString word = QString::fromUtf16(entry.word);
    const QStringView sub(entry.sub);
    return sub.isEmpty() || sub == u"*" ? word : word + u'.' + sub.toString();
}

// The pages and files a help page points to, as written.
QStringList addressesOn(const QString &page)
{
    // Only addresses in double quotes are found, so the pages have to write their links that way.
    static const QRegularExpression address(QStringLiteral("(?:href|src)=\"([^\"]*)\""));
    QStringList found;
    const QString html = QString::fromUtf8(testfiles::read(page));
    for (const QRegularExpressionMatch &m : address.globalMatch(html))
        found << m.captured(1);
    return found;
}

} // namespace

class TestShippedContent : public QObject {
    Q_OBJECT

private slots:
    void descriptionHasARunnableExampleForEveryCommand();
    void everyHelpPageIsReachableAndEveryLinkLeadsToAFile();
    void dataFolder_data();
    void dataFolder();
};

void TestShippedContent::descriptionHasARunnableExampleForEveryCommand()
{
    CTDDocument description(kDataFolder + "QTX Files.ctd");
    // This comes first because a description read only in part would otherwise show up as a
    // puzzling missing section.
    QCOMPARE(description.problem(), QString());
    const QStringList sections = description.sectionNames();
    QVERIFY(sections.contains("Variables"));
    for (const CommandEntry &entry : commandTable()) {
        const QString name = commandName(entry);
        QVERIFY2(sections.contains(name), qPrintable(name));
        QStringList examples;
        for (const QString &line : description.section(name)) {
            // "Example: " has nine characters, so mid(9) leaves just the command.
            if (line.startsWith("Example: "))
                examples << line.mid(9);
        }
        // This also guards examples[0] below, since a failed check leaves the function.
        QVERIFY2(examples.size() == 1, qPrintable(name + ": one \"Example: \" line"));
        // The function passed in returns its text unchanged, so variables in the example stay as
        // written and the result does not depend on the machine.
        const ScriptCommand command = parseScriptCommand(examples[0], [](const QString &t) { return t; });
        // Comparing addresses demands this very table entry, so an example that resolves to
        // another form of the same word does not pass.
        QVERIFY2(findCommand(command.word, command.sub) == &entry, qPrintable(name + ": " + examples[0]));
        QVERIFY2(command.params.size() >= entry.minParams, qPrintable(name + ": " + examples[0]));
    }
}

void TestShippedContent::everyHelpPageIsReachableAndEveryLinkLeadsToAFile()
{
    const QString index = kDataFolder + "help/index.html";
    QVERIFY(QFileInfo::exists(index));
    // A page enters the set at the moment it is queued. Pages that link to each other are thus
    // visited once, and the loop ends.
    QSet<QString> reached{index};
    QStringList toVisit{index};
    while (!toVisit.isEmpty()) {
        const QString page = toVisit.takeFirst();
        for (const QString &address : addressesOn(page)) {
            // The address is resolved against the page it stands on, since pages in subfolders
            // write their links relative to themselves.
            const HelpTarget target = resolveHelpAddress(page, address);
            if (target.kind != HelpTarget::Kind::File)
                continue;
            QVERIFY2(QFileInfo(target.path).isFile(), qPrintable(page + ": " + address));
            // A link into a page leads to a place the page has.
            if (!target.fragment.isEmpty())
                QVERIFY2(testfiles::read(target.path).contains("id=\"" + target.fragment.toUtf8() + '"'),
                         qPrintable(page + ": " + address));
            // Pictures and other files only have to exist; only pages are searched for further
            // links.
            if (target.path.endsWith(".html") && !reached.contains(target.path)) {
                reached.insert(target.path);
                toVisit << target.path;
            }
        }
    }
    // The opposite direction: starting from the files on disk finds pages that the walk never came
    // to.
    QDirIterator pages(kDataFolder + "help", {"*.html"}, QDir::Files, QDirIterator::Subdirectories);
    while (pages.hasNext()) {
        // The set is searched by plain text, so both sides need the same spelling of a path,
        // without doubled slashes or "..".
        const QString page = QDir::cleanPath(pages.next());
        QVERIFY2(reached.contains(page), qPrintable(page + " is linked from no page"));
    }
}

void TestShippedContent::dataFolder_data()
{
    QTest::addColumn<QString>("dataAt");     // where the data lies, below the root
    QTest::addColumn<QString>("executable"); // the executable's folder, below the root
    QTest::addColumn<QString>("expected");
    QTest::newRow("build tree") << "build/src"
                                << "build/src"
                                << "build/src/";
    QTest::newRow("installed, console program") << "usr/share/quilltray"
                                                << "usr/bin"
                                                << "usr/share/quilltray/";
    QTest::newRow("installed, tray program") << "usr/share/quilltray"
                                             << "usr/lib/quilltray"
                                             << "usr/share/quilltray/";
    // With no data anywhere, the answer falls back to the executable's own folder.
    QTest::newRow("nowhere") << ""
                             << "usr/bin"
                             << "usr/bin/";
}

void TestShippedContent::dataFolder()
{
    QFETCH(QString, dataAt);
    QFETCH(QString, executable);
    QFETCH(QString, expected);
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkpath(executable));
    if (!dataAt.isEmpty()) {
        // In the build tree row this folder's parent exists already, which mkpath() accepts.
        QVERIFY(QDir(root.path()).mkpath(dataAt + "/help"));
        // The page's content does not matter; help/index.html is the only file in the tree by
        // which the data folder can be recognised.
        testfiles::write(root.filePath(dataAt + "/help/index.html"), "<p>x</p>");
    }
    // The expected value ends in a slash, which is part of the result, so callers can append a
    // file name to it.
    QCOMPARE(programDataFolder(root.filePath(executable)), root.filePath(expected));
}

QTEST_GUILESS_MAIN(TestShippedContent)
#include "tst_shippedcontent.moc"
