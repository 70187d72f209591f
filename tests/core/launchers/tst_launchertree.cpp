/*
 * Checks the launcher tree built from the category sections of a config file and from a folder of
 * scanned items. A test writes its config through one helper, gets a tree of category nodes whose
 * children index into a shared list of item lines, and compares captions, images and those lines.
 * Resolving on opening, JSON output and filtering are checked on such trees too. The scan folder
 * lies under the fake platform's appdata folder, which is emptied before a test, so files to be
 * scanned must be written before the tree is built.
 */
#include "core/config/inistore.h"
#include "core/launchers/launchertree.h"
#include "platform/fake/fakeplatform.h"
#include "support/testfiles.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

class TestLauncherTree : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    FakePlatform m_platform;
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Lets tables and configs name files in the temporary folder, whose path is known only at run
    // time: $T/real.txt becomes that folder's real.txt.
    QString expand(QString text) const { return text.replace(QLatin1String("$T"), m_dir.path()); }
    // Must agree with the appdata folder set in init(). The closing slash matters, as tests append
    // file names directly.
    QString scanFolder() const { return path("config/Quill/QuillTrayAuto/"); }

    // The store ends with this call while the tree lives on, so resolving a node later has to work
    // from the tree and the platform alone.
    LauncherTree build(const QString &config, LauncherDetail detail = LauncherDetail::Now)
    {
        testfiles::write(path("QuillTray.cfg"), expand(config).toUtf8());
        TIniStore store(path("QuillTray.cfg"));
        return BuildLauncherTree(m_platform, store, nullptr, detail);
    }

    // Goes one level deep: the captions of the node's direct children, in order.
    static QStringList captions(const LauncherNode &node)
    {
        QStringList out;
        for (const LauncherNode &child : node.children)
            out << child.caption;
        return out;
    }

private slots:
    void init();
    void topLevelNodes();
    void categoryLines_data();
    void categoryLines();
    void itemLinesRunAcrossTheTree();
    void json();
    void filter_data();
    void filter();
};

// Qt Test runs this before each test function and each data row, so scanned files of one row
// cannot show up in the next. real.txt is the existing file that some lines point to.
void TestLauncherTree::init()
{
    m_platform.userFolders.insert(QStringLiteral("appdata"), path("config"));
    QDir(path("config")).removeRecursively();
    testfiles::write(path("real.txt"), "x");
}

void TestLauncherTree::topLevelNodes()
{
    // Dividers in the category list are left out; a category without a
    // section or without lines still shows.
    const LauncherTree tree = build("[Cats]\nCount=4\n1=Tools\n2=-\n3=Missing\n4=Empty\n[CatEmpty]\nCount=0\n"
                                    "[CatTools]\nCount=1\n1=/opt/app.exe|-v|App\n");
    QStringList top;
    for (const LauncherNode &node : tree.nodes)
        top << QStringLiteral("%1 %2/%3 %4")
                   .arg(node.caption)
                   .arg(node.image)
                   .arg(node.selectedImage)
                   .arg(node.line);
    // The scanned items come first, ahead of the categories in config order. A line of -1 means
    // that the node is a folder and points to no item line.
    QCOMPARE(top, (QStringList{"Scanned Items 73/73 -1", "Tools 1/0 -1", "Missing 1/0 -1", "Empty 1/0 -1"}));
    // Index 1 is Tools, since the scanned items take index 0. Unlike a category, an item shows one
    // image whether selected or not.
    const LauncherNode &app = tree.nodes[1].children.at(0);
    QCOMPARE(app.image, 55);
    QCOMPARE(app.selectedImage, 55);
    QVERIFY(QDir(scanFolder()).exists()); // made when missing
}

