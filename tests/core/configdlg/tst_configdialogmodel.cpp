/*
 * Drives ConfigDialogModel without any widgets and checks what it shows and what it leaves in the
 * configuration file. A test writes the file, opens a Dialog on it, calls the model as the user's
 * clicks would, and reads the file back. The larger tables pair a starting text with an Action and
 * the full text expected afterwards, so a stray write to another section fails too. Other tests
 * change the file behind the open dialog, to show that a save merges with it. The file's path is
 * shared, and init() removes the file before each test.
 */
#include "core/app/fileimages.h"
#include "core/config/inistore.h"
#include "core/configdlg/configdialogmodel.h"
#include "platform/fake/fakeplatform.h"
#include "support/testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <functional>

using Action = std::function<void(ConfigDialogModel &)>;
// Qt Test keeps column values in a QVariant, so the function type must be known to the meta-type
// system before addColumn<Action> can use it. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Action)

namespace {

using List = ConfigDialogModel::List;
using testfiles::formSection;

// The dialog opened on a file holding `before`, as the tray opens it.
struct Dialog {
    // The pause callback is replaced before FormCreate, so a wait the model asks for is recorded
    // in `pauses` and costs the test no time.
    explicit Dialog(const QString &file) : model(platform, file)
    {
        model.pause = [this](int milliseconds) { pauses << milliseconds; };
        model.FormCreate();
    }
    // Has to be declared before the model: members are built in the order of declaration, and the
    // model's constructor is given the platform.
    FakePlatform platform;
    ConfigDialogModel model;
    QList<int> pauses;
};

QStringList commands(const std::vector<ItemRow> &rows)
{
    QStringList out;
    for (const ItemRow &row : rows)
        out << row.item.command;
    return out;
}

} // namespace

class TestConfigDialogModel : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString cfg() const { return m_dir.filePath(QStringLiteral("QuillTray.cfg")); }

private slots:
    // Qt Test calls this before each test and each data row. The temporary folder lives as long as
    // the test object, so without it a row could start with the file of the row before.
    void init() { QFile::remove(cfg()); }
    void categoryLinesLoadAsRows_data();
    void categoryLinesLoadAsRows();
    void actionsWriteTheFile_data();
    void actionsWriteTheFile();
    void openingShowsTheFirstCategoryAndKeepsEveryList();
    void deletingACategoryLeavesTheListUntilItIsWritten();
    void existenceCheckListsOnlyMissingLocalPaths();
    void directoryFilterTakesFilesByExtension_data();
    void directoryFilterTakesFilesByExtension();
    void optionsReachTheTray();
    void aWriteKeepsWhatAnotherProcessSet();
    void aKeystrokeKeepsAChangeMadeSinceTheLast_data();
    void aKeystrokeKeepsAChangeMadeSinceTheLast();
    void formActionsWriteTheFile_data();
    void formActionsWriteTheFile();
    void formNamesAreCleaned_data();
    void formNamesAreCleaned();
    void aFormIsRewrittenOnlyWhileItsPageShows();
    void aFormWithoutSectionShowsTheDefaults();
};

// A line has ten fields separated by nine bars. The rows give shorter or older shapes of it, the
// four fields they load as, and the full line a save makes of them.
void TestConfigDialogModel::categoryLinesLoadAsRows_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("fields"); // command, parameters, caption, form
    QTest::addColumn<int>("image");
    QTest::addColumn<QString>("saved");

    // With no caption field at all, the caption comes from the file name without its extension:
    // /opt/app/tool.sh gives "tool".
    QTest::newRow("bare path") << "/opt/app/tool.sh" << QStringList{"/opt/app/tool.sh", "", "tool", ""}
                               << FileTypeImageIndex("/opt/app/tool.sh") << "/opt/app/tool.sh||tool|||||||";
    // Taken whole as the command, the caption would be saved in the form field.
    QTest::newRow("command and parameters")
        << "/opt/app/tool.sh|-v" << QStringList{"/opt/app/tool.sh", "-v", "tool", ""}
        << FileTypeImageIndex("/opt/app/tool.sh") << "/opt/app/tool.sh|-v|tool|||||||";
    // A single bar at the end does not split the line: it stays part of the command. The saved
    // line therefore has ten bars, one from the command and nine separators.
    QTest::newRow("one trailing bar") << "/x/a.txt|" << QStringList{"/x/a.txt|", "", "a", ""}
                                      << FileTypeImageIndex("/x/a.txt|") << "/x/a.txt|||a|||||||";
    // Here the caption field is present but empty, so nothing is derived from the file name.
    // Compare the bare path above, where the field is missing.
    QTest::newRow("empty caption stays empty") << "/x/a.txt|-p||" << QStringList{"/x/a.txt", "-p", "", ""}
                                               << FileTypeImageIndex("/x/a.txt") << "/x/a.txt|-p||||||||";
    QTest::newRow("with form") << "/x/a.txt|p|A|Tools||||||" << QStringList{"/x/a.txt", "p", "A", "Tools"}
                               << FileTypeImageIndex("/x/a.txt") << "/x/a.txt|p|A|Tools||||||";
    QTest::newRow("stored divider") << "-||-|||||||" << QStringList{"-", "", "-", ""} << images::Divider
                                    << "-||-|||||||";
    QTest::newRow("link") << "https://example.org||Site|"
                          << QStringList{"https://example.org", "", "Site", ""}
                          << FileTypeImageIndex("https://example.org") << "https://example.org||Site|||||||";
}

