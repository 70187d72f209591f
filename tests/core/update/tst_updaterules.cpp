/*
 * Checks the rules behind the update window without network or display. Table tests feed
 * comparePublished, readUpdateDescription, judgeUpdate and feedbackMailLink one row at a time; the
 * other tests state their few cases directly. The functions build on one another: a description is
 * read from bytes, its version is ordered against the installed one, and the verdict decides what
 * to offer. No state passes between tests, so rows can be added or moved freely.
 */
#include "core/update/appversion.h"
#include "core/update/feedbackmail.h"
#include "core/update/updatedescription.h"

#include <QTest>

// QTest keeps table values in QVariant, so addColumn<VersionOrder> needs the type declared before
// its first use.
Q_DECLARE_METATYPE(VersionOrder)

class TestUpdateRules : public QObject {
    Q_OBJECT
private slots:
    // QTest runs a slot ending in _data first, then calls the slot without that ending once for
    // each row; the names must stay in step.
    void comparePublished_data();
    void comparePublished();
    void readDescription_data();
    void readDescription();
    void verdictButtons_data();
    void verdictButtons();
    void noVersionGivenOffersNothing();
    void webAddresses();
    void feedbackLink_data();
    void feedbackLink();
    void messageLinesFollowTheBox();
};

void TestUpdateRules::comparePublished_data()
{
    // Each row streams its values in the order of these columns, and QFETCH finds them again by
    // these names.
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QString>("published");
    QTest::addColumn<VersionOrder>("order");
    using O = VersionOrder;
    QTest::newRow("equal") << "1.2.3.4"
                           << "1.2.3.4" << O::Same;
    QTest::newRow("blanks around are not a difference") << "1.2.3.4"
                                                        << " 1.2.3.4 " << O::Same;
    QTest::newRow("newer build") << "1.2.3.4"
                                 << "1.2.3.5" << O::Newer;
    // Compared as text, "1.10" would sort before "1.9" because '1' is less than '9'; as numbers,
    // 10 beats 9.
    QTest::newRow("numbers, not letters: 10 > 9") << "1.9.0.0"
                                                  << "1.10.0.0" << O::Newer;
    QTest::newRow("older is not an update") << "1.10.0.0"
                                            << "1.9.9.9" << O::Older;
    // The first part that differs decides: 1 is less than 2, so the 99 after it has no say.
    QTest::newRow("older major, larger minor") << "2.0.0.0"
                                               << "1.99.0.0" << O::Older;
    QTest::newRow("short form, missing parts are 0") << "2.1.0.0"
                                                     << "2.1" << O::Same;
    QTest::newRow("leading zeros") << "1.2.0.0"
                                   << "01.02.00.00" << O::Same;
    // The first four parts match the installed version, yet a fifth makes the whole text
    // unreadable instead of being dropped.
    QTest::newRow("five parts") << "1.0.0.0"
                                << "1.0.0.0.1" << O::Unreadable;
    QTest::newRow("words") << "1.0.0.0"
                           << "latest" << O::Unreadable;
    QTest::newRow("empty part") << "1.0.0.0"
                                << "1..0.0" << O::Unreadable;
    // QString::toInt would take "+2" as 2, so a bare conversion of the parts is not enough to pass
    // this row.
    QTest::newRow("sign") << "1.0.0.0"
                          << "+2.0.0.0" << O::Unreadable;
    QTest::newRow("blank inside") << "1.0.0.0"
                                  << "1. 2.0.0" << O::Unreadable;
    QTest::newRow("empty") << "1.0.0.0"
                           << "" << O::Unreadable;
}

void TestUpdateRules::comparePublished()
{
    QFETCH(QString, installed);
    QFETCH(QString, published);
    QFETCH(VersionOrder, order);
    // The leading :: is needed, because inside the class the test slot of the same name hides the
    // free function.
    QCOMPARE(::comparePublished(installed, published), order);
}