void TestLauncherTree::categoryLines_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("expectedCaptions");
    QTest::addColumn<QStringList>("expectedLines"); // the lines the nodes point to

    QTest::newRow("bare path to a missing file is shown")
        << QStringList{"$T/missing.txt"} << QStringList{"missing"} << QStringList{"$T/missing.txt"};
    QTest::newRow("bare path to an existing file")
        << QStringList{"$T/real.txt"} << QStringList{"real"} << QStringList{"$T/real.txt"};
    // A line counts as a divider by its first field, so "-|x|y|z" is dropped although its other
    // fields are filled.
    QTest::newRow("dividers and empty lines are left out")
        << QStringList{"-", "", "-|x|y|z", "-||"} << QStringList{} << QStringList{};
    // The third field is the caption. The second line has none, and must not inherit "App" from
    // the line before it.
    QTest::newRow("caption field, then a bare path captioned from its own path")
        << QStringList{"/opt/app.exe|-v|App||||||||", "$T/real.txt"} << QStringList{"App", "real"}
        << QStringList{"/opt/app.exe|-v|App||||||||", "$T/real.txt"};
    // A space and a tab count as blank, so the caption falls back to "tool" from tool.exe.
    QTest::newRow("blank caption field: from the command")
        << QStringList{"/opt/tool.exe|| \t|"} << QStringList{"tool"} << QStringList{"/opt/tool.exe|| \t|"};
    QTest::newRow("command and parameters only: captioned from the command")
        << QStringList{"/opt/app.exe|-v"} << QStringList{"app"} << QStringList{"/opt/app.exe|-v"};
    // An empty command is dropped when the whole line is empty, but kept once there are
    // separators: "||" gives a node with an empty caption.
    QTest::newRow("empty command is kept")
        << QStringList{"|x|Named|", "||"} << QStringList{"Named", ""} << QStringList{"|x|Named|", "||"};
    QTest::newRow("link") << QStringList{"https://example.org|||||||"} << QStringList{"example"}
                          << QStringList{"https://example.org|||||||"};
}

void TestLauncherTree::categoryLines()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, expectedCaptions);
    QFETCH(QStringList, expectedLines);
    // Count and the keys come from the row's lines, numbered from 1, so an empty line still takes
    // a number.
    QString config = QStringLiteral("[Cats]\nCount=1\n1=Tools\n[CatTools]\nCount=%1\n").arg(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        config += QStringLiteral("%1=%2\n").arg(i + 1).arg(lines[i]);
    // build() expands $T in the config, so the expected lines need the same treatment.
    for (QString &line : expectedLines)
        line = expand(line);
    // Worked out at once, or when the category opens (the window's way):
    // the same nodes pointing at the same lines.
    for (const LauncherDetail detail : {LauncherDetail::Now, LauncherDetail::WhenOpened}) {
        LauncherTree tree = build(config, detail);
        LauncherNode &tools = tree.nodes.at(1);
        QCOMPARE(tools.childrenResolved, detail == LauncherDetail::Now);
        // For LauncherDetail::Now the node is resolved already, and this call must not add its
        // children a second time.
        resolveLauncherNode(m_platform, tree, tools);
        QCOMPARE(captions(tools), expectedCaptions);
        QStringList pointed;
        // value() gives an empty string for an index out of range, so a wrong index fails the
        // comparison instead of stopping the program.
        for (const LauncherNode &child : tools.children)
            pointed << tree.itemLines.value(child.line);
        QCOMPARE(pointed, expectedLines);
    }
}

void TestLauncherTree::itemLinesRunAcrossTheTree()
{
    // The empty sub-folder and the hidden file must not show up among the scanned items.
    QDir().mkpath(scanFolder() + "sub");
    testfiles::write(scanFolder() + "dropped.txt", "x");
    testfiles::write(scanFolder() + ".hidden", "x");
    const LauncherTree tree =
        build("[Cats]\nCount=2\n1=A\n2=B\n[CatA]\nCount=1\n1=/opt/a.exe\n[CatB]\nCount=1\n1=/opt/b.exe\n");
    QCOMPARE(captions(tree.nodes[0]), QStringList{"dropped"});
    // Numbering starts at the scanned items and goes on through the categories: dropped.txt is 0,
    // a.exe 1 and b.exe 2. A scanned file gets a line padded with empty fields; config lines stay
    // as written.
    QCOMPARE(tree.itemLines,
             (QStringList{scanFolder() + "dropped.txt|||||||||", "/opt/a.exe", "/opt/b.exe"}));
    QCOMPARE(tree.nodes[2].children[0].line, 2);
}

