#pragma once

#include <QObject>

#include <functional>

// What a tray menu lets go once it has closed waits for two things: the end
// of the event that closed it (it may be a click on one of its entries, still
// being handled), and the end of any loop run inside that entry's work (a
// dialog it opened), since the entry would otherwise be deleted under its own
// click. `work` runs then, in `context`'s thread, unless `context` is gone.
void runAfterClosing(QObject *context, std::function<void()> work);
