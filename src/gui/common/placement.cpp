#include "gui/common/placement.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

QRect availableAreaAt(const QPoint &point)
{
    QScreen *screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QRect availableAreaUnderPointer()
{
    return availableAreaAt(QCursor::pos());
}

QRect keptInside(QRect rect, const QRect &area)
{
    if (area.isEmpty())
        return rect;
    rect.moveRight(std::min(rect.right(), area.right()));
    rect.moveBottom(std::min(rect.bottom(), area.bottom()));
    rect.moveLeft(std::max(rect.left(), area.left()));
    rect.moveTop(std::max(rect.top(), area.top()));
    return rect;
}

QRect centredIn(const QSize &size, const QRect &area)
{
    QRect rect(QPoint(), size);
    rect.moveCenter(area.center());
    return keptInside(rect, area);
}

QRect placedBeside(const QSize &size, const QRect &anchor, const QRect &area)
{
    QRect rect(QPoint(anchor.right() + 1, anchor.top()), size);
    if (!area.isEmpty() && rect.right() > area.right()) {
        QRect left(QPoint(anchor.left() - size.width(), anchor.top()), size);
        // The side with more room: a list too wide for either covers the
        // less of the menu there.
        if (left.left() >= area.left() || anchor.left() - area.left() > area.right() - anchor.right())
            rect = left;
    }
    return keptInside(rect, area);
}

QRect placedNextTo(const QSize &size, const QRect &icon, const QRect &area)
{
    const bool lower = icon.center().y() > area.center().y();
    const bool right = icon.center().x() > area.center().x();

    // Above or below the icon, lined up with its outer edge.
    QRect rect(QPoint(), size);
    if (lower)
        rect.moveBottom(icon.top() - 1);
    else
        rect.moveTop(icon.bottom() + 1);
    if (right)
        rect.moveRight(icon.right());
    else
        rect.moveLeft(icon.left());
    const QRect aboveOrBelow = keptInside(rect, area);

    // Beside it, lined up with its bottom or top edge.
    rect = QRect(QPoint(), size);
    if (right)
        rect.moveRight(icon.left() - 1);
    else
        rect.moveLeft(icon.right() + 1);
    if (lower)
        rect.moveBottom(icon.bottom());
    else
        rect.moveTop(icon.top());
    const QRect beside = keptInside(rect, area);

    // An icon in a side panel has the window beside it.
    const bool sidePanel = icon.right() < area.left() || icon.left() > area.right();
    const QRect first = sidePanel ? beside : aboveOrBelow;
    const QRect second = sidePanel ? aboveOrBelow : beside;
    if (!first.intersects(icon))
        return first;
    if (!second.intersects(icon))
        return second;
    return first; // a screen too small to keep clear of the icon
}
