/*
 * Drives the help viewer with pages on disk and simulated mouse clicks, then checks which page,
 * pictures and desktop calls result. The one-time setup writes a small tree of linked pages and
 * pictures into a temporary folder, and the tests load from there. A page has to be loaded and the
 * window exposed before a link is clicked, because the click goes to the place where the link's
 * text is laid out. The fake platform is shared by the tests and records calls, so its list is
 * emptied before each one.
 */
#include "gui/editor/frmdlghtmlviewer.h"
#include "platform/fake/fakeplatform.h"
#include "support/testfiles.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

namespace {

// PNG is lossless, so the exact colour can be looked for on the screen later. A failed save marks
// the test as failed but leaves only this helper, and the caller goes on.
void writePicture(const QString &path, QColor color)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(color);
    QVERIFY(image.save(path, "PNG"));
}

// Clicks the link whose text is `text` on the page shown.
void clickLink(TfrmDLGHTMLViewer &viewer, const QString &text)
{
    // The search starts at the top and the first match wins, so a link text must not occur earlier
    // on the page. Text that is absent gives a null cursor.
    const QTextCursor found = viewer.htmViewer->document()->find(text);
    QVERIFY2(!found.isNull(), qPrintable(text));
    QTextCursor inside(viewer.htmViewer->document());
    // One character past the start lies within the link: for "Web" the point clicked is between
    // "W" and "e", not on the link's outer edge.
    inside.setPosition(found.selectionStart() + 1);
    viewer.htmViewer->ensureCursorVisible();
    const QPoint point = viewer.htmViewer->cursorRect(inside).center();
    QTest::mouseClick(viewer.htmViewer->viewport(), Qt::LeftButton, {}, point);
}

// Only an exact colour match counts, so blended edge pixels are passed over and the solid inside
// of a picture is what gets found.
bool shows(TfrmDLGHTMLViewer &viewer, QColor color)
{
    const QImage image = viewer.htmViewer->viewport()->grab().toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (QColor(image.pixel(x, y)) == color)
                return true;
        }
    }
    return false;
}

} // namespace

class TestHTMLViewer : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    FakePlatform m_platform;
    QString help(const QString &name) const { return m_dir.filePath("help/" + name); }

private slots:
    void initTestCase();
    // Qt Test calls this before each data row too, so the comparisons of the whole call list see
    // one row's calls only.
    void init() { m_platform.calls.clear(); }
    void relativeLinksLoadPagesInPlace_data();
    void relativeLinksLoadPagesInPlace();
    void picturesComeFromThePageFolder();
    void webAndMailLinksGoToTheDesktop_data();
    void webAndMailLinksGoToTheDesktop();
    void missingPagesAndFragmentsKeepThePage_data();
    void missingPagesAndFragmentsKeepThePage();
    void showOpensMaximisedAndModal();
};

void TestHTMLViewer::initTestCase()
{
    QVERIFY(QDir(m_dir.path()).mkpath("help/sub/deeper"));
    testfiles::write(
        help("index.html"),
        "<html><body><h1>Index page</h1><img src=\"pic.png\" width=\"40\" height=\"40\">"
        "<p><a href=\"page2.html\">Page two</a></p><p><a href=\"sub\\page3.html\">Back slash</a></p>"
        "<p><a href=\"sub/page3.html\">Forward slash</a></p>"
        "<p><a href=\"https://example.org/x\">Web</a></p>"
        "<p><a href=\"mailto:someone@example.org\">Mail</a></p>"
        "<p><a href=\"missing.html\">Missing</a></p><p><a href=\"#end\">Fragment</a></p>"
        "<p><a name=\"end\">The end</a></p></body></html>");
    testfiles::write(help("page2.html"), "<p>Second page</p>");
    testfiles::write(help("sub/page3.html"), "<img src=\"pic.png\" width=\"40\" height=\"40\">"
                                             "<p><a href=\"..\\index.html\">Up</a></p>"
                                             "<p><a href=\"deeper/page4.html\">Deeper</a></p>");
    testfiles::write(help("sub/deeper/page4.html"), "<p>Fourth page</p>");
    // Both pictures have the same name and differ only in colour, so the colour on screen tells
    // which folder a page's "pic.png" was taken from.
    writePicture(help("pic.png"), QColor(255, 0, 0));
    writePicture(help("sub/pic.png"), QColor(0, 0, 255));
}

void TestHTMLViewer::relativeLinksLoadPagesInPlace_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("shownText");
    QTest::newRow("sibling") << QStringList{"Page two"} << "page2.html"
                             << "Second page";
    QTest::newRow("backslash into a sub-folder") << QStringList{"Back slash"} << "sub/page3.html"
                                                 << "Deeper";
    QTest::newRow("slash into a sub-folder") << QStringList{"Forward slash"} << "sub/page3.html"
                                             << "Deeper";
    // "Deeper" exists only on page3.html, so the second click needs the first to have loaded its
    // page. The link "deeper/page4.html" must then resolve from help/sub, not from help.
    QTest::newRow("on from the sub-folder") << QStringList{"Back slash", "Deeper"} << "sub/deeper/page4.html"
                                            << "Fourth page";
    QTest::newRow("back up with a backslash") << QStringList{"Back slash", "Up"} << "index.html"
                                              << "Index page";
}