void TestConfigDialogModel::categoryLinesLoadAsRows()
{
    QFETCH(QString, line);
    QFETCH(QStringList, fields);
    QFETCH(int, image);
    QFETCH(QString, saved);
    testfiles::write(cfg(),
                     testfiles::ini("[Cats]\nCount=1\n1=A\n[CatA]\nCount=1\n1=" + line.toUtf8() + "\n"));
    Dialog d(cfg());
    const std::vector<ItemRow> &rows = d.model.rows(List::Category);
    QCOMPARE(rows.size(), size_t(1));
    const LaunchItem &item = rows[0].item;
    QCOMPARE((QStringList{item.command, item.parameters, item.caption, item.form}), fields);
    QCOMPARE(rows[0].image, image);
    // Saves every page without an edit. The sections the file lacked are added behind the existing
    // ones with their defaults, so this text also fixes their order.
    d.model.SaveAllPages();
    QCOMPARE(testfiles::read(cfg()),
             testfiles::ini("[Cats]\nCount=1\n1=A\n[CatA]\nCount=1\n1=" + saved.toUtf8() +
                            "\n[QTStartUp]\nCount=0\n[QTShutDown]\nCount=0\n[LauncherHourly]\n"
                            "Count=0\n[Options]\nLaunchOnSingle=0\nQTNotifications=1\n"
                            "EnableStartup=1\nEnableShutdown=1\nEnableAutoForms=1\n"
                            "CommonFolders=1\n[QTForms]\nCount=0\n[QTAutoForms]\nCount=0\n"));
}

