/*
 * Opens small CTD documents in the viewer and checks the section list, the text beside it and the
 * way rows are painted. initTestCase() writes one compressed sample that most tests read, while
 * emptyDocuments() makes its own files in the same folder. The viewer is driven directly, except
 * in the last test, where ShowCTDDocument() blocks and a timer has to act from inside its modal
 * loop.
 */
#include "gui/editor/frmdlgctdviewer.h"
#include "support/testfiles.h"

#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// A compressed document of the sections "One" … "Four"; "Three" has no text.
QByteArray sampleDocument()
{
    // Section_Three is left out on purpose of the listed four. The blanks before "Its second
    // line." and the empty entry 2 of Section_Four must both survive reading.
    const QByteArray text = "[Sections]\r\nCount=4\r\n1=One\r\n2=Two\r\n3=Three\r\n4=Four\r\n"
                            "[Section_One]\r\nCount=2\r\n1=The first section.\r\n2=  Its second line.\r\n"
                            "[Section_Two]\r\nCount=1\r\n1=Only one line here.\r\n"
                            "[Section_Four]\r\nCount=3\r\n1=a\r\n2=\r\n3=c\r\n";
    // qCompress() puts a four-byte length before the zlib stream; cutting it off leaves the bare
    // stream.
    return qCompress(text).mid(4);
}

QStringList itemTexts(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

void clickRow(QListWidget *list, int row)
{
    // visualItemRect() answers in viewport coordinates, so the click must go to the viewport and
    // not to the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

} // namespace

class TestCTDViewer : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Set once in initTestCase() and only read afterwards.
    QString m_document;

private slots:
    void initTestCase();
    void showsTheFirstSectionAndFollowsClicks();
    void rowsAreDrawnByTheirState();
    void emptyDocuments_data();
    void emptyDocuments();
    void showOpensModallyWithTheTitle();
};

void TestCTDViewer::initTestCase()
{
    m_document = m_dir.filePath("QTX Files.ctd");
    testfiles::write(m_document, sampleDocument());
}

void TestCTDViewer::showsTheFirstSectionAndFollowsClicks()
{
    TfrmDLGCTDViewer viewer;
    viewer.LoadCTDDocument(m_document);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    QCOMPARE(viewer.DocumentFileName, m_document);
    QCOMPARE(itemTexts(viewer.lbSections), (QStringList{"One", "Two", "Three", "Four"}));
    // The first section shows without a click, straight from loading.
    QCOMPARE(viewer.memView->toPlainText(), QString("The first section.\n  Its second line."));

    clickRow(viewer.lbSections, 3);
    QCOMPARE(viewer.memView->toPlainText(), QString("a\n\nc"));
    clickRow(viewer.lbSections, 2); // listed, but without a section of its own
    // The box held "a", a blank line and "c" just before, so this also proves that old text is
    // cleared.
    QCOMPARE(viewer.memView->toPlainText(), QString());
    clickRow(viewer.lbSections, 1);
    QCOMPARE(viewer.memView->toPlainText(), QString("Only one line here."));
    QVERIFY(viewer.memView->isReadOnly());
}

void TestCTDViewer::rowsAreDrawnByTheirState()
{
    TfrmDLGCTDViewer viewer;
    viewer.LoadCTDDocument(m_document);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    clickRow(viewer.lbSections, 2);

    QListWidget *list = viewer.lbSections;
    const QImage image = list->viewport()->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    // Takes a point relative to a row and scales it to the grabbed image, which is in device
    // pixels: with a ratio of 2, the point (6, 40) is read at (12, 80).
    const auto pixel = [&](int row, int x, int y) {
        const QRect r = list->visualItemRect(list->item(row));
        return QColor(image.pixel(QPoint(r.left() + x, r.top() + y) * ratio)).rgb();
    };
    QCOMPARE(list->visualItemRect(list->item(0)).height(), 16); // as high as the row pictures
    const QRgb window = list->palette().color(QPalette::Base).rgb();
    const QRgb highlight = list->palette().color(QPalette::Highlight).rgb();
    const int right = list->viewport()->width() - 3; // beyond any text
    QCOMPARE(pixel(0, right, 8), window);
    QCOMPARE(pixel(1, right, 8), qRgb(0xF6, 0xF6, 0xF6));
    // Row 2 would be unshaded like row 0; being current, it takes the highlight colour instead.
    QCOMPARE(pixel(2, right, 8), highlight);
    QCOMPARE(pixel(3, right, 8), qRgb(0xF6, 0xF6, 0xF6));
    // The current row's picture has a pointer at its left; the others have none.
    QCOMPARE(pixel(2, 6, 8), qRgb(0x20, 0x60, 0xC0));
    QCOMPARE(pixel(0, 6, 8), window);
    QCOMPARE(pixel(1, 6, 8), qRgb(0xF6, 0xF6, 0xF6));
}

void TestCTDViewer::emptyDocuments_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content"); // null: no file
    QTest::newRow("missing") << "missing.ctd" << QByteArray();
    // Count rules over the entries: with 0, the entry "Hidden" is not listed.
    QTest::newRow("no sections") << "none.stxt" << QByteArray("[Sections]\nCount=0\n1=Hidden\n");
    // Plain text under a .ctd name cannot be inflated, and the viewer stays empty instead of
    // failing.
    QTest::newRow("not compressed") << "plain.ctd" << QByteArray("[Sections]\nCount=1\n1=One\n");
}

void TestCTDViewer::emptyDocuments()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    // A null array means no file, while an empty one that is not null would still write a file of
    // no bytes.
    if (!content.isNull())
        testfiles::write(m_dir.filePath(name), content);
    TfrmDLGCTDViewer viewer;
    viewer.LoadCTDDocument(m_dir.filePath(name));
    QCOMPARE(viewer.lbSections->count(), 0);
    QCOMPARE(viewer.memView->toPlainText(), QString());
}

void TestCTDViewer::showOpensModallyWithTheTitle()
{
    QString title;
    // No list has -1 rows, so the check below fails if the timer never found the viewer.
    int rows = -1;
    bool maximized = false;
    // This must be set up before ShowCTDDocument(), which returns only after the window closes;
    // the timer fires once the modal loop runs. Checks wait until after the call, because a
    // failing QCOMPARE in here would leave just the lambda and keep the window open.
    QTimer::singleShot(0, [&] {
        auto *viewer = qobject_cast<TfrmDLGCTDViewer *>(QApplication::activeModalWidget());
        if (!viewer) { // fails below, and must not leave a modal window open
            if (auto *other = QApplication::activeModalWidget())
                other->close();
            return;
        }
        title = viewer->windowTitle();
        rows = viewer->lbSections->count();
        maximized = viewer->windowState() & Qt::WindowMaximized;
        // Closing the viewer ends the modal loop and lets ShowCTDDocument() return.
        viewer->btnClose->click();
    });
    ShowCTDDocument(m_document, "QTX File Format");
    QCOMPARE(title, QString("QTX File Format"));
    QCOMPARE(rows, 4);
    QVERIFY(maximized);
}

QTEST_MAIN(TestCTDViewer)
#include "tst_ctdviewer.moc"
