/*
 * Builds tray menus from small configurations and compares them with the expected entries, then
 * checks the JSON made from such menus. A configuration is written to disk, read through a store
 * and turned into a list of entries, which is reduced to short captions for comparison. Submenus
 * are built either at once or later from lines kept in the entry, and both ways must end in the
 * same menu. The JSON is compared with what Qt's own writer produces, both as one text and when
 * delivered in pieces. Files in the temporary folder stay from test to test; only its "config"
 * part is cleared.
 */
#include "core/app/menujsonwriter.h"
#include "core/app/traymenu.h"
#include "core/common/apperror.h"
#include "core/config/inistore.h"
#include "platform/fake/fakeplatform.h"
#include "support/testfiles.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

class TestTrayMenu : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    FakePlatform m_platform;
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString expand(QString text) const { return text.replace(QLatin1String("$T"), m_dir.path()); }

    // Replaces the configuration file and reads it with a new store, so nothing from an earlier
    // call remains. A problem reported by the build leaves as an exception, which is why the tests
    // with damaged shortcuts call BuildTrayMenu themselves.
    std::vector<MenuEntry> build(const QString &config)
    {
        testfiles::write(path("QuillTray.cfg"), expand(config).toUtf8());
        TIniStore store(path("QuillTray.cfg"));
        std::vector<MenuEntry> menu;
        BuildTrayMenu(m_platform, store, menu);
        return menu;
    }

    // A compact picture of a menu level: captions, "-" for dividers, "!" for disabled.
    static QStringList shape(const std::vector<MenuEntry> &entries)
    {
        QStringList out;
        // Shows one level only; a submenu appears by its caption, and its entries need a call of
        // their own.
        for (const MenuEntry &e : entries)
            out << (e.kind == MenuEntry::Kind::Divider ? QStringLiteral("-")
                                                       : e.caption + (e.enabled ? "" : "!"));
        return out;
    }

    // The final slash is needed, as the tests append file names directly.
    QString scanFolder() const { return path("config/Quill/QuillTrayAuto/"); }

private slots:
    void init();
    void unconfiguredMenu();
    void categoriesAndDividers();
    void categoryItems();
    void launcherForms();
    void scanFolderEntries();
    void damagedShortcutsDoNotEndTheBuild();
    void categoriesMadeWhenOpened();
    void json();
    void jsonWrittenAsQtWritesIt();
};

void TestTrayMenu::init()
{
    m_platform.userFolders.insert(QStringLiteral("appdata"), path("config"));
    // Removes files dropped into the scan folder by an earlier test, and the folder itself, so
    // that a test can see the build make it again.
    QDir(path("config")).removeRecursively();
}

void TestTrayMenu::unconfiguredMenu()
{
    const auto menu = build(QString());
    // With no categories the two dividers around them stand together. The forms submenu is at
    // index 3 and disabled, as it has nothing to show.
    QCOMPARE(shape(menu),
             (QStringList{"Scanned", "-", "-", "Launcher &Forms!", "-", "&Rebuild Menu", "-",
                          "Help &Contents", "&About quillTray", "-", "&Configuration", "-", "&Exit"}));
    QCOMPARE(menu[0].image, 73);
    QCOMPARE(shape(menu[0].items), QStringList{"Open Scan Dir..."});
    // The entry that opens the scan folder is an ordinary launch line with the folder as its file
    // and the other fields empty.
    QCOMPARE(menu[0].items[0].hint, scanFolder() + "|||||||");
    QVERIFY(QDir(scanFolder()).exists());
    QCOMPARE(menu.back().image, 6);
}

void TestTrayMenu::categoriesAndDividers()
{
    // Configured categories start at index 2, after the scan submenu and a divider. Neighbouring
    // dividers are kept as written, and a category is disabled both when its section is absent and
    // when it is empty.
    const auto menu =
        build("[Cats]\nCount=5\n1=Tools\n2=-\n3=-\n4=Missing\n5=Empty\n[CatTools]\nCount=1\n1=-\n"
              "[CatEmpty]\nCount=0\n");
    QCOMPARE(shape(menu).mid(2, 5), (QStringList{"Tools", "-", "-", "Missing!", "Empty!"}));
    QCOMPARE(menu[2].image, 0);
    QCOMPARE(shape(menu[2].items), QStringList{"-"}); // a divider alone still enables it
}