// Each action is expected to save by itself; the test calls no save afterwards. A QCOMPARE that
// fails inside an action leaves only the lambda, and the file is still compared.
void TestConfigDialogModel::actionsWriteTheFile_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QByteArray>("after");

    // Every list the dialog saves is present, so only the action's change shows.
    const QByteArray rest = "[QTStartUp]\nCount=1\n1=/bin/true|||||||||\n[QTShutDown]\nCount=0\n"
                            "[LauncherHourly]\nCount=0\n[Options]\nLaunchOnSingle=0\nQTNotifications=1\n"
                            "EnableStartup=1\nEnableShutdown=1\nEnableAutoForms=1\nCommonFolders=1\n"
                            "[QTForms]\nCount=1\n1=Tools\n[QTAutoForms]\nCount=0\n";
    const QByteArray cats = "[Cats]\nCount=3\n1=Web\n2=-\n3=Work\n";
    const QByteArray web = "[CatWeb]\nCount=3\n1=a|||||||||\n2=b|||||||||\n3=c|||||||||\n";
    const QByteArray work = "[CatWork]\nCount=1\n1=w|||||||||\n";
    // The category sections stand last, so the expected texts also show that a rewritten section
    // keeps its place in the file.
    const QByteArray start = cats + rest + web + work;

    // Only the name list grows. No [CatNew] section appears until the new category has rows of its
    // own to save.
    QTest::newRow("add category") << start << Action([](ConfigDialogModel &m) { m.addCategory("New"); })
                                  << "[Cats]\nCount=4\n1=Web\n2=-\n3=Work\n4=New\n" + rest + web + work;
    QTest::newRow("a typed dash adds a divider")
        << start << Action([](ConfigDialogModel &m) { m.addCategory("-"); })
        << "[Cats]\nCount=4\n1=Web\n2=-\n3=Work\n4=-\n" + rest + web + work;
    QTest::newRow("an empty name adds nothing")
        << start << Action([](ConfigDialogModel &m) { QVERIFY(!m.addCategory("")); }) << start;
    // Names are compared without regard to case and the first spelling stays: "Alpha" stands
    // before "alpha" and "beta" before "BETA". Six entries become three, with the divider in
    // front.
    QTest::newRow("sort keeps one divider and one of two spellings")
        << "[Cats]\nCount=6\n1=beta\n2=-\n3=Alpha\n4=-\n5=BETA\n6=alpha\n" + rest
        << Action([](ConfigDialogModel &m) { m.sortCategories(); })
        << "[Cats]\nCount=3\n1=-\n2=Alpha\n3=beta\n" + rest;
    QTest::newRow("first category up: unchanged, still written")
        << start << Action([](ConfigDialogModel &m) { QCOMPARE(m.moveCategory(0, -1), 0); }) << start;
    QTest::newRow("last category down")
        << start << Action([](ConfigDialogModel &m) { QCOMPARE(m.moveCategory(2, 1), 2); }) << start;
    // Move calls return the row's new index, so the caller can keep it selected; at either end of
    // the list the old index comes back.
    QTest::newRow("category down") << start
                                   << Action([](ConfigDialogModel &m) { QCOMPARE(m.moveCategory(0, 1), 1); })
                                   << "[Cats]\nCount=3\n1=-\n2=Web\n3=Work\n" + rest + web + work;
    QTest::newRow("divider before the selection")
        << start << Action([](ConfigDialogModel &m) { QCOMPARE(m.insertCategoryDivider(2), 2); })
        << "[Cats]\nCount=4\n1=Web\n2=-\n3=-\n4=Work\n" + rest + web + work;
    // An index of -1 means no selection, and the divider goes to the end. The result 3 is its
    // zero-based place, which the file numbers as 4.
    QTest::newRow("divider without a selection")
        << start << Action([](ConfigDialogModel &m) { QCOMPARE(m.insertCategoryDivider(-1), 3); })
        << "[Cats]\nCount=4\n1=Web\n2=-\n3=Work\n4=-\n" + rest + web + work;
    // Removing row 0 first would turn c from row 2 into row 1. The remaining row b is renumbered
    // to key 1.
    QTest::newRow("delete rows, last first") << start << Action([](ConfigDialogModel &m) {
        m.deleteRows(List::Category, {2, 0});
    }) << cats + rest + "[CatWeb]\nCount=1\n1=b|||||||||\n" + work;
    QTest::newRow("row up") << start << Action([](ConfigDialogModel &m) {
        QCOMPARE(m.moveRow(List::Category, 1, -1), 0);
    }) << cats + rest + "[CatWeb]\nCount=3\n1=b|||||||||\n2=a|||||||||\n3=c|||||||||\n" + work;
    QTest::newRow("last row down: unchanged")
        << start << Action([](ConfigDialogModel &m) { QCOMPARE(m.moveRow(List::Category, 2, 1), 2); })
        << start;
    QTest::newRow("divider row at the end") << start << Action([](ConfigDialogModel &m) {
        QCOMPARE(m.appendDivider(List::Category), 3);
    }) << cats + rest + "[CatWeb]\nCount=4\n1=a|||||||||\n2=b|||||||||\n3=c|||||||||\n4=-||-|||||||\n" + work;
    // The target category is not the one shown, so its stored list has to be extended as well. The
    // row goes behind the rows already there.
    QTest::newRow("move to another category")
        << start << Action([](ConfigDialogModel &m) { m.moveRowToCategory(1, "Work"); })
        << cats + rest + "[CatWeb]\nCount=2\n1=a|||||||||\n2=c|||||||||\n" +
               "[CatWork]\nCount=2\n1=w|||||||||\n2=b|||||||||\n";
    QTest::newRow("move to the shown category: nothing moves")
        << start << Action([](ConfigDialogModel &m) { m.moveRowToCategory(1, "Web"); }) << start;
    // The target's section is created at the end of the file, while the [Cats] list stays as it
    // was.
    QTest::newRow("move to a new category")
        << start << Action([](ConfigDialogModel &m) { m.moveRowToCategory(0, "Other"); })
        << cats + rest + "[CatWeb]\nCount=2\n1=b|||||||||\n2=c|||||||||\n" + work +
               "[CatOther]\nCount=1\n1=a|||||||||\n";
    QTest::newRow("edit a row") << start << Action([](ConfigDialogModel &m) {
        m.replaceRow(List::Category, 0, makeItemRow({"/x/y.sh", "-q", "", "Tools"}));
    }) << cats + rest + "[CatWeb]\nCount=3\n1=/x/y.sh|-q||Tools||||||\n2=b|||||||||\n3=c|||||||||\n" + work;
    // The index counts entries of the category box, which leaves dividers out: 1 is Work here,
    // although entry 1 of the full list is the divider. Web's section must stay as it is.
    QTest::newRow("category switch then edit writes that category")
        << start << Action([](ConfigDialogModel &m) {
               m.cboCatsClick(1);
               m.appendRow(List::Category, makeItemRow({"v", "", "V", ""}));
           })
        << cats + rest + web + "[CatWork]\nCount=2\n1=w|||||||||\n2=v||V|||||||\n";
    // The expected text is made from a copy, as replace() works in place. The pattern includes the
    // /bin/true line because [QTForms] also has Count=1.
    QTest::newRow("files added to the start-up list")
        << start << Action([](ConfigDialogModel &m) { QVERIFY(m.addFileRows(List::StartUp, {"/x/p.sh"})); })
        << cats +
               QByteArray(rest).replace("Count=1\n1=/bin/true|||||||||\n",
                                        "Count=2\n1=/bin/true|||||||||\n2=/x/p.sh||p|||||||\n") +
               web + work;
}

