/*
 * Feeds launch lines, whose fields are separated by bars, to the dispatcher and compares what it
 * does with an expected log. The fake platform and the recording host write to one shared list, so
 * a comparison checks the order of their calls as well as their content. Data rows write the
 * temporary folder as $T, and the test bodies expand it just before use. The later tests cover the
 * returned outcome, whole run lists read from a settings file, and errors from programs and forms.
 */
#include "core/common/apperror.h"
#include "core/config/inistore.h"
#include "core/launch/dispatch.h"
#include "core/launch/launchitem.h"
#include "platform/fake/fakeplatform.h"
#include "support/recordinghost.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// QTest needs the pointer type registered before it can hold it in a data column. Rows carry only
// the address of a rule set.
Q_DECLARE_METATYPE(const LaunchRules *)

class TestDispatch : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString t() const { return m_dir.path(); }
    // Takes its text by value because replace() changes the string in place; the caller's row
    // stays as written. With a folder of /tmp/q, "$T/dir" becomes "/tmp/q/dir".
    QString expand(QString text) const { return text.replace(QLatin1String("$T"), t()); }

private slots:
    void initTestCase();
    void dispatch_data();
    void dispatch();
    void itemLines_data();
    void itemLines();
    void outcome_data();
    void outcome();
    void runListNamesWhatWasNotLaunched();
    void runListCountsEveryEntry();
    void programThatCannotStartRaises();
    void formErrorsAreSwallowed();
};

