#include "gui/launchers/launcherrow.h"

#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

LauncherRow::LauncherRow(const QString &name, const QIcon &icon, const QString &caption, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(name);
    setAccessibleName(caption);
    setCursor(Qt::PointingHandCursor);
    setFrameStyle(QFrame::NoFrame);
    // Reached by Tab and worked by Space or Enter, like a button.
    setFocusPolicy(Qt::StrongFocus);

    picture = new QLabel(this);
    picture->setObjectName(name + QStringLiteral("Picture"));
    picture->setAccessibleName(caption);
    // Drawn for the screen's pixel ratio, so it stays sharp on a HiDPI screen.
    picture->setPixmap(icon.pixmap(QSize(22, 22), devicePixelRatioF()));
    picture->setGeometry(2, 0, 22, 22);

    text = new QLabel(caption, this);
    text->setObjectName(name + QStringLiteral("Text"));
    text->setAccessibleName(caption);
    text->setFrameStyle(QFrame::Box | QFrame::Plain);
    text->setAutoFillBackground(true);
    text->setBackgroundRole(QPalette::Button);
    text->setIndent(3);
    text->setGeometry(27, 1, 95, 20);
    // The row's width is the window's: a longer caption (a translation, a
    // long name) ends in an ellipsis, and the row's tooltip gives it whole.
    const int room = text->contentsRect().width() - text->indent() - 1;
    const QString shown = text->fontMetrics().elidedText(caption, Qt::ElideRight, room);
    if (shown != caption) {
        text->setText(shown);
        setToolTip(caption);
    }
    // The row takes the clicks and the hover of its parts.
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    text->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LauncherRow::enterEvent(QEnterEvent *event)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    QFrame::enterEvent(event);
}

void LauncherRow::leaveEvent(QEvent *event)
{
    setFrameStyle(QFrame::NoFrame);
    QFrame::leaveEvent(event);
}

void LauncherRow::focusInEvent(QFocusEvent *event)
{
    // The focused row's text shows in the selection colours.
    text->setBackgroundRole(QPalette::Highlight);
    text->setForegroundRole(QPalette::HighlightedText);
    QFrame::focusInEvent(event);
}

void LauncherRow::focusOutEvent(QFocusEvent *event)
{
    text->setBackgroundRole(QPalette::Button);
    text->setForegroundRole(QPalette::ButtonText);
    QFrame::focusOutEvent(event);
}

void LauncherRow::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit clicked();
        return;
    default:
        QFrame::keyPressEvent(event);
    }
}

void LauncherRow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QFrame::mouseReleaseEvent(event);
}
