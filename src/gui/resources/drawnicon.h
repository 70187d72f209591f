#pragma once

#include <QIcon>

#include <functional>

class QPainter;
class QRectF;

// Draws a picture into the square it is given.
using DrawPicture = std::function<void(QPainter &, const QRectF &)>;

// An icon drawn at whatever size and scale it is asked for, centred in a
// square; a disabled one is drawn faint.
QIcon drawnIcon(DrawPicture draw);
