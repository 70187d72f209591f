/*
 * Sends four navigation keys on to another widget.
 */
#include "gui/common/findbox.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

bool sendNavigationKeyTo(QWidget *view, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        QCoreApplication::sendEvent(view, event);
        // True even if the view ignored the key: it says sent, not used.
        return true;
    default:
        return false;
    }
}
