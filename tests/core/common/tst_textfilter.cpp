/*
 * Checks which menu captions a typed text finds and in what order the filter ranks them. Each row
 * carries the typed text, a list of entries and the captions expected; matching() splits the
 * entries, hands them to the filter in list order and turns the indices it returns back into
 * captions. Because whole lists are compared, a row fails on a wrong rank as well as on a missing
 * or extra match.
 */
#include "core/common/textfilter.h"

#include <QTest>

class TestTextFilter : public QObject {
    Q_OBJECT

private slots:
    void matching_data();
    void matching();
};

// Entries are "caption|command"; the result is the matching captions in the
// order the filter ranks them.
void TestTextFilter::matching_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("expected");

    const QStringList apps{"Text Editor|/usr/bin/gedit", "Firefox|/usr/bin/firefox",
                           "Web Browser|/usr/share/applications/firefox.desktop", "Terminal|/usr/bin/xterm"};
    QTest::newRow("empty filter: all, in order")
        << "" << apps << QStringList{"Text Editor", "Firefox", "Web Browser", "Terminal"};
    QTest::newRow("only spaces is empty")
        << "   " << apps << QStringList{"Text Editor", "Firefox", "Web Browser", "Terminal"};
    // Web Browser holds "fire" only in its command, firefox.desktop, so it comes after Firefox
    // although both match.
    QTest::newRow("caption starts with it ranks first")
        << "fire" << apps << QStringList{"Firefox", "Web Browser"};
    QTest::newRow("inside a word still matches") << "edit" << apps << QStringList{"Text Editor"};
    QTest::newRow("case ignored") << "TERM" << apps << QStringList{"Terminal"};
    // Firefox has "fire" but no "web"; Web Browser takes one word from its caption and the other
    // from its command.
    QTest::newRow("every word must occur") << "web fire" << apps << QStringList{"Web Browser"};
    QTest::newRow("words in any order, caption or command")
        << "xterm term" << apps << QStringList{"Terminal"};
    QTest::newRow("a word found nowhere") << "text zzz" << apps << QStringList{};
    // All four commands contain "usr", so "t" decides: Text Editor and Terminal start with it, Web
    // Browser has it only in its command, and Firefox has none.
    QTest::newRow("starting with any typed word ranks first")
        << "usr t" << apps << QStringList{"Text Editor", "Terminal", "Web Browser"};
    QTest::newRow("a word start inside the caption ranks with the first")
        << "bro" << apps << QStringList{"Web Browser"};
    QTest::newRow("word starts, then inside the caption, then the command alone")
        << "ter" << QStringList{"Printer|/usr/bin/lp", "Archiver|/usr/bin/terse", "Terminal|/usr/bin/xterm"}
        << QStringList{"Terminal", "Printer", "Archiver"};
    // Eel and Emu start with the letter, Bee and Cue hold it further in; each pair stays in the
    // order of the list.
    QTest::newRow("menu order kept inside each rank")
        << "e" << QStringList{"Bee|b", "Eel|e", "Cue|c", "Emu|m"} << QStringList{"Eel", "Emu", "Bee", "Cue"};

    const QStringList accented{"Écran de veille|/usr/bin/screensaver", "Ærø Kort|/opt/map",
                               "Muß|/usr/bin/muss", "Déjà vu|/home/zoë/notes.txt"};
    QTest::newRow("accents in the caption ignored") << "ecran" << accented << QStringList{"Écran de veille"};
    QTest::newRow("accents typed are ignored too") << "écrän" << accented << QStringList{"Écran de veille"};
    QTest::newRow("upper-case accented letters") << "ÉCRAN" << accented << QStringList{"Écran de veille"};
    QTest::newRow("accents in the command") << "zoe" << accented << QStringList{"Déjà vu"};
    QTest::newRow("letters that are no accented letter stay") << "ær" << accented << QStringList{"Ærø Kort"};
    QTest::newRow("sharp s is its own letter") << "muß" << accented << QStringList{"Muß"};

    const QStringList accelerators{"&Rebuild Menu|r", "Save && Quit|q", "Plain|p"};
    // The result shows the captions as stored, marks included; only the comparison with the typed
    // text leaves the marks out.
    QTest::newRow("accelerator marks are not typed")
        << "rebuild" << accelerators << QStringList{"&Rebuild Menu"};
    QTest::newRow("a doubled mark is one ampersand")
        << "save & quit" << accelerators << QStringList{"Save && Quit"};
}

void TestTextFilter::matching()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, expected);

    std::vector<FilterText> texts;
    QStringList captions;
    // Captions and texts grow together, so an index from the filter names the same entry in both.
    // Everything after the first bar is the command.
    for (const QString &entry : entries) {
        captions << entry.section(u'|', 0, 0);
        texts.push_back(makeFilterText(captions.last(), entry.section(u'|', 1)));
    }
    const TextFilter filter(typed);
    QCOMPARE(filter.isEmpty(), typed.trimmed().isEmpty());
    QStringList found;
    for (int i : filter.matches(texts))
        found << captions[i];
    QCOMPARE(found, expected);
}

QTEST_GUILESS_MAIN(TestTextFilter)
#include "tst_textfilter.moc"
