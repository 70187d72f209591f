/*
 * Restores, centres, raises and focuses a window, in that order; null is ignored.
 */
#include "gui/common/forceforeground.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void ForceForeground(QWidget *window)
{
    if (!window)
        return;
    if (window->isMinimized())
        window->showNormal();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // The frame is measured because move() places the frame's corner: 800 wide on a 1920
        // screen starts 560 in.
        const QSize size = window->frameGeometry().size();
        window->move(area.x() + (area.width() - size.width()) / 2,
                     area.y() + (area.height() - size.height()) / 2);
    }
    window->raise();
    window->activateWindow();
    window->setFocus(Qt::ActiveWindowFocusReason);
}
