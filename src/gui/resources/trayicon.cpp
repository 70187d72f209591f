#include "gui/resources/trayicon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>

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

class TrayIconEngine final : public QIconEngine {
public:
    explicit TrayIconEngine(bool dark) : m_dark(dark) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        const qreal side = qMin(rect.width(), rect.height());
        const QRectF square(rect.left() + (rect.width() - side) / 2, rect.top() + (rect.height() - side) / 2,
                            side, side);
        painter->save();
        if (mode == QIcon::Disabled)
            painter->setOpacity(0.4);
        drawTrayPicture(*painter, square, colorsFor(m_dark));
        painter->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pm(size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        paint(&p, QRect(QPoint(), size), mode, state);
        return pm;
    }

    QIconEngine *clone() const override { return new TrayIconEngine(m_dark); }

private:
    bool m_dark;
};

} // namespace

bool isDarkPalette(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightnessF() < 0.5;
}

QIcon trayIcon(const QPalette &palette)
{
    return QIcon(new TrayIconEngine(isDarkPalette(palette)));
}