void TestTrayMenu::categoryItems()
{
    testfiles::write(path("real.txt"), "x");
    QDir(m_dir.path()).mkpath(QStringLiteral("afolder"));
    const auto menu = build("[Cats]\nCount=1\n1=Tools\n[CatTools]\nCount=9\n"
                            "1=-|x|y|z\n"
                            "2=/opt/app.exe|-v|App||||||||\n"
                            "3=$T/real.txt|| \t|||||||\n"
                            "4=/opt/app.exe|-v\n"
                            "5=$T/missing.txt\n"
                            "6=$T/afolder\n"
                            "7=$T/real.txt\n"
                            "8=\n"
                            "9=https://example.org|||||||\n");
    const MenuEntry &tools = menu[2];
    QCOMPARE(shape(tools.items), (QStringList{"-", "App", "real", "real", "example"}));
    // Full lines are handed on unchanged as the hint, and /opt/app.exe is shown without having to
    // exist.
    QCOMPARE(tools.items[1].hint, QStringLiteral("/opt/app.exe|-v|App||||||||"));
    QCOMPARE(tools.items[1].image, 55);
    // A bare path stays a bare path and is not filled up with separators.
    QCOMPARE(tools.items[3].hint, path("real.txt"));
    QCOMPARE(tools.items[4].image, 38);
    QCOMPARE(int(tools.items[1].action), int(MenuEntry::Action::Launch));
}

void TestTrayMenu::launcherForms()
{
    const auto menu = build("[QTForms]\nCount=2\n1=Bar\n2=Tools Bar\n");
    const MenuEntry &forms = menu[3];
    QCOMPARE(shape(forms.items), (QStringList{"Bar", "Tools Bar"}));
    // For a form the hint is its name alone, not a launch line, and the action tells the two
    // apart.
    QCOMPARE(forms.items[1].hint, QStringLiteral("Tools Bar"));
    QCOMPARE(forms.items[1].image, 3);
    QCOMPARE(int(forms.items[1].action), int(MenuEntry::Action::OpenForm));
}

void TestTrayMenu::scanFolderEntries()
{
    // The subfolder and the dot file must both be left out, so only dropped.txt appears above the
    // divider.
    QDir().mkpath(scanFolder() + "sub");
    testfiles::write(scanFolder() + "dropped.txt", "x");
    testfiles::write(scanFolder() + ".hidden", "x");
    const MenuEntry scanned = buildScanSubmenu(m_platform);
    QCOMPARE(shape(scanned.items), (QStringList{"dropped", "-", "Open Scan Dir..."}));
    QCOMPARE(scanned.items[0].hint, scanFolder() + "dropped.txt|||||||||");
    QCOMPARE(scanned.items[0].image, 43);
}

void TestTrayMenu::damagedShortcutsDoNotEndTheBuild()
{
    // Shortcuts that cannot be read, in a category and in the scan folder:
    // each shows its file name, and everything after them is still built.
    testfiles::write(path("broken.lnk"), "not a shell link");
    testfiles::write(path("real.txt"), "x");
    QDir().mkpath(scanFolder());
    // Damaged in another way than the text file above: only zero bytes.
    testfiles::write(scanFolder() + "dropped.lnk", QByteArray(76, '\0'));
    testfiles::write(path("QuillTray.cfg"),
                     expand("[Cats]\nCount=2\n1=Tools\n2=Later\n[CatTools]\nCount=3\n1=$T/broken.lnk\n"
                            "2=$T/broken.lnk|||||||\n3=$T/real.txt\n[CatLater]\nCount=1\n1=$T/real.txt\n")
                         .toUtf8());
    TIniStore store(path("QuillTray.cfg"));
    std::vector<MenuEntry> menu;
    QString message;
    try {
        // The menu is filled through the reference before the error is thrown, so it can still be
        // compared after the catch. Returning the menu as a result would lose it.
        BuildTrayMenu(m_platform, store, menu);
    } catch (const AppError &error) {
        message = error.message();
    }
    QCOMPARE(shape(menu),
             (QStringList{"Scanned", "-", "Tools", "Later", "-", "Launcher &Forms!", "-", "&Rebuild Menu",
                          "-", "Help &Contents", "&About quillTray", "-", "&Configuration", "-", "&Exit"}));
    QCOMPARE(shape(menu[0].items), (QStringList{"dropped.lnk", "-", "Open Scan Dir..."}));
    QCOMPARE(shape(menu[2].items), (QStringList{"broken.lnk", "broken.lnk", "real"}));
    // An unreadable shortcut keeps its line as the hint, so the entry is still complete.
    QCOMPARE(menu[2].items[0].hint, path("broken.lnk"));
    // Reported once, after the whole build, naming the first shortcut.
    QVERIFY2(message.contains(scanFolder() + "dropped.lnk"), qPrintable(message));
    // There are three failures: dropped.lnk comes first because the scan submenu is built first,
    // and broken.lnk counts once for each of its two lines.
    QVERIFY2(message.contains(QLatin1String("2 more shortcuts")), qPrintable(message));
}

