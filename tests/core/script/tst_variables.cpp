/*
 * Checks how ExpandVariables() replaces names between hash signs, using a clock, platform, slots
 * and lists that init() sets before each test. expand() gathers these four into a context for
 * every call. The table covers the values and the rules for empty, missing and overlapping
 * variables; the remaining tests cover the folder look-ups, the temporary file name and values
 * that name other variables. The rule behind many cases is that inserted text is not searched for
 * variables again.
 */
#include "core/common/localdatetime.h"
#include "core/script/variables.h"
#include "platform/fake/fakeplatform.h"
#include "support/testscripthost.h"

#include <QTest>

namespace {

// Counts the folder look-ups a platform is asked for.
class CountingPlatform final : public Platform {
public:
    std::optional<QString> userFolder(QStringView name) override
    {
        // The count goes up before the fake is asked, so a look-up of a folder it does not know
        // counts as well.
        ++folderLookups;
        return fake.userFolder(name);
    }
    QString tempFolder() override { return fake.tempFolder(); }
    QString userLoginName() override { return fake.userLoginName(); }
    QString hostName() override { return fake.hostName(); }
    QString systemFolder() override { return fake.systemFolder(); }
    QString windowsFolder() override { return fake.windowsFolder(); }
    // drives() and the calls from isFileLocked() down do not reach the fake. They return fixed
    // values, so no program is started and no file or folder is touched.
    std::vector<DriveInfo> drives() override { return {}; }
    QStringList applicationDataFolders() override { return fake.applicationDataFolders(); }
    QStringList currentDesktops() override { return fake.currentDesktops(); }
    bool isFileLocked(const QString &) override { return false; }
    std::optional<qint64> modificationTime(const QString &) override { return std::nullopt; }
    QString currentDirectory() override { return QString(); }
    bool setCurrentDirectory(const QString &) override { return true; }
    bool isProgramFile(const QString &) override { return false; }
    int startProgram(const QString &, const QStringList &) override { return 0; }
    AutostartResult setAutostart(bool, const QString &) override { return {}; }
    int runProgramAndWait(const QString &, const QStringList &, const WhileWaiting &) override { return 0; }
    bool shellVerb(const QString &, const QString &, const ProgramParameters &) override { return true; }
    bool openDocument(const QString &) override { return true; }
    int copyFile(const QString &, const QString &) override { return 0; }

    // Public so that init() can fill in the folders directly, without passing through the counter.
    FakePlatform fake;
    int folderLookups = 0;
};

} // namespace

class TestVariables : public QObject {
    Q_OBJECT

    CountingPlatform m_platform;
    FixedClock m_clock;
    ScriptSlots m_vars;
    ScriptSlotLists m_lists;

    QString expand(const QString &text)
    {
        // The context is built anew for each call, so a test may change the clock or the lists
        // between two calls.
        return ExpandVariables(text, VariableContext{m_clock, m_platform, m_vars, m_lists});
    }

private slots:
    void init();
    void variables_data();
    void variables();
    void textWithoutHashCostsNothing();
    void tempFileIsTheSameWithinOneCall();
    void valuesNamingVariablesDoNotMultiply();
};

void TestVariables::init()
{
    m_platform.fake.userFolders = {{"appdata", "/home/u/.config"}, {"desktop", "/home/u/Desktop"}};
    m_platform.fake.temp = QStringLiteral("/tmp/");
    m_platform.folderLookups = 0;
    // Clearing first removes what an earlier test left, such as the long argument list of the last
    // test. Slots not set below are empty, and slots 1 and 10 are used as such.
    m_vars = {};
    m_vars[0] = QStringLiteral("/s/run.qtx");
    // Slots 3 and 5 hold the names of other variables on purpose: one comes later in the order of
    // replacement and one earlier, and neither may be expanded.
    m_vars[3] = QStringLiteral("#4#");
    m_vars[4] = QStringLiteral("four");
    m_vars[5] = QStringLiteral("#TIME#");
    m_lists = {};
    m_lists[0] = QStringList{"/usr/bin/quilltray", "a.qtx", "b"};
    // Day, month, hour, minute and second are all single digits, so a missing leading zero would
    // show: the stamps must read 07032026 and 090503.
    m_clock.moment = QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3));
}

