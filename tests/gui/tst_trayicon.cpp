// The tray icon reads on light and dark panels: composed on the panel's
// colour at each scale, most of what it draws stands at least 3:1 from the
// panel (the same measure the real-window test takes on a screenshot).

#include "gui/resources/trayicon.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QSystemTrayIcon>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

double luminance(QColor c)
{
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(QColor a, QColor b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast that at least 40 % of the icon's ink reaches against the
// panel; the ink is every pixel that differs from the panel.
double inkContrast(const QImage &onPanel, QColor panel)
{
    std::vector<double> ink;
    for (int y = 0; y < onPanel.height(); ++y) {
        for (int x = 0; x < onPanel.width(); ++x) {
            const QColor c = onPanel.pixelColor(x, y);
            if (std::max({std::abs(c.red() - panel.red()), std::abs(c.green() - panel.green()),
                          std::abs(c.blue() - panel.blue())}) > 24)
                ink.push_back(contrast(c, panel));
        }
    }
    if (ink.empty())
        return 1.0;
    std::sort(ink.begin(), ink.end(), std::greater<>());
    return ink[size_t(double(ink.size()) * 0.4)];
}

QPalette paletteWithWindow(QColor window)
{
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    return palette;
}

// The colour in the middle of the quill.
QColor quillMiddle(const QIcon &icon)
{
    return icon.pixmap(44, 44).toImage().pixelColor(26, 18);
}

} // namespace

class TestTrayIcon : public QObject {
    Q_OBJECT

private slots:
    void readsOnThePanel_data();
    void readsOnThePanel();
    void theFillFollowsThePalette();
    void aNewPaletteRepaintsTheTray();
};

void TestTrayIcon::readsOnThePanel_data()
{
    QTest::addColumn<QColor>("panel");
    QTest::addColumn<QColor>("window"); // the desktop's window colour
    QTest::addColumn<qreal>("scale");
    const QColor light(0xF0, 0xF0, 0xF0);
    const QColor dark(0x20, 0x20, 0x20);
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    for (const qreal scale : {1.0, 1.5, 2.0}) {
        const QByteArray at = " at " + QByteArray::number(scale) + "x";
        // A light desktop with a dark panel is the case a fixed dark quill failed.
        QTest::newRow("light panel, light desktop" + at) << light << light << scale;
        QTest::newRow("dark panel, light desktop" + at) << dark << light << scale;
        QTest::newRow("black panel, light desktop" + at) << black << light << scale;
        QTest::newRow("dark panel, dark desktop" + at) << dark << dark << scale;
        QTest::newRow("light panel, dark desktop" + at) << light << dark << scale;
        QTest::newRow("white panel, dark desktop" + at) << white << dark << scale;
    }
}

void TestTrayIcon::readsOnThePanel()
{
    QFETCH(QColor, panel);
    QFETCH(QColor, window);
    QFETCH(qreal, scale);
    const QIcon icon = trayIcon(paletteWithWindow(window));
    const int side = qRound(22 * scale);
    QImage onPanel(side, side, QImage::Format_RGB32);
    onPanel.fill(panel);
    {
        QPainter p(&onPanel);
        icon.paint(&p, onPanel.rect());
    }
    const double measured = inkContrast(onPanel, panel);
    QVERIFY2(measured >= 3.0, qPrintable(QStringLiteral("contrast %1:1").arg(measured, 0, 'f', 2)));
}

void TestTrayIcon::theFillFollowsThePalette()
{
    QVERIFY(isDarkPalette(paletteWithWindow(QColor(0x30, 0x30, 0x30))));
    QVERIFY(!isDarkPalette(paletteWithWindow(QColor(0xEF, 0xEF, 0xEF))));
    // The quill's middle is light on a dark desktop and dark on a light one.
    QVERIFY(quillMiddle(trayIcon(paletteWithWindow(QColor(0x30, 0x30, 0x30)))).lightnessF() > 0.6);
    QVERIFY(quillMiddle(trayIcon(paletteWithWindow(QColor(0xEF, 0xEF, 0xEF)))).lightnessF() < 0.4);
}

void TestTrayIcon::aNewPaletteRepaintsTheTray()
{
    const QPalette before = QGuiApplication::palette();
    QGuiApplication::setPalette(paletteWithWindow(QColor(0xEF, 0xEF, 0xEF)));
    QSystemTrayIcon tray;
    tray.setIcon(trayIcon(QGuiApplication::palette()));
    followPalette(&tray);
    QVERIFY(quillMiddle(tray.icon()).lightnessF() < 0.4);
    // The desktop switches to a dark scheme, and back.
    QGuiApplication::setPalette(paletteWithWindow(QColor(0x30, 0x30, 0x30)));
    QVERIFY(quillMiddle(tray.icon()).lightnessF() > 0.6);
    QGuiApplication::setPalette(paletteWithWindow(QColor(0xEF, 0xEF, 0xEF)));
    QVERIFY(quillMiddle(tray.icon()).lightnessF() < 0.4);
    QGuiApplication::setPalette(before);
}

QTEST_MAIN(TestTrayIcon)
#include "tst_trayicon.moc"
