/*
 * Checks how installed applications and the user's folders become a first menu, and how that menu
 * is offered and saved. Short text specs are turned into application records, grouped into
 * categories and flattened back to text for comparison. Folder discovery reads the locations set
 * on a fake platform against real directories in a temporary folder. The offer runs with a
 * prepared dialog answer, and what it wrote is read back from the configuration file. The tests
 * share that temporary folder, so those that look for a file use a path of their own or delete it
 * first.
 */
#include "core/app/startermenu.h"
#include "core/config/configschema.h"
#include "core/config/inistore.h"
#include "platform/fake/fakeplatform.h"
#include "support/testfiles.h"
#include "support/testscripthost.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// "Name: Categories;…" as an application of the file "/apps/<name>.desktop".
std::vector<InstalledApplication> apps(const QStringList &specs)
{
    std::vector<InstalledApplication> out;
    for (const QString &spec : specs) {
        const QString name = spec.section(u':', 0, 0);
        // "Calc: Utility;Calculator" gives the name "Calc", the file "/apps/Calc.desktop" and the
        // categories "Utility" and "Calculator". Trimming removes the space after the colon, which
        // would otherwise stay in the first category, and "Bare:" ends with an empty list because
        // empty parts are skipped.
        out.push_back({name, "/apps/" + name + ".desktop", QString(),
                       spec.section(u':', 1).trimmed().split(u';', Qt::SkipEmptyParts)});
    }
    return out;
}

} // namespace

class TestStarterMenu : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void grouping_data();
    void grouping();
    void foldersThatExist();
    void questionAnswered_data();
    void questionAnswered();
    void noFoldersAreNotOffered();
};

// The menu as "Category: caption, caption".
void TestStarterMenu::grouping_data()
{
    QTest::addColumn<QStringList>("applications");
    QTest::addColumn<QStringList>("menu");

    // The applications come in the exact reverse of the expected menu, so the order can only come
    // from the groups.
    QTest::newRow("one of each group, in the groups' order")
        << QStringList{"Calc: Utility;Calculator",       "Term: System;TerminalEmulator",
                       "IDE: Development;IDE",           "Player: AudioVideo;Audio;Player",
                       "Paint: Graphics;RasterGraphics", "Writer: Office;WordProcessor",
                       "Browser: Network;WebBrowser"}
        << QStringList{"Internet: Browser", "Office: Writer", "Graphics: Paint", "Multimedia: Player",
                       "Development: IDE",  "System: Term",   "Utilities: Calc", "Folders: Documents"};
    // Stream lists AudioVideo before Network and so goes to Multimedia, not Internet. Tweak's GTK
    // names no group and is passed over until Settings puts it in System.
    QTest::newRow("the first category naming a group wins")
        << QStringList{"Stream: AudioVideo;Network", "Mail: Network;Office", "Tweak: GTK;Settings;System"}
        << QStringList{"Internet: Mail", "Multimedia: Stream", "System: Tweak", "Folders: Documents"};
    QTest::newRow("close relatives join a group")
        << QStringList{"Atlas: Education;Geography", "Lab: Science;Chemistry", "Chess: Game;BoardGame",
                       "Movie: Video;Player"}
        << QStringList{"Office: Atlas, Lab", "Multimedia: Chess, Movie", "Folders: Documents"};
    // Odd stays before Bare, so applications within a group are not sorted by name.
    QTest::newRow("no known category, or none: Utilities")
        << QStringList{"Odd: X-Vendor;Qt", "Bare:"}
        << QStringList{"Utilities: Odd, Bare", "Folders: Documents"};
    QTest::newRow("no applications: the folders only") << QStringList{} << QStringList{"Folders: Documents"};
}

void TestStarterMenu::grouping()
{
    QFETCH(QStringList, applications);
    QFETCH(QStringList, menu);
    // One folder is passed for each row, so the result has at least the Folders category and
    // back() below has something to return.
    const auto built = buildStarterMenu(apps(applications), {{"Documents", "/home/u/Documents"}});
    QStringList shown;
    for (const StarterCategory &category : built) {
        QStringList captions;
        // The third field of a launch line is its caption: "/home/u/Documents||Documents|||||||"
        // gives "Documents".
        for (const QString &line : category.lines)
            captions << line.section(u'|', 2, 2);
        shown << category.name + ": " + captions.join(", ");
    }
    QCOMPARE(shown, menu);
    // Each item is a whole launch item line: the file is the command.
    QCOMPARE(built.back().lines, QStringList{"/home/u/Documents||Documents|||||||"});
    // With no applications the front category is Folders itself, whose line starts with
    // "/home/u/".
    if (built.size() > 1)
        QVERIFY(built.front().lines.first().startsWith("/apps/"));
}

