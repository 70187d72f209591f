#include "gui/app/traypopupmenu.h"

#include <QThread>
#include <QTimer>

namespace {

// How often a window kept under a loop inside an entry's work is looked at.
constexpr int kRetryMs = 500;

int loopLevel()
{
    return QThread::currentThread()->loopLevel();
}

} // namespace

TrayPopupMenu::TrayPopupMenu(QWidget *parent) : QMenu(parent)
{}

void TrayPopupMenu::hideEvent(QHideEvent *event)
{
    QMenu::hideEvent(event);
    // Once the closing is over: the event may be a click on one of its
    // entries, still being handled by the window.
    m_closedAtLevel = loopLevel();
    QTimer::singleShot(0, this, &TrayPopupMenu::releaseWindow);
}

void TrayPopupMenu::releaseWindow()
{
    // Not from a loop inside the work of the entry that closed it (a dialog
    // it opened): the click that chose it is still on its way out.
    if (loopLevel() > m_closedAtLevel) {
        QTimer::singleShot(kRetryMs, this, &TrayPopupMenu::releaseWindow);
        return;
    }
    // Opened again meanwhile, it keeps its window.
    if (!isVisible())
        destroy();
}