void TestLauncherTree::json()
{
    const LauncherTree tree =
        build("[Cats]\nCount=1\n1=Web\n[CatWeb]\nCount=1\n1=https://example.org|||||||\n");
    const QJsonArray array = QJsonDocument::fromJson(launcherTreeToJson(tree)).array();
    QCOMPARE(array.size(), 2);
    // A category has no "line" key, and one without items still has an empty "children" array.
    QCOMPARE(array[0].toObject(),
             (QJsonObject{{"caption", "Scanned Items"}, {"image", 73}, {"children", QJsonArray{}}}));
    // An item carries the text of its line rather than the index, and has no "children" key.
    QCOMPARE(array[1].toObject(),
             (QJsonObject{{"caption", "Web"},
                          {"image", 1},
                          {"children", QJsonArray{QJsonObject{{"caption", "example"},
                                                              {"image", 38},
                                                              {"line", "https://example.org|||||||"}}}}}));
}

void TestLauncherTree::filter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("shown"); // "Category: item, item"
    // With nothing typed even the category without items stays; typed text removes it.
    QTest::newRow("empty: the whole tree")
        << "" << QStringList{"Scanned Items: notes", "Web: Firefox, Mail", "Empty: ", "Tools: Écran, real"};
    QTest::newRow("categories without a match are left out") << "fire" << QStringList{"Web: Firefox"};
    // Neither caption holds "example"; both commands do.
    QTest::newRow("the command matches, across categories") << "example" << QStringList{"Web: Firefox, Mail"};
    QTest::newRow("scanned items and an item captioned from its file")
        << "txt" << QStringList{"Scanned Items: notes", "Tools: real"};
    QTest::newRow("accents and case") << "ECRAN" << QStringList{"Tools: Écran"};
    QTest::newRow("no match: an empty tree") << "nothing here" << QStringList{};
}

void TestLauncherTree::filter()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, shown);
    QDir().mkpath(scanFolder());
    testfiles::write(scanFolder() + "notes.txt", "x");
    // The literal is split after \x89 because a hex escape takes all hex digits that follow, and
    // the c of "cran" is one. The two bytes are É in UTF-8.
    const LauncherTree tree = build(
        "[Cats]\nCount=3\n1=Web\n2=Empty\n3=Tools\n"
        "[CatWeb]\nCount=2\n1=https://firefox.example.org||Firefox||\n2=https://mail.example.org||Mail||\n"
        "[CatTools]\nCount=2\n1=/usr/bin/xterm||\xc3\x89"
        "cran||\n2=$T/real.txt\n");
    // The search texts are worked out from the unfiltered tree and passed in beside it, so both
    // must come from the same tree.
    const LauncherTree filtered = filterLauncherTree(tree, launcherFilterTexts(tree), TextFilter(typed));
    QStringList out;
    for (const LauncherNode &node : filtered.nodes)
        out << node.caption + ": " + captions(node).join(", ");
    QCOMPARE(out, shown);
    // The items keep pointing at their own lines.
    for (const LauncherNode &node : filtered.nodes) {
        // Indices are not renumbered by filtering, so the filtered tree must keep the line list in
        // its old positions, with the lines of hidden items still in place.
        for (const LauncherNode &item : node.children)
            QCOMPARE(filtered.itemLines[item.line], tree.itemLines[item.line]);
    }
}

QTEST_GUILESS_MAIN(TestLauncherTree)
#include "tst_launchertree.moc"