void TestHTMLViewer::relativeLinksLoadPagesInPlace()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, page);
    QFETCH(QString, shownText);
    TfrmDLGHTMLViewer viewer(m_platform);
    viewer.LoadHTMLPage(help("index.html"));
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    // Nothing waits between clicks, so a page must be in place by the time the click returns.
    for (const QString &link : clicks)
        clickLink(viewer, link);
    QCOMPARE(viewer.CurrentFile, help(page));
    QVERIFY2(viewer.htmViewer->toPlainText().contains(shownText),
             qPrintable(viewer.htmViewer->toPlainText()));
    // Following links must leave no entry in the text browser's own history.
    QVERIFY(!viewer.htmViewer->isBackwardAvailable());
    QCOMPARE(m_platform.calls, QStringList());
}

void TestHTMLViewer::picturesComeFromThePageFolder()
{
    TfrmDLGHTMLViewer viewer(m_platform);
    viewer.LoadHTMLPage(help("index.html"));
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    QVERIFY(shows(viewer, Qt::red));
    clickLink(viewer, "Back slash");
    QVERIFY(shows(viewer, Qt::blue));
    // Both pages ask for "pic.png", so red here would mean that the first page's picture was
    // reused under the same name.
    QVERIFY(!shows(viewer, Qt::red));

    // A picture that is not there leaves an empty place, nothing else.
    testfiles::write(help("nopic.html"), "<img src=\"gone.png\" width=\"40\" height=\"40\"><p>text</p>");
    viewer.LoadHTMLPage(help("nopic.html"));
    QVERIFY(!shows(viewer, Qt::blue));
    QVERIFY(viewer.htmViewer->toPlainText().contains("text"));
}

void TestHTMLViewer::webAndMailLinksGoToTheDesktop_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("opened");
    QTest::newRow("web") << "Web"
                         << "open\thttps://example.org/x";
    QTest::newRow("mail") << "Mail"
                          << "open\tmailto:someone@example.org";
}

void TestHTMLViewer::webAndMailLinksGoToTheDesktop()
{
    QFETCH(QString, link);
    QFETCH(QString, opened);
    TfrmDLGHTMLViewer viewer(m_platform);
    viewer.LoadHTMLPage(help("index.html"));
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    clickLink(viewer, link);
    // Comparing the whole list also proves that the link was handed over exactly once.
    QCOMPARE(m_platform.calls, QStringList{opened});
    QCOMPARE(viewer.CurrentFile, help("index.html"));
}

void TestHTMLViewer::missingPagesAndFragmentsKeepThePage_data()
{
    QTest::addColumn<QString>("link");
    QTest::newRow("missing page") << "Missing";
    QTest::newRow("fragment") << "Fragment";
}

void TestHTMLViewer::missingPagesAndFragmentsKeepThePage()
{
    QFETCH(QString, link);
    TfrmDLGHTMLViewer viewer(m_platform);
    viewer.LoadHTMLPage(help("index.html"));
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    const QString before = viewer.htmViewer->toPlainText();
    clickLink(viewer, link);
    QCOMPARE(viewer.CurrentFile, help("index.html"));
    QCOMPARE(viewer.htmViewer->toPlainText(), before);
    QCOMPARE(m_platform.calls, QStringList());

    // A direct load that fails keeps the rule of a dead link: file name and text stay those of the
    // last good page.
    viewer.LoadHTMLPage(help("nothing-here.html"));
    QCOMPARE(viewer.CurrentFile, help("index.html"));
    QCOMPARE(viewer.htmViewer->toPlainText(), before);
}

void TestHTMLViewer::showOpensMaximisedAndModal()
{
    QString title;
    QString page;
    bool maximized = false;
    // The timer is set first because the help call returns only after its window closes; it fires
    // inside that window's event loop and copies the values out while the viewer exists.
    QTimer::singleShot(0, [&] {
        if (auto *viewer = qobject_cast<TfrmDLGHTMLViewer *>(QApplication::activeModalWidget())) {
            title = viewer->windowTitle();
            page = viewer->CurrentFile;
            maximized = viewer->windowState() & Qt::WindowMaximized;
        }
        // Closes any modal window, even one that is not the viewer; otherwise the help call would
        // not return. The title then stays empty and the comparison below fails.
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    ShowHTMLHelp(m_platform, help("index.html"), "quillTray Help");
    QCOMPARE(title, QString("quillTray Help"));
    QCOMPARE(page, help("index.html"));
    QVERIFY(maximized);
}

QTEST_MAIN(TestHTMLViewer)
#include "tst_htmlviewer.moc"