// Runs once before any data row is used. The files differ in just the traits the dispatcher looks
// at: extension, case of the extension, execute permission, and file or folder.
void TestDispatch::initTestCase()
{
    QDir dir(t());
    testfiles::write(t() + "/prog.exe", "MZ");
    testfiles::write(t() + "/tool.sh", "#!/bin/sh\n");
    // setPermissions replaces the whole set, so read and write are repeated beside the execute
    // bit. The tool.sh row expects a program launch, although the name has no .exe extension.
    QFile::setPermissions(t() + "/tool.sh",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    testfiles::write(t() + "/doc.txt", "text");
    testfiles::write(t() + "/script.qtx", "DEBUG x");
    testfiles::write(t() + "/Upper.QTX", "DEBUG x");
    dir.mkdir(QStringLiteral("dir"));
    // A folder with the script extension, to show that the name alone must not start a script.
    dir.mkdir(QStringLiteral("fake.qtx"));
}

void TestDispatch::dispatch_data()
{
    QTest::addColumn<const LaunchRules *>("rules");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("calls");

    const auto *runList = &launchrules::RunList;
    const auto *tray = &launchrules::TrayEntry;
    // Builds the notice that ends a tray launch. A $T in its arguments survives here and is
    // expanded later with the rest of the row.
    const auto ran = [](const QString &command, const QString &params) {
        return "notify\tquillTray\tRan : " + command + "\n\rParameters: " + params;
    };

    // Run lists.
    QTest::newRow("run list: a divider with a form does nothing")
        << runList << "-|x|-|Tools||||||" << QStringList{};
    // The same two fields do launch under the tray rules below; run lists ask for a third.
    QTest::newRow("run list: two fields are skipped") << runList << "$T/prog.exe|-a" << QStringList{};
    QTest::newRow("run list: a bare path is skipped") << runList << "$T/doc.txt" << QStringList{};
    QTest::newRow("run list: an empty entry is skipped") << runList << "" << QStringList{};
    // A program's parameters are split into arguments, each logged after a tab: "-a b" gives -a
    // and b. The shell rows below log their parameters as one string.
    QTest::newRow("run list: program") << runList << "$T/prog.exe|-a b|Prog|||||||"
                                       << QStringList{"chdir\t$T/", "run-program\t$T/prog.exe\t-a\tb"};
    QTest::newRow("run list: executable script is a program")
        << runList << "$T/tool.sh|x|T" << QStringList{"chdir\t$T/", "run-program\t$T/tool.sh\tx"};
    QTest::newRow("run list: document through the shell, with parameters")
        << runList << "$T/doc.txt|-p|D" << QStringList{"chdir\t$T/", "shell\topen\t$T/doc.txt\t-p"};
    // The working folder is the one that holds the target, so a folder launches from its parent,
    // $T/, and not from inside itself.
    QTest::newRow("run list: folder through the shell")
        << runList << "$T/dir|p|F" << QStringList{"chdir\t$T/", "shell\topen\t$T/dir\tp"};
    QTest::newRow("run list: script gets no parameters")
        << runList << "$T/script.qtx|-p|S" << QStringList{"chdir\t$T/", "run-script\t$T/script.qtx"};
    QTest::newRow("run list: script extension in capitals")
        << runList << "$T/Upper.QTX||S" << QStringList{"chdir\t$T/", "run-script\t$T/Upper.QTX"};
    // The chdir is still logged: the path exists, so the working folder changes before the launch
    // comes to nothing.
    QTest::newRow("run list: folder named like a script does nothing")
        << runList << "$T/fake.qtx|p|S" << QStringList{"chdir\t$T/"};
    // The scheme is matched without regard to case, but the address is passed on as typed. A link
    // gets neither a chdir nor its parameters.
    QTest::newRow("run list: upper-case web link opens")
        << runList << "HTTPS://Example.org/x|p|W" << QStringList{"open\tHTTPS://Example.org/x"};
    // "Q:" reads like a scheme but is not one that opens, and no such path exists, so not even a
    // chdir is logged.
    QTest::newRow("run list: missing drive path does nothing")
        << runList << "Q:\\none\\x.exe|p|M" << QStringList{};
    QTest::newRow("run list: unknown scheme does nothing") << runList << "gopher:hole|p|G" << QStringList{};
    // Under run list rules the form does not depend on the command; compare the tray row for a
    // missing command, which opens none.
    QTest::newRow("run list: missing command still opens its form")
        << runList << "$T/missing.exe|p|M|Tools||||||" << QStringList{"open-form\tTools"};
    QTest::newRow("run list: link, then its form")
        << runList << "mailto:a@b.c||M|Tools" << QStringList{"open\tmailto:a@b.c", "open-form\tTools"};
    QTest::newRow("run list: program, then its form")
        << runList << "$T/prog.exe||P|Tools"
        << QStringList{"chdir\t$T/", "run-program\t$T/prog.exe", "open-form\tTools"};

    // The tray menu entry.
    QTest::newRow("tray: bare path opens as a document")
        << tray << "$T/doc.txt"
        << QStringList{"open\t$T/doc.txt", "notify\tquillTray\tOpened Document: $T/doc.txt"};
    QTest::newRow("tray: two fields launch")
        << tray << "$T/prog.exe|-a"
        << QStringList{"chdir\t$T/", "run-program\t$T/prog.exe\t-a", ran("$T/prog.exe", "-a")};
    // The bar keeps this from counting as a bare path, yet a final bar adds no field, so one field
    // is left where two are needed. Nothing starts, and the notice is sent with both values empty.
    QTest::newRow("tray: one field launches nothing") << tray << "$T/prog.exe|" << QStringList{ran("", "")};
    // The default handler receives no parameters, although the notice still lists them.
    QTest::newRow("tray: folder through the default handler")
        << tray << "$T/dir|p|F" << QStringList{"chdir\t$T/", "open\t$T/dir", ran("$T/dir", "p")};
    QTest::newRow("tray: document through the shell")
        << tray << "$T/doc.txt|p|D"
        << QStringList{"chdir\t$T/", "shell\topen\t$T/doc.txt\tp", ran("$T/doc.txt", "p")};
    QTest::newRow("tray: web link opens but not its form")
        << tray << "https://x.org|p|W|Tools" << QStringList{"open\thttps://x.org", ran("https://x.org", "p")};
    // The form opens after the command and before the notice, which closes the log.
    QTest::newRow("tray: existing command opens its form")
        << tray << "$T/script.qtx|p|S|Tools"
        << QStringList{"chdir\t$T/", "run-script\t$T/script.qtx", "open-form\tTools",
                       ran("$T/script.qtx", "p")};
    // The notice is the whole log: no chdir comes before it and the form stays shut.
    QTest::newRow("tray: a missing command is reported as not found")
        << tray << "$T/nothing|p|N|Tools" << QStringList{"notify\tquillTray\tNot Found : $T/nothing"};

    // The other entry points' differences, as data.
    QTest::newRow("launcher double click: a folder is not a file")
        << &launchrules::LauncherDoubleClick << "$T/dir|p|F" << QStringList{};
    QTest::newRow("launcher double click: scripts through the shell")
        << &launchrules::LauncherDoubleClick << "$T/script.qtx|p|S"
        << QStringList{"chdir\t$T/", "shell\topen\t$T/script.qtx\tp"};
    QTest::newRow("launcher single click: three fields needed")
        << &launchrules::LauncherSingleClick << "$T/doc.txt|p" << QStringList{};
    QTest::newRow("launcher single click: links through the shell")
        << &launchrules::LauncherSingleClick << "https://x.org/a|p|W"
        << QStringList{"chdir\thttps://x.org/", "shell\topen\thttps://x.org/a\tp"};
    // Without trimming, the blanks at the front would belong to the command and those at the end
    // to the form name.
    QTest::newRow("form button: payload trimmed, form opened")
        << &launchrules::FormButton << "  $T/doc.txt|p|D|Tools  "
        << QStringList{"chdir\t$T/", "shell\topen\t$T/doc.txt\tp", "open-form\tTools"};
    QTest::newRow("form button: blank payload does nothing")
        << &launchrules::FormButton << "   " << QStringList{};
    QTest::newRow("form menu entry: scripts through the shell, no form")
        << &launchrules::FormMenuEntry << "$T/script.qtx|p|S|Tools"
        << QStringList{"chdir\t$T/", "shell\topen\t$T/script.qtx\tp"};
}

// Each row gets a fresh platform, so no call carries over. Comparing the full list also proves
// that nothing extra was called, which is all the rows with an empty list check.
void TestDispatch::dispatch()
{
    QFETCH(const LaunchRules *, rules);
    QFETCH(QString, line);
    QFETCH(QStringList, calls);
    FakePlatform platform;
    // The platform is declared first because the host is given its call list and must not outlive
    // it.
    RecordingHost host(platform.calls);
    dispatchLaunchLine(*rules, expand(line), platform, host);
    QStringList expected;
    for (const QString &call : calls)
        expected << expand(call);
    QCOMPARE(platform.calls, expected);
}

void TestDispatch::itemLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("minimumFields");
    QTest::addColumn<QStringList>("fields"); // empty: too few
    QTest::newRow("as the dialog writes it")
        << "/bin/x|-a|X|Tools||||||" << 2 << QStringList{"/bin/x", "-a", "X", "Tools"};
    QTest::newRow("two fields") << "/bin/x|-a" << 2 << QStringList{"/bin/x", "-a", "", ""};
    QTest::newRow("two fields where three are needed") << "/bin/x|-a" << 3 << QStringList{};
    QTest::newRow("no bar: one field") << "/bin/x" << 2 << QStringList{};
    QTest::newRow("divider") << "-||-|||||||" << 3 << QStringList{"-", "", "-", ""};
    // Two fields, not three: a bar ends a field, and nothing follows the last one.
    QTest::newRow("a final bar adds no field") << "/bin/x|-a|" << 3 << QStringList{};
    QTest::newRow("an empty field before a final bar counts")
        << "/bin/x|-a||" << 3 << QStringList{"/bin/x", "-a", "", ""};
    // One field is enough here, so the line is accepted although its command is empty; the item
    // does not insist on a command.
    QTest::newRow("a bar alone is one empty field") << "|" << 1 << QStringList{"", "", "", ""};
    QTest::newRow("an empty line has no field") << "" << 1 << QStringList{};
    // The minimum is compared with all eleven fields, though just the first four are kept.
    QTest::newRow("fields past the fourth are read past")
        << "a|b|c|d|e|f|g|h|i|j|k" << 11 << QStringList{"a", "b", "c", "d"};
}

