/*
 * Closes the modal windows open when the program is told to end, and marks the application object
 * so that underway() can answer later.
 */
#include "gui/common/programend.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QWidget>

namespace {
constexpr char kProperty[] = "quilltrayEnding";
}

namespace ProgramEnd {

bool begin()
{
    // Marked before any window closes, so code resumed by a closing dialog already finds
    // underway() true.
    qApp->setProperty(kProperty, true);
    // Guarded pointers, since closing one window can delete another in the list; a deleted one
    // then reads as null.
    QList<QPointer<QWidget>> modal;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->isModal())
            modal << window;
    }
    for (const QPointer<QWidget> &window : modal) {
        if (!window || !window->isVisible())
            continue;
        // The close box gives each window's own "nothing chosen" answer.
        window->close();
        if (auto *dialog = qobject_cast<QDialog *>(window.data()); dialog && dialog->isVisible())
            dialog->reject();
    }
    return !modal.isEmpty();
}

bool underway()
{
    return qApp && qApp->property(kProperty).toBool();
}

} // namespace ProgramEnd