void TestUpdateRules::readDescription_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("appUrl");
    QTest::addColumn<QStringList>("notes");
    QTest::addColumn<bool>("given");
    // This must equal the page that readDescription() passes in as the default; rows that end up
    // with `site` expect that fallback.
    const QString site = QStringLiteral("https://site.example/");
    QTest::newRow("complete") << QByteArray("[Header]\r\nVersion=2.0.0.0\r\nURL=https://dl.example/q.deb\r\n"
                                            "AppURL=https://app.example/\r\n[ReleaseNotes]\r\nCount=3\r\n"
                                            "1=First\r\n2=Second line\r\n3=Third\r\n")
                              << "2.0.0.0"
                              << "https://dl.example/q.deb"
                              << "https://app.example/" << QStringList{"First", "Second line", "Third"}
                              << true;
    QTest::newRow("keys any case, LF lines")
        << QByteArray("[header]\nversion=3.1.0.0\nurl=http://x/\n") << "3.1.0.0"
        << "http://x/" << site << QStringList() << true;
    QTest::newRow("no URL or AppURL: the default page")
        << QByteArray("[Header]\nVersion=2.0.0.0\n") << "2.0.0.0"
        << "" << site << QStringList() << true;
    // A key that is there but empty differs from a missing one: it gives no page at all, which in
    // verdictButtons rules out an offer.
    QTest::newRow("AppURL empty stays empty")
        << QByteArray("[Header]\nVersion=2.0.0.0\nAppURL=\n") << "2.0.0.0"
        << ""
        << "" << QStringList() << true;
    QTest::newRow("no Header: the defaults") << QByteArray("[Other]\nVersion=9.9.9.9\n") << "1.0.0.0"
                                             << "" << site << QStringList() << false;
    QTest::newRow("not an INI text at all") << QByteArray("<html><body>Not found</body></html>") << "1.0.0.0"
                                            << "" << site << QStringList() << false;
    QTest::newRow("empty file") << QByteArray() << "1.0.0.0"
                                << "" << site << QStringList() << false;
}

void TestUpdateRules::readDescription()
{
    QFETCH(QByteArray, file);
    const UpdateDescription d = readUpdateDescription(file, QStringLiteral("https://site.example/"));
    // QTEST compares with the current row's column of that name, so the expected values need no
    // QFETCH.
    QTEST(d.version, "version");
    QTEST(d.downloadUrl, "url");
    QTEST(d.appUrl, "appUrl");
    QTEST(d.releaseNotes, "notes");
    QTEST(d.versionGiven, "given");
}

void TestUpdateRules::verdictButtons_data()
{
    QTest::addColumn<QString>("published");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("appUrl");
    QTest::addColumn<bool>("offer");
    QTest::addColumn<bool>("direct");
    QTest::addColumn<bool>("app");
    QTest::newRow("same: nothing offered") << "1.5.0.0"
                                           << "https://d/"
                                           << "https://a/" << false << true << true;
    // An offer needs a newer version and an application page; a missing download address does not
    // stop it.
    QTest::newRow("newer: offered") << "1.6.0.0"
                                    << ""
                                    << "https://a/" << true << false << true;
    QTest::newRow("newer without a page: nowhere to go") << "1.6.0.0"
                                                         << "https://d/"
                                                         << "" << false << true << false;
    QTest::newRow("older: not offered") << "1.4.9.9"
                                        << "https://d/"
                                        << "" << false << true << false;
    // A blank address counts as none, so "direct" is false.
    QTest::newRow("unreadable: not offered") << "soon"
                                             << " "
                                             << "https://a/" << false << false << true;
}

