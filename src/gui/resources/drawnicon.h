#pragma once

#include <QIcon>

#include <functional>

class QPainter;
class QRectF;

// Draws a picture into the square it is given.
using DrawPicture = std::function<void(QPainter &, const QRectF &)>;

// An icon drawn at whatever size and scale it is asked for, centred in a
// square; a disabled one is drawn faint. A themeName, when given, is the
// name the icon is known by in the desktop's icon themes (QIcon::name()):
// a status-notifier host that finds it there may draw the theme's picture,
// the others get the drawn one.
QIcon drawnIcon(DrawPicture draw, const QString &themeName = {});
