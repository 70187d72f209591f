/*
 * Turns a drawing function into a QIcon through an icon engine. Qt asks the engine to paint or to
 * give a pixmap, and both end in paint(), so the picture is drawn anew for the size wanted.
 */
#include "gui/resources/drawnicon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <utility>

namespace {

class DrawnIconEngine final : public QIconEngine {
public:
    DrawnIconEngine(DrawPicture draw, QString themeName)
        : m_draw(std::move(draw)), m_themeName(std::move(themeName))
    {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        // The shorter side decides: a 40 by 20 rectangle at 0,0 gives a square of 20 starting at x
        // 10.
        const qreal side = qMin(rect.width(), rect.height());
        const QRectF square(rect.left() + (rect.width() - side) / 2, rect.top() + (rect.height() - side) / 2,
                            side, side);
        // Keeps the opacity, pens and hints set while drawing from reaching the caller's painter.
        painter->save();
        if (mode == QIcon::Disabled)
            painter->setOpacity(0.4);
        m_draw(*painter, square);
        painter->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pm(size);
        // A new pixmap's contents are undefined, so it is cleared before painting.
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        paint(&p, QRect(QPoint(), size), mode, state);
        return pm;
    }

    QIconEngine *clone() const override { return new DrawnIconEngine(m_draw, m_themeName); }

    QString iconName() override { return m_themeName; }

private:
    DrawPicture m_draw;
    QString m_themeName;
};

} // namespace

QIcon drawnIcon(DrawPicture draw, const QString &themeName)
{
    // The QIcon takes ownership of the engine.
    return QIcon(new DrawnIconEngine(std::move(draw), themeName));
}