void TestUpdateRules::verdictButtons()
{
    QFETCH(QString, published);
    QFETCH(QString, url);
    QFETCH(QString, appUrl);
    // The first three fields are all strings, so reordering them in UpdateDescription would still
    // compile here and silently swap version and addresses.
    const UpdateVerdict v = judgeUpdate(QStringLiteral("1.5.0.0"), {published, url, appUrl, {}, true});
    QTEST(v.offerDownload, "offer");
    QTEST(v.directDownload, "direct");
    QTEST(v.appPage, "app");
    // The summary names the published version whatever the verdict, even an unreadable one such as
    // "soon".
    QVERIFY(v.summary.contains(published.trimmed()));
}

void TestUpdateRules::noVersionGivenOffersNothing()
{
    // The default version is newer than this one, but the file never said so.
    const UpdateVerdict v = judgeUpdate(
        QStringLiteral("0.1.0.0"), {QStringLiteral("1.0.0.0"), {}, QStringLiteral("https://a/"), {}, false});
    QCOMPARE(v.order, VersionOrder::Unreadable);
    QVERIFY(!v.offerDownload);
    QVERIFY(v.summary.contains(u"gives no version"));
}

void TestUpdateRules::webAddresses()
{
    QVERIFY(isWebAddress(u"http://a/"));
    QVERIFY(isWebAddress(u"HTTPS://a/"));
    QVERIFY(!isWebAddress(u"file:///etc/passwd"));
    QVERIFY(!isWebAddress(u"/usr/bin/xterm"));
    // Blanks are not trimmed here, so an address with one in front is refused.
    QVERIFY(!isWebAddress(u" https://a/"));
}

void TestUpdateRules::feedbackLink_data()
{
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("link");
    // The underscore in this fixed part stays plain; only the subject and the lines that follow
    // are escaped.
    const QString head = QStringLiteral("mailto:me@x.example?subject=quillTray%20Feedback_");
    QTest::newRow("empty subject and message") << "" << QStringList() << head + "&body=";
    QTest::newRow("spaces and punctuation")
        << "Bug: menu, icons & \"drives\"!" << QStringList{"Hi"}
        << head + "Bug%3A%20menu%2C%20icons%20%26%20%22drives%22%21&body=Hi%0D%0A";
    // The last line gets its %0D%0A too, so the breaks equal the lines in number: two here, none
    // for an empty message.
    QTest::newRow("two lines, each ends with CR LF") << "x" << QStringList{"Line one.", "Two\tthree"}
                                                     << head + "x&body=Line%20one%2E%0D%0ATwo%09three%0D%0A";
    // QUrl::toPercentEncoding leaves these four marks alone unless told to include them.
    QTest::newRow("URL-safe marks are escaped too")
        << "a-b_c.d~e" << QStringList() << head + "a%2Db%5Fc%2Ed%7Ee&body=";
    // One é is two UTF-8 bytes and so two escapes, %C3%A9. In the literal, \xa9 ends at 't'
    // because that is no hex digit.
    QTest::newRow("non-ASCII as UTF-8 bytes")
        << QString::fromUtf8("\xc3\xa9t\xc3\xa9") << QStringList() << head + "%C3%A9t%C3%A9&body=";
}

void TestUpdateRules::feedbackLink()
{
    QFETCH(QString, subject);
    QFETCH(QStringList, lines);
    QTEST(feedbackMailLink(QStringLiteral("me@x.example"), subject, lines), "link");
}

void TestUpdateRules::messageLinesFollowTheBox()
{
    // An empty box gives no lines, where a plain split would give one empty line.
    QCOMPARE(messageLines(QString()), QStringList());
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    QCOMPARE(messageLines(QStringLiteral("a\nb")), (QStringList{"a", "b"}));
    // A final line break ends its line and starts no new one; a second break, as below, adds one
    // empty line.
    QCOMPARE(messageLines(QStringLiteral("a\n")), QStringList{"a"});
    QCOMPARE(messageLines(QStringLiteral("a\n\n")), (QStringList{"a", ""}));
}

// A QCoreApplication is enough for these rules, so the test also runs without a display.
QTEST_GUILESS_MAIN(TestUpdateRules)
#include "tst_updaterules.moc"