void TestConfigDialogModel::actionsWriteTheFile()
{
    QFETCH(QByteArray, before);
    QFETCH(Action, action);
    QFETCH(QByteArray, after);
    testfiles::write(cfg(), testfiles::ini(before));
    Dialog d(cfg());
    QCOMPARE(testfiles::read(cfg()), testfiles::ini(before)); // opening writes nothing
    action(d.model);
    QCOMPARE(testfiles::read(cfg()), testfiles::ini(after));
}

// The list begins with a divider, so the first category shown is its second entry.
void TestConfigDialogModel::openingShowsTheFirstCategoryAndKeepsEveryList()
{
    // Run-list lines of fewer than four fields are rows too, and a save must
    // not delete them. The runner skips those of fewer than three: a save
    // keeps them as they stand, never as lines that would run.
    const QByteArray before = "[Cats]\nCount=3\n1=-\n2=Web\n3=Work\n[CatWeb]\nCount=1\n1=a|||||||||\n"
                              "[CatWork]\nCount=1\n1=w|||||||||\n"
                              "[QTStartUp]\nCount=3\n1=/bin/a\n2=/bin/b|-x\n3=/bin/c|-y|C\n"
                              "[Options]\nLaunchOnSingle=1\nQTNotifications=0\n";
    testfiles::write(cfg(), testfiles::ini(before));
    Dialog d(cfg());
    QCOMPARE(d.model.categoryBox, (QStringList{"Web", "Work"}));
    QCOMPARE(d.model.shownCategoryName(), QStringLiteral("Web"));
    QCOMPARE(commands(d.model.rows(List::StartUp)), (QStringList{"/bin/a", "/bin/b", "/bin/c"}));
    QCOMPARE(d.model.rows(List::StartUp)[2].item.caption, QStringLiteral("C"));
    QCOMPARE(d.model.rows(List::StartUp)[1].item.parameters, QStringLiteral("-x"));
    // Two fields or fewer mark a row as not run; the third line has three and counts as runnable.
    const auto notRun = [&](int row) { return d.model.rows(List::StartUp)[size_t(row)].notRun(); };
    QVERIFY(notRun(0) && notRun(1) && !notRun(2));
    QVERIFY(d.model.options.launchOnSingle);
    QVERIFY(!d.model.options.notifications);

    d.model.cboCatsClick(1);
    d.model.FormCreate(); // opened again: the first category, whatever was shown
    QCOMPARE(d.model.shownCategoryName(), QStringLiteral("Web"));
    d.model.selectPage(ConfigDialogModel::OptionsPage);
    QCOMPARE(d.model.shownCategoryName(), QStringLiteral("Web"));

    // The first two lines come back with their one and two fields. Only the third is filled up to
    // ten, since that does not change whether it runs.
    d.model.SaveAllPages();
    QVERIFY(testfiles::read(cfg()).contains(
        testfiles::ini("[QTStartUp]\nCount=3\n1=/bin/a\n2=/bin/b|-x\n3=/bin/c|-y|C|||||||\n")));
}

// The category's section goes from the file at once, but its name stays in the stored [Cats] list
// until SaveCategoryList. In between, the file and the model differ on purpose.
void TestConfigDialogModel::deletingACategoryLeavesTheListUntilItIsWritten()
{
    const QByteArray before = "[Cats]\nCount=2\n1=Web\n2=-\n[CatWeb]\nCount=1\n1=a|||||||||\n";
    testfiles::write(cfg(), testfiles::ini(before));
    Dialog d(cfg());
    // The divider leaves the model's list although the file still says Count=2. That is why
    // `categories` is empty further down, after just one more deletion.
    QCOMPARE(d.model.deleteCategory(1), QString()); // a divider erases nothing
    QCOMPARE(testfiles::read(cfg()), testfiles::ini(before));
    QCOMPARE(d.model.deleteCategory(0), QStringLiteral("Web"));
    QCOMPARE(testfiles::read(cfg()), testfiles::ini("[Cats]\nCount=2\n1=Web\n2=-\n"));
    // It was the category shown: the next save must not write its items back.
    d.model.SaveAllPages();
    QVERIFY(!testfiles::read(cfg()).contains("CatWeb"));
    QVERIFY(d.model.categories.isEmpty());
    QCOMPARE(d.pauses, QList<int>());
    d.model.SaveCategoryList();
    QCOMPARE(d.pauses, QList<int>{150}); // the list written, the file settles
    QVERIFY(testfiles::read(cfg()).startsWith(testfiles::ini("[Cats]\nCount=0\n")));
}

