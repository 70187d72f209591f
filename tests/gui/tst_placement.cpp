#include "gui/common/placement.h"

#include <QTest>

class TestPlacement : public QObject {
    Q_OBJECT
private slots:
    void nextToTheIcon_data();
    void nextToTheIcon();
    void keptInside_data();
    void keptInside();
    void besideTheMenu_data();
    void besideTheMenu();
};

void TestPlacement::nextToTheIcon_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("icon");
    QTest::addColumn<QRect>("expected");

    const QSize size(394, 376);
    const QRect screen(0, 0, 1280, 800);
    // A panel at the bottom that reserves its room, the icon in it.
    QTest::newRow("bottom panel, right")
        << QRect(0, 0, 1280, 776) << QRect(1200, 778, 22, 22) << QRect(QPoint(1222 - 394, 776 - 376), size);
    QTest::newRow("bottom panel, left")
        << QRect(0, 0, 1280, 776) << QRect(40, 778, 22, 22) << QRect(QPoint(40, 776 - 376), size);
    // At the top: below the icon, not in the far corner.
    QTest::newRow("top panel, right")
        << QRect(0, 24, 1280, 776) << QRect(1200, 1, 22, 22) << QRect(QPoint(1222 - 394, 24), size);
    // A tray host that reserves nothing: still never over the icon.
    QTest::newRow("unreserved bottom right")
        << screen << QRect(1250, 770, 24, 24) << QRect(QPoint(1274 - 394, 770 - 376), size);
    // An icon near the edge: the window stays on the screen.
    QTest::newRow("icon at the right edge")
        << screen << QRect(1270, 10, 10, 10) << QRect(QPoint(1280 - 394, 20), size);
    // A panel on the left side, icon halfway down: beside it.
    QTest::newRow("left side panel") << QRect(30, 0, 1250, 800) << QRect(4, 500, 22, 22)
                                     << QRect(QPoint(30, 500), size).translated(0, 22 - 376);
    // Only the pointer is known (a status-notifier host): the same rules.
    QTest::newRow("pointer at the top") << screen << QRect(600, 12, 1, 1) << QRect(QPoint(600, 13), size);
    // A screen too small for the window beside or above: inside it all the same.
    QTest::newRow("small screen") << QRect(0, 0, 400, 380) << QRect(380, 360, 20, 20)
                                  << QRect(QPoint(6, 0), size);
}

void TestPlacement::nextToTheIcon()
{
    QFETCH(QRect, area);
    QFETCH(QRect, icon);
    QFETCH(QRect, expected);
    const QRect placed = placedNextTo(expected.size(), icon, area);
    QCOMPARE(placed, expected);
    QVERIFY(area.contains(placed));
    if (QTest::currentDataTag() != QByteArray("small screen"))
        QVERIFY(!placed.intersects(icon));
}

void TestPlacement::keptInside_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QRect>("expected");
    const QRect area(0, 0, 1280, 800);
    QTest::newRow("inside stays") << QRect(100, 100, 408, 472) << QRect(100, 100, 408, 472);
    // The menu grown at the pointer below its bottom edge moves up.
    QTest::newRow("off the bottom") << QRect(400, 500, 408, 472) << QRect(400, 328, 408, 472);
    QTest::newRow("off the right") << QRect(1000, 10, 408, 100) << QRect(872, 10, 408, 100);
    QTest::newRow("off the top left") << QRect(-20, -5, 100, 100) << QRect(0, 0, 100, 100);
    QTest::newRow("taller than the area: top kept") << QRect(10, 300, 100, 900) << QRect(10, 0, 100, 900);
}

void TestPlacement::keptInside()
{
    QFETCH(QRect, rect);
    QFETCH(QRect, expected);
    QCOMPARE(::keptInside(rect, QRect(0, 0, 1280, 800)), expected);
}

void TestPlacement::besideTheMenu_data()
{
    QTest::addColumn<QRect>("menu");
    QTest::addColumn<QRect>("expected");
    const QSize list(500, 300);
    QTest::newRow("room at the right") << QRect(100, 200, 300, 400) << QRect(QPoint(400, 200), list);
    QTest::newRow("menu at the right edge") << QRect(900, 100, 300, 600) << QRect(QPoint(400, 100), list);
    // The menu low on the screen: the list moves up to stay inside.
    QTest::newRow("menu at the bottom") << QRect(100, 700, 300, 100) << QRect(QPoint(400, 500), list);
    // No room on either side: over the menu's edge, on the roomier side.
    QTest::newRow("wide menu, roomier left") << QRect(300, 0, 900, 700) << QRect(QPoint(0, 0), list);
    QTest::newRow("wide menu, roomier right") << QRect(50, 0, 900, 700) << QRect(QPoint(780, 0), list);
}

void TestPlacement::besideTheMenu()
{
    QFETCH(QRect, menu);
    QFETCH(QRect, expected);
    const QRect area(0, 0, 1280, 800);
    const QRect placed = placedBeside(expected.size(), menu, area);
    QCOMPARE(placed, expected);
    QVERIFY(area.contains(placed));
}

QTEST_GUILESS_MAIN(TestPlacement)
#include "tst_placement.moc"