void TestDispatch::itemLines()
{
    QFETCH(QString, line);
    QFETCH(int, minimumFields);
    QFETCH(QStringList, fields);
    const std::optional<LaunchItem> item = LaunchItem::fromLine(line, minimumFields);
    // An empty expected list stands for a refused line, and the return below keeps the empty
    // optional from being read.
    QCOMPARE(item.has_value(), !fields.isEmpty());
    if (!item)
        return;
    QCOMPARE((QStringList{item->command, item->parameters, item->caption, item->form}), fields);
    // What the dialog writes reads back the same.
    const std::optional<LaunchItem> again = LaunchItem::fromLine(item->toLine(), 4);
    // Rereading asks for four fields, and a final bar adds none. So toLine() has to write a
    // further bar after an empty form, or items such as "/bin/x|-a" would be refused here.
    QVERIFY(again);
    QCOMPARE((QStringList{again->command, again->parameters, again->caption, again->form}), fields);
}

void TestDispatch::outcome_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("shellAccepts");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("notice");
    // The column holds plain int, so the outcomes are converted here and the result is converted
    // again in outcome().
    const auto L = int(LaunchOutcome::Launched), N = int(LaunchOutcome::NotFound),
               O = int(LaunchOutcome::NotOpened);
    QTest::newRow("program") << "$T/prog.exe|-a|P" << true << L << "Ran : $T/prog.exe\n\rParameters: -a";
    QTest::newRow("nothing by that name") << "$T/nothing|p|N" << true << N << "Not Found : $T/nothing";
    QTest::newRow("unknown scheme") << "nosuch:thing|p|N" << true << N << "Not Found : nosuch:thing";
    QTest::newRow("link opened") << "https://x.org|p|W" << true << L
                                 << "Ran : https://x.org\n\rParameters: p";
    // The link has a known scheme but the fake shell refuses it, which must give a different
    // outcome and notice from a target that was not found.
    QTest::newRow("link the desktop cannot open")
        << "https://x.org|p|W" << false << O << "Could Not Open : https://x.org";
    QTest::newRow("document the desktop cannot open")
        << "$T/doc.txt|p|D" << false << O << "Could Not Open : $T/doc.txt";
}