// Only rows that name something local can be missing. Dividers, links, mail addresses, empty
// commands and programs that can be found by bare name are kept.
void TestConfigDialogModel::existenceCheckListsOnlyMissingLocalPaths()
{
    const QString file = m_dir.filePath("here.txt");
    testfiles::write(file, "x");
    QVERIFY(QDir(m_dir.path()).mkpath("folder"));
    const QString folder = m_dir.filePath("folder");
    const QString missing = m_dir.filePath("gone.txt");
    const QStringList kept{file, "-", folder, "https://example.org", "mailto:a@b.c", "sh", ""};
    // The last path has a colon in its file name, which must not make it pass for a link.
    const QStringList removed{missing, "no-such-program-here", m_dir.filePath("gone/x:y")};
    QByteArray before =
        "[Cats]\nCount=1\n1=A\n[CatA]\nCount=" + QByteArray::number(kept.size() + removed.size()) + "\n";
    int n = 0;
    for (const QString &command : kept + removed)
        before += QByteArray::number(++n) + "=" + command.toUtf8() + "|||||||||\n";
    testfiles::write(cfg(), testfiles::ini(before));
    Dialog d(cfg());
    const QList<int> missingRows = d.model.missingRows(List::Category);
    QStringList listed;
    for (int row : missingRows)
        listed << d.model.rows(List::Category)[size_t(row)].item.command;
    QCOMPARE(listed, removed);
    // Rows 7, 8 and 9 arrive in ascending order here, while another test passes {2, 0}. deleteRows
    // has to cope with both, though each removal shifts the rows behind it.
    d.model.deleteRows(List::Category, missingRows);
    QCOMPARE(commands(d.model.rows(List::Category)), kept);
    // Choosing the category again must not bring the deleted rows back.
    d.model.cboCatsClick(0);
    QCOMPARE(commands(d.model.rows(List::Category)), kept);
}

void TestConfigDialogModel::directoryFilterTakesFilesByExtension_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("added");
    // Extensions match in any letter case, so *.bat takes b.BAT.
    QTest::newRow("default filter") << "*.exe *.cmd *.wrenJob *.bat *.tallyRun *.lumaDeck"
                                    << QStringList{"a.exe", "b.BAT"};
    QTest::newRow("empty filter") << "" << QStringList{"a.exe", "b.BAT", "c.txt", "noext"};
    // Stars count for nothing, so this is the same as an empty filter and also takes files without
    // an extension.
    QTest::newRow("stars only") << "**" << QStringList{"a.exe", "b.BAT", "c.txt", "noext"};
    // Without its stars the filter is a lone dot. That is not empty, so it no longer takes
    // everything, and no extension is found in it.
    QTest::newRow("star dot star matches nothing") << "*.*" << QStringList{};
    // A file is taken if its extension occurs anywhere in the filter text: ".exe" is part of
    // "*.exec".
    QTest::newRow("substring of the filter") << "*.exec" << QStringList{"a.exe"};
}

void TestConfigDialogModel::directoryFilterTakesFilesByExtension()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, added);
    QTemporaryDir folder;
    // The hidden file has a wanted extension, yet no row expects it: hidden files are left out
    // under each filter.
    for (const char *name : {"a.exe", "b.BAT", "c.txt", "noext", ".hidden.exe"})
        testfiles::write(folder.filePath(name), "x");
    testfiles::write(cfg(), testfiles::ini("[Cats]\nCount=1\n1=A\n"));
    Dialog d(cfg());
    QCOMPARE(d.model.addDirectoryRows(List::Category, folder.path(), filter), int(added.size()));
    QStringList expected;
    for (const QString &name : added)
        expected << folder.filePath(name);
    QCOMPARE(commands(d.model.rows(List::Category)), expected);
    // The filter is kept as typed, also when it took nothing.
    QCOMPARE(d.model.storedFilter(), filter);
    // The working folder is the one holding the chosen folder.
    QCOMPARE(d.platform.calls.filter("chdir").value(0), "chdir\t" + QDir::tempPath() + "/");
}

void TestConfigDialogModel::optionsReachTheTray()
{
    testfiles::write(cfg(), testfiles::ini("[Options]\nLaunchOnSingle=1\nQTNotifications=0\n"));
    Dialog d(cfg());
    QList<QPair<bool, bool>> saved;
    // The callback gets both values on a save, including the single-click setting that came from
    // the file and was not touched. One save must give exactly one call.
    d.model.optionsSaved = [&](bool single, bool notifications) { saved.append({single, notifications}); };
    d.model.options.notifications = true;
    d.model.SaveAllPages();
    QCOMPARE(saved, (QList<QPair<bool, bool>>{{true, true}}));
}

// The model cannot simply write out what it read on opening. It has to take in the file's present
// text and put its own change on top.
void TestConfigDialogModel::aWriteKeepsWhatAnotherProcessSet()
{
    testfiles::write(cfg(), testfiles::ini("[Cats]\nCount=1\n1=A\n"));
    Dialog d(cfg());
    // Another process (a console --set) changes the file while the dialog is open.
    testfiles::write(cfg(), testfiles::ini("[Cats]\nCount=1\n1=A\n[Launcher]\nFilter=*.sh\n"));
    d.model.addCategory("B");
    QVERIFY(testfiles::read(cfg()).contains(testfiles::ini("[Launcher]\nFilter=*.sh\n")));
    QVERIFY(testfiles::read(cfg()).startsWith(testfiles::ini("[Cats]\nCount=2\n1=A\n2=B\n")));
}

