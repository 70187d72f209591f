/*
 * Draws small pictures with QPainter into transparent pixmaps. Shapes are placed at fractions of
 * the requested size, so one set of numbers serves every size. Each public function gets a blank
 * pixmap from canvas(), paints it from back to front and returns it by value, with no state kept
 * between calls.
 */
#include "gui/resources/pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace pictures {
namespace {

QPixmap canvas(int size, qreal ratio)
{
    // The pixmap holds size × ratio device pixels: 22 at 1.5 gives 33. Setting the ratio lets a
    // painter keep working in logical units from 0 to 22, so the drawing code never multiplies by
    // it.
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    // A new pixmap's contents are undefined until it is filled.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace

QPixmap warningTriangle(int size, qreal ratio)
{
    QPixmap pixmap = canvas(size, ratio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Held as qreal so that s / 2 keeps its half for an odd size.
    const qreal s = size;
    QPainterPath triangle;
    triangle.moveTo(s / 2, s * 0.06);
    triangle.lineTo(s * 0.96, s * 0.9);
    triangle.lineTo(s * 0.04, s * 0.9);
    triangle.closeSubpath();
    p.setPen(QPen(QColor(0x80, 0x60, 0x00), s * 0.03, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xFF, 0xD0, 0x20));
    p.drawPath(triangle);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRectF(s * 0.45, s * 0.3, s * 0.1, s * 0.38), s * 0.04, s * 0.04);
    p.drawEllipse(QRectF(s * 0.44, s * 0.72, s * 0.12, s * 0.12));
    return pixmap;
}

QPixmap clearLog(int size, qreal ratio)
{
    QPixmap pixmap = canvas(size, ratio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    // This width is one logical unit at every size, unlike the strokes scaled by s.
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(s * 0.15, s * 0.1, s * 0.6, s * 0.8));
    p.setPen(QPen(QColor(0xC0, 0x20, 0x20), s * 0.12, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(s * 0.45, s * 0.45), QPointF(s * 0.9, s * 0.9));
    p.drawLine(QPointF(s * 0.9, s * 0.45), QPointF(s * 0.45, s * 0.9));
    return pixmap;
}

QPixmap saveLog(int size, qreal ratio)
{
    QPixmap pixmap = canvas(size, ratio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    p.setPen(QPen(QColor(0x20, 0x30, 0x60), 1));
    p.setBrush(QColor(0x40, 0x60, 0xB0));
    p.drawRoundedRect(QRectF(s * 0.1, s * 0.1, s * 0.8, s * 0.8), s * 0.06, s * 0.06);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(s * 0.25, s * 0.1, s * 0.5, s * 0.32));
    p.setBrush(QColor(0xD0, 0xD0, 0xD0));
    p.drawRect(QRectF(s * 0.25, s * 0.58, s * 0.5, s * 0.32));
    return pixmap;
}

QPixmap sectionPage(int size, qreal ratio, bool current)
{
    QPixmap pixmap = canvas(size, ratio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(s * 0.3, s * 0.1, s * 0.55, s * 0.8));
    p.setPen(QPen(QColor(0x90, 0x90, 0x90), 1));
    // Draws four lines, at 0.3, 0.45, 0.6 and 0.75. The limit lies well clear of both 0.75 and
    // 0.9, so rounding in the sum cannot change the count.
    for (qreal y = 0.3; y < 0.8; y += 0.15)
        p.drawLine(QPointF(s * 0.4, s * y), QPointF(s * 0.75, s * y));
    if (current) {
        // Painted last because its tip, at 0.35, overlaps the page's left edge at 0.3.
        QPainterPath pointer;
        pointer.moveTo(0, s * 0.25);
        pointer.lineTo(s * 0.35, s * 0.5);
        pointer.lineTo(0, s * 0.75);
        pointer.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x20, 0x60, 0xC0));
        p.drawPath(pointer);
    }
    return pixmap;
}

} // namespace pictures
