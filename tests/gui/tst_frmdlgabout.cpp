/*
 * Runs the about box against a fake platform and a small HTTP server inside the test. The box
 * takes its addresses from a configuration file written just before it is created, and its first
 * showing starts the update check in the background. Tests of the check therefore show the box,
 * wait until its status text changes, and then compare fields, buttons and warnings. Addresses the
 * box opens are recorded by the platform instead of reaching a browser or mail program. The
 * download code has to be provided before any box checks for updates.
 */
#include "core/update/productinfo.h"
#include "gui/common/lazymodule.h"
#include "gui/dialogs/frmdlgabout.h"
#include "gui/dialogs/linklabel.h"
#include "platform/fake/fakeplatform.h"
#include "platform/network/downloadfile.h"
#include "support/localhttpserver.h"
#include "support/testfiles.h"
#include "support/testscripthost.h"
#include "support/versions.h"

#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

using namespace std::chrono_literals;

namespace {

constexpr auto kPath = "/files/quillTray.brightfenUDF";

// An about box on a fake platform, reading its addresses from a
// configuration file whose update address points at the test's server.
struct AboutBox {
    // The file has to exist before the box is built from it. Callers pass only the keys, as the
    // section heading is added here. The short default time limit lets the case of a silent server
    // end well inside the five seconds that updateCheck waits.
    explicit AboutBox(const QByteArray &aboutSection, DownloadFile::Limits limits = {1s, 64 * 1024, 5})
    {
        testfiles::write(config(), "[About]\n" + aboutSection);
        frm = std::make_unique<TfrmDLGAbout>(platform, dialogs, config(), limits);
    }
    QString config() const { return dir.filePath("QuillTray.cfg"); }
    // True after a failure as well as after a success, since it only looks for the text shown
    // during a check. It says something useful only after show(), which sets that text.
    bool checkDone() const { return frm->stUpdateStatus->text() != u"Checking for a new version..."; }

    QTemporaryDir dir;
    FakePlatform platform;
    RecordingDialogs dialogs;
    // Declared last and so destroyed first, while the platform and the dialogs it was given still
    // exist.
    std::unique_ptr<TfrmDLGAbout> frm;
};

// AppURL here is the default page: it is used when the update file names none.
QByteArray serverSettings(const LocalHttpServer &server, const QString &path = QLatin1String(kPath))
{
    return "UpdateURL=" + server.url(path).toLatin1() +
           "\nAppURL=https://default.example/\n"
           "FeedbackMail=feedback@quill.example\n";
}

QColor textColor(const QWidget *w)
{
    return w->palette().color(QPalette::Text);
}

} // namespace

class TestFrmDLGAbout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void versionRowsFromTheBuildAndThePlatform();
    void treeNodesShowTheirPages();
    void feedbackMailLinkBytes();
    void updateCheck_data();
    void updateCheck();
    void checkRunsWithoutBlockingTheBox();
    void noUpdateAddressFetchesNothing();
    void everyOpeningChecksOnce();
    void addressButtonsOpenOnlyWebAddresses();
    void linkLabelsHoverAndOpen();
};

// The box's downloads, linked in here instead of loaded from the module
// beside the tray program.
void TestFrmDLGAbout::initTestCase()
{
    // Must come before the first check, which asks for the module by this name.
    provideModule("download", &newDownloadFile);
}

void TestFrmDLGAbout::versionRowsFromTheBuildAndThePlatform()
{
    AboutBox box("");
    const ProductInfo product = productInfo();
    QCOMPARE(box.frm->windowTitle(), "About quillTray " + product.fileVersion);
    QCOMPARE(box.frm->txtCurrentVersion->text(), product.fileVersion);
    QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$"))
                .match(product.fileVersion)
                .hasMatch());
    // Rows are compared by position, so the order matters as much as the text. The user and
    // computer names are those the fake platform reports.
    const QStringList expected[] = {
        {"Version", product.fileVersion},     {"Product Version", QStringLiteral(QUILLTRAY_VERSION)},
        {"Description", product.description}, {"Comments", product.comments},
        {"Copyright", product.copyright},     {"Current Username", "tester"},
        {"Computer Name", "testhost"},
    };
    QTableWidget *vlApp = box.frm->vlApp;
    QCOMPARE(vlApp->rowCount(), int(std::size(expected)));
    QCOMPARE(vlApp->horizontalHeaderItem(0)->text(), QStringLiteral("Property"));
    QCOMPARE(vlApp->horizontalHeaderItem(1)->text(), QStringLiteral("Value"));
    for (int row = 0; row < vlApp->rowCount(); ++row) {
        QCOMPARE((QStringList{vlApp->item(row, 0)->text(), vlApp->item(row, 1)->text()}), expected[row]);
        QVERIFY(!(vlApp->item(row, 1)->flags() & Qt::ItemIsEditable));
    }
    // The expected texts come from the same productInfo() as the table, so two empty strings would
    // have compared equal above. This makes sure there is something to show.
    for (const QString &text : {product.description, product.comments, product.copyright})
        QVERIFY(!text.isEmpty());
}

