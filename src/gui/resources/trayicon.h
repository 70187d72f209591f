#pragma once

#include <QIcon>

class QPalette;
class QSystemTrayIcon;

// The tray's own picture: a quill over a tray, drawn as vectors (sharp at
// any scale) and ringed by an outline of the opposite lightness, so that it
// reads on a light panel and on a dark one. The fill follows the palette: a
// dark quill where the desktop's windows are light, a light one where they
// are dark. Its name() is the installed symbolic icon's theme name.
QIcon trayIcon(const QPalette &palette);

// Whether a palette is a dark one: its window colour is closer to black.
bool isDarkPalette(const QPalette &palette);

// Keeps the tray's picture in step with the desktop: the variant is chosen
// again whenever the application's palette changes (a switch between a
// light and a dark colour scheme or theme), for as long as `tray` lives.
void followPalette(QSystemTrayIcon *tray);