void TestTrayMenu::categoriesMadeWhenOpened()
{
    // Held back, a category keeps only its lines and the scan folder's
    // submenu nothing; made later, each is what the whole build makes, and
    // the build reports the same problems, the scan folder's among them.
    testfiles::write(path("broken.lnk"), "not a shell link");
    testfiles::write(path("real.txt"), "x");
    QDir().mkpath(scanFolder());
    testfiles::write(scanFolder() + "dropped.lnk", QByteArray(76, '\0'));
    testfiles::write(scanFolder() + "dropped.txt", "x");
    testfiles::write(path("QuillTray.cfg"),
                     expand("[Cats]\nCount=3\n1=Tools\n2=Empty\n3=Später\n"
                            "[CatTools]\nCount=4\n1=$T/broken.lnk\n2=-\n3=$T/real.txt|-x|Übersicht|||||||\n"
                            "4=https://example.org|||||||\n"
                            "[CatEmpty]\nCount=1\n1=$T/missing.txt\n"
                            "[CatSpäter]\nCount=1\n1=$T/real.txt\n")
                         .toUtf8());
    // Opens a new store for each call so both builds start from the same file, and passes the
    // message out separately because the menu is wanted even when the build reports a problem.
    const auto buildWith = [&](MenuDetail detail, QString *message) {
        TIniStore store(path("QuillTray.cfg"));
        std::vector<MenuEntry> menu;
        try {
            BuildTrayMenu(m_platform, store, menu, detail);
        } catch (const AppError &error) {
            *message = error.message();
        }
        return menu;
    };
    QString nowMessage, laterMessage;
    const std::vector<MenuEntry> now = buildWith(MenuDetail::Now, &nowMessage);
    std::vector<MenuEntry> later = buildWith(MenuDetail::WhenOpened, &laterMessage);
    // Without this, two builds that both reported nothing would pass the next comparison.
    QVERIFY(!nowMessage.isEmpty());
    QCOMPARE(laterMessage, nowMessage);
    QVERIFY2(laterMessage.contains(scanFolder() + "dropped.lnk"), qPrintable(laterMessage));
    QCOMPARE(shape(later), shape(now)); // "Empty" disabled in both
    // The two dropped files, the divider and the entry that opens the folder.
    QCOMPARE(now[0].items.size(), 4u);
    QVERIFY(later[0].items.empty());
    QVERIFY(later[2].items.empty());
    QVERIFY(!later[2].pendingLines.isEmpty());
    // Index 3 is "Empty", whose only line names a missing file. The build already finds that out,
    // because the entry has to be shown disabled before anyone opens it.
    QVERIFY(later[3].pendingLines.isEmpty()); // nothing to make
    // Runs over the whole level, dividers and fixed entries too; the final comparison shows that
    // these come through unchanged. The loop needs a reference, since the entries are filled in
    // place.
    for (MenuEntry &entry : later)
        buildCategoryEntries(m_platform, entry);
    QVERIFY(later[2].pendingLines.isEmpty());
    // The JSON covers captions, images, hints and the enabled state at all depths, which shape()
    // does not.
    QCOMPARE(menuToJson(later), menuToJson(now));
}