void TestFrmDLGAbout::treeNodesShowTheirPages()
{
    AboutBox box("");
    QTreeWidget *tv = box.frm->tvAbout;
    QCOMPARE(box.frm->nbAbout->currentIndex(), int(TfrmDLGAbout::AboutPage)); // the first node at creation
    // Pairs a caption with one control that lives on its page, so the test does not depend on page
    // numbers. The About node comes last because its page is already open at the start; by then
    // another page is showing and the selection has to change it.
    const QPair<QString, QWidget *> nodes[] = {
        {"Application Details", box.frm->vlApp}, {"Feedback", box.frm->memMessage},
        {"With Thanks", box.frm->linkLabels[0]}, {"Updates", box.frm->memReleaseNotes},
        {"Links", box.frm->linkLabels.last()},   {"About quillTray", box.frm->memAbout},
    };
    for (const auto &[caption, control] : nodes) {
        // Nodes are nested, so a search without MatchRecursive would see only the top level and
        // miss "Application Details".
        const QList<QTreeWidgetItem *> found = tv->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
        QCOMPARE(found.size(), 1);
        tv->setCurrentItem(found[0]);
        QVERIFY2(box.frm->nbAbout->currentWidget()->isAncestorOf(control), qPrintable(caption));
    }
    QCOMPARE(tv->topLevelItem(0)->child(0)->text(0), QStringLiteral("Application Details"));
    QVERIFY(tv->topLevelItem(0)->isExpanded());
}

void TestFrmDLGAbout::feedbackMailLinkBytes()
{
    AboutBox box("FeedbackMail=feedback@quill.example\n");
    box.frm->txtFeedbackSubject->setText(QStringLiteral("Menu & tray: 2 bugs!"));
    box.frm->memMessage->setPlainText(QStringLiteral("First line.\nSecond\tline"));
    box.frm->SpeedButton1->click();
    // Line breaks become %0D%0A although the text box holds plain newlines, and the last line gets
    // one too. Punctuation such as the full stop is also encoded (%2E), while the underscore
    // between the fixed subject and the user's text stays.
    QCOMPARE(box.platform.calls,
             QStringList{"open\tmailto:feedback@quill.example?subject=quillTray%20Feedback_"
                         "Menu%20%26%20tray%3A%202%20bugs%21"
                         "&body=First%20line%2E%0D%0ASecond%09line%0D%0A"});
}

void TestFrmDLGAbout::updateCheck_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("internetVersion");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("downloadUrl");
    QTest::addColumn<QString>("appUrl");
    // The three buttons follow different rules: "download" needs a newer version and a page to go
    // to, "direct" needs a URL in the update file, and "app" needs just a page address.
    QTest::addColumn<bool>("download"); // "Go to Download Page" enabled
    QTest::addColumn<bool>("direct");
    QTest::addColumn<bool>("app");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QString>("warning"); // part of the "Download Error!" message, empty: none
    const QString mine = productInfo().fileVersion;
    const QByteArray full = "\nURL=https://dl.example/q.deb\nAppURL=https://app.example/\n";
    const QString hint = QStringLiteral("Press \"Check for New Version\"");
    const QColor green = Qt::darkGreen;
    // An equal version is shown in green and not offered, yet the direct download stays enabled
    // because the file has a URL.
    QTest::newRow("equal") << kPath << "[Header]\nVersion=" + mine.toLatin1() + full << mine << green
                           << "https://dl.example/q.deb"
                           << "https://app.example/" << false << true << true << ""
                           << "";
    QTest::newRow("newer, three notes")
        << kPath
        << "[Header]\nVersion=" + versions::newer().toLatin1() + full +
               "[ReleaseNotes]\nCount=3\n1=Faster menu\n2=Fixes\n3=More icons\n"
        << versions::newer() << QColor(Qt::red) << "https://dl.example/q.deb"
        << "https://app.example/" << true << true << true << "Faster menu\nFixes\nMore icons"
        << "";
    QTest::newRow("older is not offered")
        << kPath << "[Header]\nVersion=" + versions::older().toLatin1() + full << versions::older() << green
        << "https://dl.example/q.deb"
        << "https://app.example/" << false << true << true << ""
        << "";
    // An AppURL that is absent falls back to the one in the configuration, so there is still a
    // page to go to.
    QTest::newRow("missing URL and AppURL: the default page")
        << kPath << "[Header]\nVersion=" + versions::newer().toLatin1() + "\n"
        << versions::newer() << QColor(Qt::red) << ""
        << "https://default.example/" << true << false << true << ""
        << "";
    // An AppURL that is present but empty does not fall back. The version is newer and shown in
    // red, but both page buttons stay disabled.
    QTest::newRow("AppURL empty: newer, but no page to go to")
        << kPath << "[Header]\nVersion=" + versions::newer().toLatin1() + "\nAppURL=\n"
        << versions::newer() << QColor(Qt::red) << ""
        << "" << false << false << false << ""
        << "";
    QTest::newRow("no Header: the defaults")
        << kPath << QByteArray("[Other]\nVersion=9.0.0.0\n") << "1.0.0.0" << QColor(Qt::black) << ""
        << "https://default.example/" << false << false << true << ""
        << "";
    // The server has no answer set up for this path and replies with 404.
    QTest::newRow("error status") << "/elsewhere" << QByteArray() << "not checked" << QColor(Qt::black) << ""
                                  << "" << false << false << false << hint << "answered 404 Not Found";
    QTest::newRow("never answers") << "/silent" << QByteArray() << "not checked" << QColor(Qt::black) << ""
                                   << "" << false << false << false << hint << "No answer from";
    QTest::newRow("oversized") << "/big" << QByteArray() << "not checked" << QColor(Qt::black) << ""
                               << "" << false << false << false << hint
                               << QStringLiteral("larger than %L1 bytes").arg(65536);
}

