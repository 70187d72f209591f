#include "gui/resources/trayicon.h"

#include "gui/resources/drawnicon.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QSystemTrayIcon>

namespace {

struct TrayColors {
    QColor quill;
    QColor tray;
    QColor outline;
};

TrayColors colorsFor(bool dark)
{
    if (dark)
        return {QColor(0xDC, 0xC8, 0xFF), QColor(0xE8, 0xE8, 0xF0), QColor(0x14, 0x10, 0x1C)};
    return {QColor(0x55, 0x22, 0x99), QColor(0x30, 0x30, 0x3C), QColor(0xFF, 0xFF, 0xFF)};
}

void drawTrayPicture(QPainter &p, const QRectF &r, const TrayColors &colors)
{
    const qreal s = r.width();
    QPainterPath tray;
    tray.addRoundedRect(QRectF(r.left() + s * 0.1, r.top() + s * 0.7, s * 0.8, s * 0.18), s * 0.05, s * 0.05);
    QPainterPath quill;
    quill.moveTo(r.left() + s * 0.28, r.top() + s * 0.68);
    quill.cubicTo(r.left() + s * 0.33, r.top() + s * 0.3, r.left() + s * 0.66, r.top() + s * 0.13,
                  r.left() + s * 0.88, r.top() + s * 0.08);
    quill.cubicTo(r.left() + s * 0.8, r.top() + s * 0.36, r.left() + s * 0.6, r.top() + s * 0.56,
                  r.left() + s * 0.28, r.top() + s * 0.68);
    p.setRenderHint(QPainter::Antialiasing);
    // The outline first, wide enough to stay a clear pixel at 1×.
    p.setPen(QPen(colors.outline, qMax(2.0, s * 0.12), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(colors.outline);
    p.drawPath(tray);
    p.drawPath(quill);
    p.setPen(Qt::NoPen);
    p.setBrush(colors.tray);
    p.drawPath(tray);
    p.setBrush(colors.quill);
    p.drawPath(quill);
}

// Watches the application for palette changes and repaints the tray with the
// variant the new palette asks for. A theme change reaches the application
// as a palette change when it changes the colours.
class PaletteFollower final : public QObject {
public:
    explicit PaletteFollower(QSystemTrayIcon *tray) : QObject(tray), m_tray(tray)
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ApplicationPaletteChange && watched == qApp) {
            const bool dark = isDarkPalette(QGuiApplication::palette());
            if (dark != m_dark) {
                m_dark = dark;
                m_tray->setIcon(trayIcon(QGuiApplication::palette()));
            }
        }
        return false;
    }

private:
    QSystemTrayIcon *m_tray;
    bool m_dark = isDarkPalette(QGuiApplication::palette());
};

} // namespace

bool isDarkPalette(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightnessF() < 0.5;
}

QIcon trayIcon(const QPalette &palette)
{
    const TrayColors colors = colorsFor(isDarkPalette(palette));
    // The installed one-colour picture's name goes with the drawn one: a
    // status-notifier host that finds it in the icon theme paints it in the
    // panel's own text colour; an XEmbed tray and a host without it draw ours.
    return drawnIcon([colors](QPainter &p, const QRectF &square) { drawTrayPicture(p, square, colors); },
                     QStringLiteral(QUILLTRAY_APP_ID "-symbolic"));
}

void followPalette(QSystemTrayIcon *tray)
{
    new PaletteFollower(tray);
}