void TestVariables::variables_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expanded");
    // This must be the same moment as in init(). The dates and times that depend on the locale are
    // formatted with the localdatetime helpers, so the rows hold under any locale.
    const QDateTime at(QDate(2026, 3, 7), QTime(9, 5, 3));
    const QString time = localdatetime::longTime(at.time());
    QTest::newRow("time, any case") << "#time# #Time# #TIME#" << time + u' ' + time + u' ' + time;
    QTest::newRow("date") << "#DATE#" << localdatetime::shortDate(at.date());
    QTest::newRow("date and time") << "#DateTime#" << localdatetime::dateTime(at);
    QTest::newRow("stamp") << "#STAMP#"
                           << "07032026 - 090503";
    QTest::newRow("day stamp") << "#DAYSTAMP#"
                               << "07032026";
    QTest::newRow("time stamp") << "#TIMESTAMP#"
                                << "090503";
    QTest::newRow("day month year") << "#DayMonthYear#"
                                    << "07032026";
    QTest::newRow("hour and minute") << "#hourmin#/#HOURMINUTE#"
                                     << "0905/0905";
    // Both names give the computer's name; #user# does not give the login name.
    QTest::newRow("computer, and user as the computer") << "#COMPUTER#:#user#"
                                                        << "testhost:testhost";
    QTest::newRow("system folders") << "#TEMP#|#WINDIR#|#SYSDIR#|#sd#"
                                    << "/tmp/|/usr/|/usr/bin/|/";
    QTest::newRow("temporary file name") << "#tempfile#"
                                         << "/tmp/123456.tmp";
    // The fake's desktop folder has no slash at its end, so the one in the result is added by the
    // expansion.
    QTest::newRow("user folders end with a separator") << "#desktop#notes.txt"
                                                       << "/home/u/Desktop/notes.txt";
    // sendto is not among the folders set in init(), and the result is a bare separator, which
    // makes the path start at the root.
    QTest::newRow("a folder the desktop lacks is the root") << "#sendto#x"
                                                            << "/x";
    QTest::newRow("slot 0 is the script") << "#0#"
                                          << "/s/run.qtx";
    QTest::newRow("empty slots vanish from a path") << "/a/#1#b/#10#c"
                                                    << "/a/b/c";
    // Each item is followed by a line end, the last one included.
    QTest::newRow("list text") << "#ListText0#"
                               << "/usr/bin/quilltray\r\na.qtx\r\nb\r\n";
    QTest::newRow("empty list text") << "[#ListText1#]"
                                     << "[]";
    QTest::newRow("list items") << "#List0_0# #list0_2#"
                                << "/usr/bin/quilltray b";
    // List 0 has three items, so index 5 is past its end, and list 1 is empty. Both names stay in
    // the text, unlike an empty slot, which vanishes.
    QTest::newRow("missing list items stay") << "#List0_5# #List1_0#"
                                             << "#List0_5# #List1_0#";
    QTest::newRow("unknown names stay") << "#nothing# 50# #"
                                        << "#nothing# 50# #";
    QTest::newRow("a value naming a later variable stays as it is") << "<#3#>"
                                                                    << "<#4#>";
    QTest::newRow("a value naming an earlier variable stays as it is") << "<#5#>"
                                                                       << "<#TIME#>";
    // Removing the empty #1# brings #TI and ME# together. The joined #TIME# must remain plain
    // text.
    QTest::newRow("an empty value joins no new variable") << "#TI#1#ME#"
                                                          << "#TIME#";
    // The middle sign could close #4# or open #0#. Slot 0 is replaced earlier and takes it, which
    // leaves #4 in front of the script's path.
    QTest::newRow("a shared sign goes to the earlier variable in the order") << "#4#0#"
                                                                             << "#4/s/run.qtx";
    // The first #4# uses up signs one and two, so the middle 4 has no opening sign left; signs
    // three and four enclose the last one.
    QTest::newRow("one variable sharing signs with itself, left to right") << "#4#4#4#"
                                                                           << "four4four";
    // List 0 has no item 9, so that name does not use its closing sign, which then opens #4#.
    QTest::newRow("a missing list item leaves its sign to a neighbour") << "#List0_9#4#"
                                                                        << "#List0_9four";
}

void TestVariables::variables()
{
    QFETCH(QString, text);
    QFETCH(QString, expanded);
    QCOMPARE(expand(text), expanded);
}

void TestVariables::textWithoutHashCostsNothing()
{
    QCOMPARE(expand(QStringLiteral("/plain/path with no variables")),
             QStringLiteral("/plain/path with no variables"));
    QCOMPARE(expand(QStringLiteral("#TIMESTAMP# #0#")), QStringLiteral("090503 /s/run.qtx"));
    // Neither the plain text nor variables that need no folder may cause a look-up. A single
    // folder variable then causes exactly one, so folders are fetched only when named.
    QCOMPARE(m_platform.folderLookups, 0);
    expand(QStringLiteral("#desktop#"));
    QCOMPARE(m_platform.folderLookups, 1);
}

void TestVariables::tempFileIsTheSameWithinOneCall()
{
    const QString twice = expand(QStringLiteral("#tempfile# #tempfile#"));
    QCOMPARE(twice, QStringLiteral("/tmp/123456.tmp /tmp/123456.tmp"));
    // The file name follows sinceStart, so a later call gives another name. init() does not set
    // this value again, so it stays for the tests that run afterwards.
    m_clock.sinceStart = 123999;
    QCOMPARE(expand(QStringLiteral("#tempfile#")), QStringLiteral("/tmp/123999.tmp"));
}

void TestVariables::valuesNamingVariablesDoNotMultiply()
{
    // Each argument names the next one twice: expanding values again would
    // double the text per argument.
    QStringList arguments{QStringLiteral("/usr/bin/quilltray")};
    // Item 30 names item 31, which does not exist. Repeated expansion would turn item 1 into 2 to
    // the power of 30 copies of that name, over a billion.
    for (int i = 1; i <= 30; ++i)
        arguments << QStringLiteral("#List0_%1##List0_%1#").arg(i + 1);
    m_lists[0] = arguments;
    QCOMPARE(expand(QStringLiteral("#List0_1#")), QStringLiteral("#List0_2##List0_2#"));
    QCOMPARE(expand(QStringLiteral("#List0_1##List0_2#")),
             QStringLiteral("#List0_2##List0_2##List0_3##List0_3#"));
    const QString all = expand(QStringLiteral("#ListText0#"));
    // The list text goes through unchanged as well. join() puts line ends only between items, so
    // the final one is added by hand.
    QCOMPARE(all, arguments.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

QTEST_GUILESS_MAIN(TestVariables)
#include "tst_variables.moc"