void TestFrmDLGAbout::updateCheck()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, file);
    QFETCH(QColor, color);
    QFETCH(QString, warning);

    LocalHttpServer server;
    server.answer(kPath, {.body = file});
    server.answer("/silent", {.silent = true});
    // Two megabytes against a limit of 65536 bytes, 32 times too much.
    server.answer("/big", {.body = QByteArray(2 * 1024 * 1024, '[')});
    AboutBox box(serverSettings(server, path));
    TfrmDLGAbout &frm = *box.frm;
    frm.show();
    // The check runs in the event loop, which this macro keeps going while it waits.
    QTRY_VERIFY_WITH_TIMEOUT(box.checkDone(), 5000);

    QTEST(frm.txtInternetVersion->text(), "internetVersion");
    QCOMPARE(textColor(frm.txtInternetVersion), color);
    QVERIFY(frm.txtInternetVersion->font().bold());
    QTEST(frm.txtDownloadURL->text(), "downloadUrl");
    QTEST(frm.txtAppURL->text(), "appUrl");
    QTEST(frm.btnDownload->isEnabled(), "download");
    QTEST(frm.btnDirectDownload->isEnabled(), "direct");
    QTEST(frm.btnAppURL->isEnabled(), "app");
    QFETCH(QString, notes);
    // After a failed check the release notes keep their earlier text, of which the row gives only
    // the beginning. After a successful one the text must match completely, and an empty row means
    // the notes were cleared.
    if (notes.startsWith(u"Press"))
        QVERIFY(frm.memReleaseNotes->toPlainText().startsWith(notes)); // kept as it was
    else
        QCOMPARE(frm.memReleaseNotes->toPlainText(), notes);
    // The button is disabled during a check and must come back whether the check succeeded or not.
    QVERIFY(frm.SpeedButton3->isEnabled());
    if (warning.isEmpty()) {
        QCOMPARE(box.dialogs.shown, QStringList());
    } else {
        QCOMPARE(box.dialogs.shown.size(), 1);
        QVERIFY2(box.dialogs.shown[0].startsWith(u"warning: Download Error!: ") &&
                     box.dialogs.shown[0].contains(warning),
                 qPrintable(box.dialogs.shown[0]));
        QCOMPARE(frm.stUpdateStatus->text(), QStringLiteral("The update check failed."));
    }
    // Exactly one request, so a failed check is not tried again by itself.
    QCOMPARE(server.requests, QStringList{path});
}

void TestFrmDLGAbout::checkRunsWithoutBlockingTheBox()
{
    LocalHttpServer server;
    server.answer("/silent", {.silent = true});
    // The server stays silent, so the limit of two seconds keeps the check pending while the box
    // is used below.
    AboutBox box(serverSettings(server, "/silent"), {2s, 4096, 5});
    TfrmDLGAbout &frm = *box.frm;
    frm.show(); // returns at once: the check runs in the background
    QCOMPARE(frm.stUpdateStatus->text(), QStringLiteral("Checking for a new version..."));
    QVERIFY(!frm.SpeedButton3->isEnabled());
    // Waits for the request to reach the server, so that what follows happens during a real
    // download and not before it.
    QTRY_COMPARE(server.requests.size(), 1);
    // The box answers meanwhile: pages change, text can be typed.
    frm.tvAbout->setCurrentItem(frm.tvAbout->topLevelItem(1));
    QCOMPARE(frm.nbAbout->currentIndex(), int(TfrmDLGAbout::FeedbackPage));
    QTest::keyClicks(frm.txtFeedbackSubject, "typed");
    QCOMPARE(frm.txtFeedbackSubject->text(), QStringLiteral("typed"));
    // Confirms that the steps above took place while the check was still running.
    QVERIFY(!box.checkDone());
    // Closing the box while it checks abandons the download quietly.
    box.frm.reset();
    // The reference frm is no longer valid here, so only the server and the other members of the
    // fixture may be used. The wait gives a late result the time to show a message, which must not
    // happen.
    QTest::qWait(100);
    QCOMPARE(box.dialogs.shown, QStringList());
}

