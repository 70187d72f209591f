/*
 * Blocks user input while a script waits, by counting the live WaitHold objects and giving each
 * its own event filter on the application. Construction raises the count and installs the filter,
 * destruction undoes both, and active() reads the shared count.
 */
#include "gui/common/waithold.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {
// A count rather than a flag, because waits can nest: with two holds alive, ending the inner one
// leaves 1 and active() stays true.
int g_holds = 0;

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}
} // namespace

// Drops input meant for any window but the run's own.
class WaitHold::InputFilter final : public QObject {
public:
    explicit InputFilter(QWidget *window) : m_window(window) {}

    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (!isUserInput(event->type()))
            return false;
        // Without a window, or once it is deleted and the guarded pointer is null, all the listed
        // input is dropped.
        if (m_window) {
            if (auto *widget = qobject_cast<QWidget *>(receiver); widget && widget->window() == m_window)
                return false;
            // Input reaches the native window object before the widgets inside it, so both kinds
            // of receiver must be let through.
            if (auto *window = qobject_cast<QWindow *>(receiver);
                window && window == m_window->windowHandle())
                return false;
        }
        return true;
    }

private:
    QPointer<QWidget> m_window;
};

WaitHold::WaitHold(QWidget *inputWindow)
{
    ++g_holds;
    if (QCoreApplication *app = QCoreApplication::instance()) {
        m_filter = new InputFilter(inputWindow);
        app->installEventFilter(m_filter);
    }
}

WaitHold::~WaitHold()
{
    --g_holds;
    delete m_filter; // removes itself from the application's filters
}

bool WaitHold::active()
{
    return g_holds > 0;
}