void TestConfigDialogModel::aKeystrokeKeepsAChangeMadeSinceTheLast_data()
{
    QTest::addColumn<bool>("inPlace");
    QTest::addColumn<QByteArray>("filter");
    // The same size as the value before ("*.sh"): only the file's inode or
    // time tells the change.
    QTest::newRow("written in place, same size") << true << QByteArray("*.py");
    QTest::newRow("replaced, same size") << false << QByteArray("*.py");
    QTest::newRow("written in place, longer") << true << QByteArray("*.py;*.sh");
}

void TestConfigDialogModel::aKeystrokeKeepsAChangeMadeSinceTheLast()
{
    QFETCH(bool, inPlace);
    QFETCH(QByteArray, filter);
    // Opening the form and saving once gets the model to a point where it has just read and
    // written the file. A copy kept from that save would be the stale one.
    testfiles::write(cfg(), testfiles::ini("[QTForms]\nCount=1\n1=Tools\n[Launcher]\nFilter=*.sh\n") +
                                formSection("Tools"));
    Dialog d(cfg());
    d.model.selectPage(ConfigDialogModel::LauncherFormsPage);
    d.model.cboFormsClick(0);
    // Each keystroke in the caption box saves every page.
    d.model.form.caption = "A";
    d.model.SaveAllPages();
    // Another process changes a key the dialog does not show, at once.
    QByteArray changed = testfiles::read(cfg());
    // The change is made on the text just saved, so nothing but the filter differs from what the
    // model wrote.
    changed.replace("Filter=*.sh", "Filter=" + filter);
    if (inPlace) {
        testfiles::write(cfg(), changed);
    } else {
        testfiles::write(cfg() + u".new"_qs, changed);
        // std::rename replaces the existing file in one step and gives the path another inode.
        // QFile::rename would refuse, because the target exists.
        QCOMPARE(std::rename(QFile::encodeName(cfg() + u".new"_qs).constData(),
                             QFile::encodeName(cfg()).constData()),
                 0);
    }
    d.model.form.caption = "AB";
    d.model.SaveAllPages();
    const QByteArray saved = testfiles::read(cfg());
    // The line ends on both sides make sure the whole value is compared; "*.py" alone would also
    // be found in "*.py;*.sh".
    QVERIFY2(saved.contains("\r\nFilter=" + filter + "\r\n"), saved.constData());
    QVERIFY2(saved.contains("\r\nCaption=AB\r\n"), saved.constData());
}