void TestFrmDLGAbout::noUpdateAddressFetchesNothing()
{
    LocalHttpServer server;
    AboutBox box("UpdateURL=\n");
    box.frm->show();
    QVERIFY(box.frm->stUpdateStatus->text().startsWith(u"No update address is set"));
    // The status names the configuration file, so the user learns where the address belongs.
    QVERIFY(box.frm->stUpdateStatus->text().contains(box.config()));
    QVERIFY(!box.frm->SpeedButton3->isEnabled());
    // Nothing claims a version nobody published, and no text sends the
    // user to the disabled button.
    QCOMPARE(box.frm->txtInternetVersion->text(), QStringLiteral("not checked"));
    QVERIFY(!box.frm->memReleaseNotes->toPlainText().contains(box.frm->SpeedButton3->text()));
    QVERIFY(box.frm->memReleaseNotes->toPlainText().contains(u"UpdateURL"));
    // Leaves time for a warning that a check started by mistake would bring up.
    QTest::qWait(50);
    QCOMPARE(box.dialogs.shown, QStringList());
}

void TestFrmDLGAbout::everyOpeningChecksOnce()
{
    LocalHttpServer server;
    server.answer(kPath, {.body = "[Header]\nVersion=1.0.0.0\n"});
    const QByteArray settings = serverSettings(server);
    // A new box is made in each round while the server stays, so its requests add up: 1 after the
    // first round and 2 after the second.
    for (int opening = 1; opening <= 2; ++opening) {
        AboutBox box(settings);
        box.frm->show();
        QTRY_VERIFY(box.checkDone());
        box.frm->hide();
        box.frm->show(); // later showings of the same box do not check again
        // A request sent by the second showing would need a moment to arrive; without the wait the
        // count could look right too early.
        QTest::qWait(50);
        QCOMPARE(server.requests.size(), opening);
    }
    QCOMPARE(QDir(QDir::tempPath()).entryList({"*.brightfenUDF"}), QStringList()); // nothing left behind
}

void TestFrmDLGAbout::addressButtonsOpenOnlyWebAddresses()
{
    LocalHttpServer server;
    // One address with a scheme that is not for the web, and one whose scheme is in capitals,
    // which must still be accepted.
    server.answer(kPath, {.body = "[Header]\nVersion=" + versions::newer().toLatin1() +
                                  "\nURL=file:///etc/passwd\nAppURL=HTTPS://app.example/\n"});
    AboutBox box(serverSettings(server));
    box.frm->show();
    QTRY_VERIFY(box.checkDone());
    // Enabling depends only on an address being there; what kind it is gets checked at the click.
    QVERIFY(box.frm->btnDirectDownload->isEnabled());
    box.frm->btnDirectDownload->click(); // not a web address: ignored
    box.frm->btnDownload->click();
    box.frm->btnAppURL->click();
    // Two equal entries, because the download page and the application page are both AppURL. The
    // file address left no call.
    QCOMPARE(box.platform.calls, (QStringList{"open\tHTTPS://app.example/", "open\tHTTPS://app.example/"}));
}

void TestFrmDLGAbout::linkLabelsHoverAndOpen()
{
    AboutBox box("AppURL=https://site.example/\n");
    QStringList addresses;
    for (LinkLabel *label : box.frm->linkLabels) {
        QVERIFY(!label->font().bold() && !label->font().italic());
        // Enter and leave events are sent straight to the label, so the result does not depend on
        // where the real pointer is.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(label, &enter);
        QVERIFY(label->font().bold() && label->font().italic());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(label, &leave);
        QVERIFY(!label->font().bold() && !label->font().italic());
        QTest::mouseClick(label, Qt::LeftButton);
        // The tool tip holds the address the label opens, which gives the expected call for this
        // click.
        addresses << "open\t" + label->toolTip();
    }
    QCOMPARE(box.frm->linkLabels.size(), 5); // three thanks, two links
    QVERIFY(addresses.contains("open\thttps://site.example/"));
    // Comparing the whole list shows that each click opened one address, its own, and that
    // hovering opened none.
    QCOMPARE(box.platform.calls, addresses);
}

QTEST_MAIN(TestFrmDLGAbout)
#include "tst_frmdlgabout.moc"
