/*
 * Adds focus marks on top of what the underlying style paints. The proxy style lets the base draw
 * each control first, then adds a line in the palette's highlight colour if the control has the
 * focus. Installing it on the application makes it serve widgets that use the application's style.
 */
#include "gui/common/focusmarks.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

namespace {

class FocusMarkStyle final : public QProxyStyle {
public:
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override
    {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control == CC_ToolButton && (option->state & State_HasFocus)) {
            // A flat tool button's own mark lies under its icon, where a
            // small button shows none of it: a line along its edge instead.
            painter->save();
            painter->setPen(QPen(option->palette.color(QPalette::Highlight), 2));
            painter->setBrush(Qt::NoBrush);
            // A pen 2 wide straddles its path, so insetting by 1 keeps the whole line inside the
            // control.
            painter->drawRect(QRectF(option->rect).adjusted(1, 1, -1, -1));
            painter->restore();
        }
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        // Either the option or the widget may report the focus; the push button below still needs
        // it in the option.
        if (!(option->state & State_HasFocus) && !(widget && widget->hasFocus()))
            return;
        if (element == CE_ShapedFrame && qobject_cast<const QAbstractScrollArea *>(widget)) {
            // The frame around the pane's viewport.
            painter->save();
            painter->setPen(QPen(option->palette.color(QPalette::Highlight), 1));
            painter->setBrush(Qt::NoBrush);
            // A 1 pixel outline reaches one past the rectangle's size: 100 wide is drawn as 99 to
            // cover 0 to 99.
            painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
            painter->restore();
        } else if (element == CE_PushButton && (option->state & State_HasFocus)) {
            painter->save();
            painter->setPen(QPen(option->palette.color(QPalette::Highlight), 1, Qt::DotLine));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(option->rect.adjusted(3, 3, -4, -4));
            painter->restore();
        }
    }
};

} // namespace

void useFocusMarks()
{
    if (!dynamic_cast<FocusMarkStyle *>(QApplication::style()))
        QApplication::setStyle(new FocusMarkStyle);
}