void TestConfigDialogModel::formActionsWriteTheFile_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QByteArray>("after");

    const QByteArray lists = "[QTStartUp]\nCount=0\n[QTShutDown]\nCount=0\n[LauncherHourly]\nCount=0\n"
                             "[Options]\nLaunchOnSingle=0\nQTNotifications=1\nEnableStartup=1\n"
                             "EnableShutdown=1\nEnableAutoForms=1\nCommonFolders=1\n";
    const QByteArray forms = "[QTForms]\nCount=2\n1=Tools\n2=Games\n";
    const QByteArray autoForms = "[QTAutoForms]\nCount=1\n1=Games\n";
    // formSection builds a full section from defaults, with the given settings and buttons in
    // place of the default ones. The rows therefore name only what differs.
    const QByteArray tools = formSection("Tools");
    const QByteArray games = formSection("Games", "Top=40\nLeft=300\nCaption=Play",
                                         "ButtonCount=1\nButton0_Caption=Solitaire\nButton0_Command=/g/sol\n"
                                         "Button0_Parameter=-q\nButton0_Form=Tools\n");
    const QByteArray start = lists + forms + autoForms + tools + games;
    // The page is selected first because a form is written only while its page shows. The actions
    // capture this helper by value: they run after the data function has returned, when a
    // reference would dangle.
    const auto onFormsPage = [](ConfigDialogModel &m, int form) {
        m.selectPage(ConfigDialogModel::LauncherFormsPage);
        m.cboFormsClick(form);
    };

    // Choosing a form already saves it. The rows below that do nothing else rely on this to get
    // corrected values into the file.
    QTest::newRow("loading a form on its page writes it as read")
        << start << Action([=](ConfigDialogModel &m) { onFormsPage(m, 1); }) << start;
    QTest::newRow("new form: name without spaces, defaults, no buttons")
        << start << Action([=](ConfigDialogModel &m) {
               onFormsPage(m, 1);
               // Names are cleaned before they are compared or stored, so " My  Tools " becomes
               // "MyTools". The new form is shown at once and can be chosen for auto-opening.
               QCOMPARE(m.newForm(" My  Tools "), ConfigDialogModel::NewForm::Created);
               QCOMPARE(m.shownFormName(), QStringLiteral("MyTools"));
               QCOMPARE(m.autoFormChoices, (QStringList{"Tools", "Games", "MyTools"}));
           })
        << lists + "[QTForms]\nCount=3\n1=Tools\n2=Games\n3=MyTools\n" + autoForms + tools + games +
               formSection("MyTools");
    QTest::newRow("a name differing only by spaces exists") << start << Action([=](ConfigDialogModel &m) {
        onFormsPage(m, 1);
        // "To ols" is cleaned to "Tools", which is taken. The form shown before stays selected.
        QCOMPARE(m.newForm("To ols"), ConfigDialogModel::NewForm::Exists);
        QCOMPARE(m.shownFormName(), QStringLiteral("Games"));
    }) << start;
    // Sections ignore letter case: "tools" would share the section of "Tools".
    QTest::newRow("a name differing only by case exists") << start << Action([=](ConfigDialogModel &m) {
        onFormsPage(m, 1);
        QCOMPARE(m.newForm("TOOLS"), ConfigDialogModel::NewForm::Exists);
    }) << start;
    QTest::newRow("a name of removed characters only is ignored")
        << start << Action([=](ConfigDialogModel &m) {
               onFormsPage(m, 1);
               QCOMPARE(m.newForm(" ?*: "), ConfigDialogModel::NewForm::Ignored);
           })
        << start;
    QTest::newRow("settings and buttons edited")
        << start << Action([=](ConfigDialogModel &m) {
               onFormsPage(m, 0);
               m.form.caption = "My tools";
               m.form.hideCaption = true;
               // The alpha byte is dropped and red and blue change places: red 10, green 20 and
               // blue 30 are stored as $00302010.
               m.form.bgColor = colorNumberFromRgb(0xFF102030); // no name: a number
               m.form.color = colorNumberFromRgb(0xFFFF0000);   // red has a name
               m.appendRow(List::FormButtons, makeItemRow({"/x/run.sh", "", "Run", ""}));
           })
        << lists + forms + autoForms + games +
               formSection("Tools", "Caption=My tools\nHideCaption=1\nBGColor=$00302010\nColor=clRed",
                           "ButtonCount=1\nButton0_Caption=Run\nButton0_Command=/x/run.sh\n"
                           "Button0_Parameter=\nButton0_Form=\n");
    // The Tools row above moves its section behind Games, as a rewritten form goes to the end of
    // the file. Games already stands last, so here the order stays.
    QTest::newRow("button deleted") << start << Action([=](ConfigDialogModel &m) {
        onFormsPage(m, 1);
        m.deleteRows(List::FormButtons, {0});
    }) << lists + forms + autoForms + tools + formSection("Games", "Top=40\nLeft=300\nCaption=Play");
    // A caption of one space counts as blank and is replaced by the command's file name, /g/sol.sh
    // giving "sol". The keys the button lacked are written out empty.
    QTest::newRow("blank caption derived and stored")
        << lists + forms + autoForms + tools +
               "[Form_Games]\nButtonCount=1\nButton0_Caption= \nButton0_Command=/g/sol.sh\n"
        << Action([=](ConfigDialogModel &m) {
               onFormsPage(m, 1);
               QCOMPARE(m.rows(List::FormButtons)[0].item.caption, QStringLiteral("sol"));
           })
        << lists + forms + autoForms + tools +
               formSection("Games", {},
                           "ButtonCount=1\nButton0_Caption=sol\nButton0_Command=/g/sol.sh\n"
                           "Button0_Parameter=\nButton0_Form=\n");
    // Each value is moved to the nearer limit: a width of 20 goes up to 75, a button height of 200
    // down to 75 and a font size of 2 up to 8.
    QTest::newRow("values beyond the controls' ranges load as the nearest")
        << lists + forms + autoForms + tools +
               "[Form_Games]\nWidth=20\nButtonHeight=200\nFontSize=2\nButtonCount=0\n"
        << Action([=](ConfigDialogModel &m) { onFormsPage(m, 1); })
        << lists + forms + autoForms + tools + formSection("Games", "Width=75\nButtonHeight=75\nFontSize=8");
    QTest::newRow("a width beyond the screen loads as the screen's")
        << lists + forms + autoForms + tools + "[Form_Games]\nWidth=5000\nButtonCount=0\n"
        << Action([=](ConfigDialogModel &m) {
               // Has to be set before the form is chosen, as the limit is applied while loading:
               // 5000 becomes 1024.
               m.maxFormWidth = 1024;
               onFormsPage(m, 1);
           })
        << lists + forms + autoForms + tools + formSection("Games", "Width=1024");
    // Numbers and names are two spellings of one value: 255 is pure red in this byte order and is
    // saved as clRed. A number without a name stays in hexadecimal.
    QTest::newRow("colours: names, numbers, and damaged text as the default")
        << lists + forms + autoForms + tools +
               "[Form_Games]\nBGColor=purple-ish\nColor=255\nCaptionBGColor=$00123456\n"
               "CaptionFontColor=clwhite\nButtonCount=0\n"
        << Action([=](ConfigDialogModel &m) { onFormsPage(m, 1); })
        << lists + forms + autoForms + tools + formSection("Games", "Color=clRed\nCaptionBGColor=$00123456");
    QTest::newRow("deleted form stays on the auto-open list until checked")
        << start << Action([=](ConfigDialogModel &m) {
               onFormsPage(m, 1);
               m.deleteForm();
               QCOMPARE(m.shownForm, -1);
               QCOMPARE(m.autoForms, QStringList{"Games"});
               QCOMPARE(m.autoFormChoices, (QStringList{"Tools", "Games"}));
               // The list is now Games, Tools. Games no longer names a form, so the check leaves
               // Tools alone. The deleted form's own section is gone from the file too.
               m.addAutoForm("Tools");
               m.removeUnknownAutoForms();
           })
        << lists + "[QTForms]\nCount=1\n1=Tools\n[QTAutoForms]\nCount=1\n1=Tools\n" + tools;
    // A repeated name and an empty one are both ignored, which leaves a count of 2.
    QTest::newRow("the same form chosen twice is listed once") << start << Action([](ConfigDialogModel &m) {
        m.addAutoForm("Tools");
        m.addAutoForm("Tools");
        m.addAutoForm("");
    }) << lists + forms + "[QTAutoForms]\nCount=2\n1=Games\n2=Tools\n" + tools + games;
    QTest::newRow("auto-open entries moved; the first up stays, still saved")
        << lists + forms + "[QTAutoForms]\nCount=3\n1=Games\n2=Tools\n3= \n" + tools + games
        << Action([](ConfigDialogModel &m) {
               // The list goes from Games, Tools, blank to Tools, Games, blank. An index of -1
               // moves nothing and is handed back, and then the blank entry at 2 is deleted.
               QCOMPARE(m.moveAutoForm(0, -1), 0);
               QCOMPARE(m.moveAutoForm(0, 1), 1);
               QCOMPARE(m.moveAutoForm(-1, 1), -1);
               m.deleteAutoForm(2);
           })
        << lists + forms + "[QTAutoForms]\nCount=2\n1=Tools\n2=Games\n" + tools + games;
}

