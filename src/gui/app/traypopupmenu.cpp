#include "gui/app/traypopupmenu.h"

#include "gui/app/afterclosing.h"

TrayPopupMenu::TrayPopupMenu(QWidget *parent) : QMenu(parent)
{}

void TrayPopupMenu::hideEvent(QHideEvent *event)
{
    QMenu::hideEvent(event);
    runAfterClosing(this, [this] {
        // Opened again meanwhile, it keeps its window.
        if (!isVisible())
            destroy();
    });
}
