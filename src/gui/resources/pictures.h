#pragma once

#include <QPixmap>

// Pictures the program draws itself, so they look the same on every desktop
// and stay sharp at any scale.
namespace pictures {

// A yellow warning triangle with an exclamation mark.
QPixmap warningTriangle(int size, qreal devicePixelRatio);
// The runner window's tool buttons: clearing and saving the log.
QPixmap clearLog(int size, qreal devicePixelRatio);
QPixmap saveLog(int size, qreal devicePixelRatio);
// A section row of a document: a page, and a page with a pointer for the
// row that is the current one.
QPixmap sectionPage(int size, qreal devicePixelRatio, bool current);

} // namespace pictures
