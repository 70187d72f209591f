#pragma once

#include <QRect>

class QWidget;

// Where the program's windows open: on the screen the user is working on,
// inside its available geometry (the panels left out).

// The available geometry of the screen under `point`, else the primary
// screen's; empty without any screen.
QRect availableAreaAt(const QPoint &point);
// The same under the pointer: where a window opened from the tray menu, a
// keyboard shortcut or a question at start-up belongs.
QRect availableAreaUnderPointer();

// `rect` moved as little as it takes to lie inside `area`; when it is larger,
// its top left corner is kept inside.
QRect keptInside(QRect rect, const QRect &area);

// `size` centred in `area`.
QRect centredIn(const QSize &size, const QRect &area);

// A window of `size` beside `anchor` (an open menu), its top lined up with
// the anchor's: at the right when it fits there, else at the left, else over
// the anchor's edge; always inside `area`.
QRect placedBeside(const QSize &size, const QRect &anchor, const QRect &area);

// A window of `size` next to the tray icon at `icon`, inside `area` and never
// over the icon: above an icon in the lower half of the screen, below one in
// the upper half, its edge lined up with the icon's; beside an icon in a side
// panel when neither fits.
QRect placedNextTo(const QSize &size, const QRect &icon, const QRect &area);