void TestTrayMenu::json()
{
    const auto menu = build("[QTForms]\nCount=1\n1=Bar\n");
    const QJsonArray array = QJsonDocument::fromJson(menuToJson(menu)).array();
    // The count includes dividers; it is the unconfigured menu's 13 entries, with the forms
    // submenu now enabled.
    QCOMPARE(array.size(), 13);
    QCOMPARE(array[1].toObject(), (QJsonObject{{"divider", true}}));
    const QJsonObject forms = array[3].toObject();
    QCOMPARE(forms.value("caption").toString(), QStringLiteral("Launcher &Forms"));
    // Comparing whole objects also fails on an extra key, so a launchable entry must carry no
    // "items".
    QCOMPARE(forms.value("items").toArray()[0].toObject(),
             (QJsonObject{{"caption", "Bar"}, {"image", 3}, {"enabled", true}, {"hint", "Bar"}}));
}

// The menu's JSON is written directly; it must be what QJsonDocument writes
// for the same entries: every escape, empty submenus, text beyond ASCII.
void TestTrayMenu::jsonWrittenAsQtWritesIt()
{
    QString every;
    // Starts at 1 and so leaves out NUL; it covers the other control characters, the quote and the
    // backslash.
    for (char16_t c = 1; c < 0x80; ++c)
        every += QChar(c);
    // Characters of two, three and four bytes in UTF-8; the last is a surrogate pair in the
    // QString.
    every += QStringLiteral("äß€😀");
    MenuEntry item;
    item.caption = every;
    item.hint = QStringLiteral("C:\\path\\\"quoted\"|x||");
    item.image = -3;
    item.enabled = false;
    MenuEntry empty;
    empty.kind = MenuEntry::Kind::Submenu;
    empty.caption = QString();
    MenuEntry nested = empty;
    nested.caption = QStringLiteral("nested");
    // Puts an ordinary entry first, a divider in the middle and an empty submenu last, so
    // separators and closing brackets are checked after different kinds.
    nested.items = {item, MenuEntry::divider(), empty};
    const std::vector<MenuEntry> menu{nested, item, MenuEntry::divider()};

    // The type is written out as std::function because the lambda calls itself by name for
    // submenus.
    const std::function<QJsonArray(const std::vector<MenuEntry> &)> reference = [&](const auto &entries) {
        QJsonArray array;
        for (const MenuEntry &e : entries) {
            if (e.kind == MenuEntry::Kind::Divider) {
                array.append(QJsonObject{{"divider", true}});
                continue;
            }
            // QJsonObject sorts its keys, so the order here has no effect. The direct writer has
            // to produce that order itself: "hint" comes before "image", but "items" after it.
            QJsonObject o{{"caption", e.caption}, {"image", e.image}, {"enabled", e.enabled}};
            if (e.kind == MenuEntry::Kind::Submenu)
                o.insert(QStringLiteral("items"), reference(e.items));
            else
                o.insert(QStringLiteral("hint"), e.hint);
            array.append(o);
        }
        return array;
    };
    // Compares the bytes, so indentation and line ends count too.
    QCOMPARE(menuToJson(menu), QJsonDocument(reference(menu)).toJson(QJsonDocument::Indented));
    QCOMPARE(menuToJson({}), QJsonDocument(QJsonArray()).toJson(QJsonDocument::Indented));

    // Streamed in pieces, a large menu is the same text, never held whole.
    MenuEntry large = nested;
    // Nearly the whole text now belongs to one top-level entry, so a writer that sends one piece
    // per entry would fail the size check below.
    large.items.assign(3000, item);
    const std::vector<MenuEntry> largeMenu{large, nested};
    QByteArray streamed;
    qsizetype largestPiece = 0;
    MenuJsonWriter writer([&](QByteArrayView piece) {
        // The view does not own its bytes, so they are copied within the call.
        streamed += piece;
        largestPiece = std::max(largestPiece, piece.size());
    });
    for (const MenuEntry &entry : largeMenu)
        writer.add(entry);
    // Has to follow the last add(); the text is compared only after it.
    writer.finish();
    QCOMPARE(streamed, menuToJson(largeMenu));
    // No piece may reach a quarter of the text, which shows that the writer passes output on while
    // still inside the large submenu.
    QVERIFY2(largestPiece < streamed.size() / 4, QByteArray::number(largestPiece));
}

QTEST_GUILESS_MAIN(TestTrayMenu)
#include "tst_traymenu.moc"