void TestConfigDialogModel::formActionsWriteTheFile()
{
    QFETCH(QByteArray, before);
    QFETCH(Action, action);
    QFETCH(QByteArray, after);
    testfiles::write(cfg(), testfiles::ini(before));
    Dialog d(cfg());
    action(d.model);
    // Compared line by line, so that a failure names the first line that differs and does not
    // print two whole files.
    QCOMPARE(testfiles::read(cfg()).split('\n'), testfiles::ini(after).split('\n'));
}

// Spaces and the characters < > | : * ? ! are removed, while letters, digits and dots stay. The
// name becomes part of a section name, so two typed names that clean to the same text are the same
// form.
void TestConfigDialogModel::formNamesAreCleaned_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("spaces") << " a b  c "
                            << "abc";
    QTest::newRow("file-name characters") << "To<o>l|s:*?"
                                          << "Tools";
    QTest::newRow("dots and digits kept") << "v1.2 tools"
                                          << "v1.2tools";
    QTest::newRow("nothing left") << "  !? "
                                  << "";
}

void TestConfigDialogModel::formNamesAreCleaned()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QCOMPARE(cleanFormName(typed), stored);
}

// Position and settings come from different places in a save: Top and Left are taken from the
// file, the caption from the page. Otherwise a save would put a dragged form back where it was
// when loaded.
void TestConfigDialogModel::aFormIsRewrittenOnlyWhileItsPageShows()
{
    testfiles::write(cfg(), testfiles::ini("[QTForms]\nCount=1\n1=Tools\n[Form_Tools]\nTop=5\nCaption=T\n"));
    Dialog d(cfg());
    // Elsewhere the page's controls are not written.
    d.model.form.caption = "Changed";
    // No page has been selected yet, so the changed caption must not reach the file, although this
    // saves every page.
    d.model.SaveAllPages();
    QVERIFY(testfiles::read(cfg()).contains(testfiles::ini("[Form_Tools]\nTop=5\nCaption=T\n")));
    // The form, open on the screen, is dragged while its page shows: the
    // next save keeps the position it wrote.
    d.model.selectPage(ConfigDialogModel::LauncherFormsPage);
    testfiles::write(cfg(), testfiles::read(cfg()).replace("Top=5", "Top=77\r\nLeft=12"));
    // The caption set earlier is written now, so selecting the page has not loaded the form afresh
    // over it.
    d.model.SaveAllPages();
    QVERIFY(testfiles::read(cfg()).contains("[Form_Tools]\r\nTop=77\r\nLeft=12\r\nCaption=Changed\r\n"));
}

void TestConfigDialogModel::aFormWithoutSectionShowsTheDefaults()
{
    // What the page shows before any form is loaded is what loading a form
    // without a section gives, its caption aside.
    testfiles::write(cfg(), testfiles::ini("[QTForms]\nCount=1\n1=New\n"));
    TIniStore store(cfg());
    FormSettings expected;
    // The caption is the one setting that does not come from the defaults: without a stored one,
    // the form's name is used.
    expected.caption = "New";
    QVERIFY(readFormSettings(store, "New", 1920) == expected);
}

QTEST_GUILESS_MAIN(TestConfigDialogModel)
#include "tst_configdialogmodel.moc"
