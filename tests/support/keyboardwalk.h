#pragma once

// Walking a window with the keyboard alone, as a user without a mouse does:
// which controls Tab reaches, in which order, and whether Escape closes it.

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace keyboardwalk {

inline QString describe(const QWidget *w)
{
    if (!w)
        return QStringLiteral("(nothing)");
    return QStringLiteral("%1 \"%2\"")
        .arg(QString::fromLatin1(w->metaObject()->className()),
             w->objectName().isEmpty() ? w->accessibleName() : w->objectName());
}

inline QStringList describe(const QList<QWidget *> &widgets)
{
    QStringList out;
    for (const QWidget *w : widgets)
        out << describe(w);
    return out;
}

// The controls of the shown window that Tab may reach: visible, enabled,
// taking the focus by Tab and not standing in for another control.
inline QList<QWidget *> tabStops(QWidget *window)
{
    QList<QWidget *> stops;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() &&
            w->window() == window)
            stops << w;
    }
    return stops;
}

// The buttons, boxes and fields a mouse can work that Tab does not reach
// (their own parts aside: a field's clear button, a spin box's arrows, a
// tab bar's scroll arrows).
inline QList<QWidget *> unreachable(QWidget *window)
{
    const QList<QWidget *> stops = tabStops(window);
    QList<QWidget *> missed;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        const bool control = qobject_cast<QAbstractButton *>(w) || qobject_cast<QComboBox *>(w) ||
                             qobject_cast<QLineEdit *>(w) || qobject_cast<QAbstractSpinBox *>(w);
        const QWidget *parent = w->parentWidget();
        const bool ownPart = qobject_cast<const QLineEdit *>(parent) ||
                             qobject_cast<const QAbstractSpinBox *>(parent) ||
                             qobject_cast<const QComboBox *>(parent) || qobject_cast<const QTabBar *>(parent);
        if (control && !ownPart && w->isVisible() && w->isEnabled() && !stops.contains(w) &&
            !(w->focusProxy() && stops.contains(w->focusProxy())))
            missed << w;
    }
    return missed;
}

// The controls in reading order: rows from the top, each row from the left.
// Controls whose tops lie within a few pixels of a row's first one belong
// to that row.
inline QList<QWidget *> inScreenOrder(QWidget *window)
{
    QList<QWidget *> stops = tabStops(window);
    const auto topLeft = [window](const QWidget *w) { return w->mapTo(window, QPoint(0, 0)); };
    std::stable_sort(stops.begin(), stops.end(),
                     [&](const QWidget *a, const QWidget *b) { return topLeft(a).y() < topLeft(b).y(); });
    constexpr int kRowSlack = 8;
    QList<QWidget *> ordered;
    for (qsizetype start = 0; start < stops.size();) {
        qsizetype end = start + 1;
        while (end < stops.size() && topLeft(stops[end]).y() - topLeft(stops[start]).y() <= kRowSlack)
            ++end;
        QList<QWidget *> row = stops.mid(start, end - start);
        std::stable_sort(row.begin(), row.end(),
                         [&](const QWidget *a, const QWidget *b) { return topLeft(a).x() < topLeft(b).x(); });
        ordered << row;
        start = end;
    }
    return ordered;
}

// Presses Tab from `first` until the focus comes back to it, and returns the
// controls it visited. The controls that keep Tab for themselves (a text
// editor indents with it) are left with Ctrl+Tab.
inline QList<QWidget *> tabWalk(QWidget *window, QWidget *first, const QList<QWidget *> &keepTab = {})
{
    QList<QWidget *> visited;
    first->setFocus(Qt::TabFocusReason);
    QWidget *focus = QApplication::focusWidget();
    for (int step = 0; focus && step < 200; ++step) {
        visited << focus;
        QTest::keyClick(focus, Qt::Key_Tab, keepTab.contains(focus) ? Qt::ControlModifier : Qt::NoModifier);
        QWidget *next = QApplication::focusWidget();
        if (next == focus || next == first || !next || next->window() != window)
            break;
        focus = next;
    }
    return visited;
}

// True when the focused control shows that it has the focus: its picture
// with the focus differs clearly from its picture without it (a colour
// channel by more than a fifth of its range) in at least as many pixels as
// its shorter side is long, a line along one edge. A mark hidden under an
// icon but for a few faint pixels does not count.
inline bool clearlyDiffer(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))}) > 51;
}

inline bool showsFocus(QWidget *w)
{
    w->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    const QImage focused = w->grab().toImage();
    w->clearFocus();
    QApplication::processEvents();
    const QImage unfocused = w->grab().toImage();
    if (focused.size() != unfocused.size())
        return true;
    int changed = 0;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x)
            changed += clearlyDiffer(focused.pixel(x, y), unfocused.pixel(x, y));
    }
    return changed >= qMin(focused.width(), focused.height());
}

} // namespace keyboardwalk