void TestDispatch::outcome()
{
    QFETCH(QString, line);
    QFETCH(bool, shellAccepts);
    QFETCH(int, outcome);
    QFETCH(QString, notice);
    FakePlatform platform;
    platform.shellAccepts = shellAccepts;
    RecordingHost host(platform.calls);
    QCOMPARE(int(dispatchLaunchLine(launchrules::TrayEntry, expand(line), platform, host)), outcome);
    // Comparing the filtered list as a whole shows that one launch sends exactly one notice.
    QCOMPARE(platform.calls.filter(QStringLiteral("notify")),
             QStringList{"notify\tquillTray\t" + expand(notice)});
}

void TestDispatch::runListNamesWhatWasNotLaunched()
{
    const QString cfg = t() + "/notlaunched.cfg";
    testfiles::write(cfg,
                     expand("[QTStartUp]\nCount=3\n1=$T/gone.exe|x|G\n2=$T/prog.exe|x|P\n3=-\n").toUtf8());
    TIniStore store(cfg);
    FakePlatform platform;
    RecordingHost host(platform.calls);
    QStringList entries;
    ReadNumberedList(store, QStringLiteral("QTStartUp"), entries);
    QStringList notLaunched;
    // All three entries are counted, but only the missing program is reported by its full line.
    // The divider is left out of that list because it had nothing to launch.
    QCOMPARE(RunLaunchList(entries, platform, host, &notLaunched), 3);
    QCOMPARE(notLaunched, QStringList{expand("$T/gone.exe|x|G")});
    QVERIFY(platform.calls.contains(expand("run-program\t$T/prog.exe\tx"))); // the list went on
}

void TestDispatch::runListCountsEveryEntry()
{
    const QString cfg = t() + "/runlist.cfg";
    // Count says 4 while key 4 is absent, and the result is still 4. The divider and the bare
    // document path are counted too, although only the program leaves calls in the log.
    testfiles::write(cfg, expand("[QTStartUp]\nCount=4\n1=-\n2=$T/doc.txt\n3=$T/prog.exe|x|P\n").toUtf8());
    TIniStore store(cfg);
    FakePlatform platform;
    RecordingHost host(platform.calls);
    QStringList entries;
    ReadNumberedList(store, QStringLiteral("QTStartUp"), entries);
    QCOMPARE(RunLaunchList(entries, platform, host), 4);
    QCOMPARE(platform.calls, (QStringList{expand("chdir\t$T/"), expand("run-program\t$T/prog.exe\tx")}));
}

void TestDispatch::programThatCannotStartRaises()
{
    FakePlatform platform;
    // Makes the fake platform refuse to start programs; the number comes back at the end of the
    // error message, after the parameters in their unsplit form.
    platform.startError = 13;
    RecordingHost host(platform.calls);
    try {
        dispatchLaunchLine(launchrules::RunList, expand("$T/prog.exe|-a b|P|Tools"), platform, host);
        QFAIL("no error");
    } catch (const AppError &error) {
        QCOMPARE(error.message(), expand("Failed to execute $T/prog.exe -a b : 13"));
    }
    QVERIFY(!platform.calls.contains(QStringLiteral("open-form\tTools"))); // the error ends the launch
}

void TestDispatch::formErrorsAreSwallowed()
{
    FakePlatform platform;
    RecordingHost host(platform.calls);
    // A form that fails must not spoil a launch that worked: the call returns normally and the
    // usual notice is still the last entry.
    host.failForms = true;
    dispatchLaunchLine(launchrules::TrayEntry, expand("$T/doc.txt|p|D|Broken"), platform, host);
    QVERIFY(platform.calls.last().startsWith(QLatin1String("notify\tquillTray\tRan : ")));
}

// Builds main() with a QCoreApplication, so no display is needed. The .moc include after it is
// required because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestDispatch)
#include "tst_dispatch.moc"
