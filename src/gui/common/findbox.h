#pragma once

class QEvent;
class QWidget;

// A find box above a list or tree keeps the focus while the arrows and the
// page keys typed in it move in the view. Call from the box's event filter:
// true when `event` was such a key and has gone to `view`.
bool sendNavigationKeyTo(QWidget *view, QEvent *event);