// Covers which of the platform's folder locations are offered: a missing directory, the home
// folder and a second name for the same place are all left out.
void TestStarterMenu::foldersThatExist()
{
    FakePlatform platform;
    QDir(m_dir.path()).mkpath("Docs");
    QDir(m_dir.path()).mkpath("Pics");
    platform.userFolders.insert("personal", m_dir.filePath("Docs"));
    platform.userFolders.insert("my pictures", m_dir.filePath("Pics"));
    platform.userFolders.insert("my music", m_dir.filePath("NoMusic")); // not there
    // A desktop without user folders names the home folder for them; one
    // place named twice is offered once.
    platform.userFolders.insert("my video", QDir::homePath());
    // The trailing slash makes this differ as text from the home path above, yet it must still be
    // recognised as the home folder.
    platform.userFolders.insert("desktop", QDir::homePath() + "/");
    // The subfolder has to exist for "Docs/sub/.." to lead back to Docs.
    QDir(m_dir.path()).mkpath("Docs/sub");
    // Replaces the earlier location, so pictures and documents now name one directory with two
    // spellings. Comparing the texts alone would offer it twice.
    platform.userFolders.insert("my pictures", m_dir.filePath("Docs/sub/.."));
    QStringList found;
    for (const StarterFolder &folder : starterFolders(platform))
        found << folder.caption + "=" + folder.path;
    QCOMPARE(found, QStringList{"Documents=" + m_dir.filePath("Docs")});
    // With a directory of its own the pictures entry returns, which shows that the duplicate was
    // what kept it out before.
    platform.userFolders.insert("my pictures", m_dir.filePath("Pics"));
    found.clear();
    for (const StarterFolder &folder : starterFolders(platform))
        found << folder.caption + "=" + folder.path;
    QCOMPARE(found,
             (QStringList{"Documents=" + m_dir.filePath("Docs"), "Pictures=" + m_dir.filePath("Pics")}));
}

void TestStarterMenu::questionAnswered_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("written");
    QTest::newRow("yes: the menu is written") << int(DialogService::Yes) << true;
    QTest::newRow("no: nothing is written") << int(DialogService::No) << false;
    QTest::newRow("closed: nothing is written") << int(DialogService::Cancel) << false;
}

void TestStarterMenu::questionAnswered()
{
    QFETCH(int, answer);
    QFETCH(bool, written);
    // The folder "new" is not made here, so writing the file on Yes includes making its folder.
    const QString cfg = m_dir.filePath("new/QuillTray.cfg");
    // The rows share one temporary folder. Without this, the file written for Yes would still be
    // there for No and fail the existence check.
    QFile::remove(cfg);
    RecordingDialogs dialogs;
    dialogs.answers << answer;
    const QString made = offerStarterMenu(dialogs, cfg, apps({"Browser: Network", "Calc: Utility"}),
                                          {{"Documents", "/home/u/Documents"}});
    // Browser falls into Internet and Calc into Utilities, hence 2 applications in 2 categories.
    // The Folders category is not counted there; its single entry is the 1 after "your folders".
    QCOMPARE(dialogs.shown,
             QStringList{"question: quillTray has no configuration yet. Start with a menu of the "
                         "installed applications (2, in 2 categories) and your folders (1)?\n\n"
                         "Everything in it can be changed in the configuration later. Without it the "
                         "menu starts empty."});
    // Yes says what it made and where; No and the close box make nothing.
    QCOMPARE(made, written ? "Made a menu of the installed applications (2, in 2 categories) and your "
                             "folders (1) in " +
                                 cfg + ". Right-click the tray icon to see it."
                           : QString());
    QCOMPARE(QFileInfo::exists(cfg), written);
    if (!written)
        return;
    // A store opened on the path reads what reached the disk, not what the offer held in memory.
    TIniStore store(cfg);
    QStringList cats, internet;
    ReadNumberedList(store, schema::CategoryList, cats);
    ReadNumberedList(store, schema::categorySection(u"Internet"), internet);
    // Three categories are saved although the question spoke of two, since Folders is stored as a
    // category like the others.
    QCOMPARE(cats, (QStringList{"Internet", "Utilities", "Folders"}));
    QCOMPARE(internet, QStringList{"/apps/Browser.desktop||Browser|||||||"});
}

// An empty folder list must drop the folders from both the question and the closing message, and
// one category takes the singular.
void TestStarterMenu::noFoldersAreNotOffered()
{
    const QString cfg = m_dir.filePath("bare/QuillTray.cfg");
    RecordingDialogs dialogs;
    dialogs.answers << DialogService::Yes;
    const QString made = offerStarterMenu(dialogs, cfg, apps({"Calc: Utility"}), {});
    // Only the first line of the question is compared. value(0) gives an empty string when nothing
    // was asked, so the comparison fails instead of the list access.
    QCOMPARE(
        dialogs.shown.value(0).section(u'\n', 0, 0),
        QStringLiteral("question: quillTray has no configuration yet. Start with a menu of the installed "
                       "applications (1, in 1 category)?"));
    QVERIFY2(!made.contains(u"folders"), qPrintable(made));
}

QTEST_GUILESS_MAIN(TestStarterMenu)
#include "tst_startermenu.moc"
