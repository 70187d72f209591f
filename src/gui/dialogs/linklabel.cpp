/*
 * Makes a label behave like a link for both mouse and keyboard. It only emits clicked() with the
 * address; opening it is up to whatever is connected.
 */
#include "gui/dialogs/linklabel.h"

#include <QKeyEvent>
#include <QMouseEvent>

LinkLabel::LinkLabel(const QString &text, const QString &address, QWidget *parent) : QLabel(text, parent)
{
    // This is also where the address is stored: address() reads the tool tip back, so setting
    // another tip later changes what clicked() reports.
    setToolTip(address);
    setAccessibleName(text);
    setAccessibleDescription(address);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus); // reachable from the keyboard, opened with Space or Enter
    setStyleSheet(QStringLiteral("color: #1a4fa0; text-decoration: underline;"));
}

void LinkLabel::enterEvent(QEnterEvent *event)
{
    setHovered(true);
    QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent *event)
{
    setHovered(false);
    QLabel::leaveEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // The position is checked on release, so dragging off the label before letting go cancels the
    // click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked(address());
    QLabel::mouseReleaseEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit clicked(address());
        return;
    }
    QLabel::keyPressEvent(event);
}

void LinkLabel::setHovered(bool hovered)
{
    QFont f = font();
    f.setBold(hovered);
    f.setItalic(hovered);
    setFont(f);
}
