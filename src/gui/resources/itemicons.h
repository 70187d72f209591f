#pragma once

#include <QIcon>
#include <QString>

class MenuImageList;

// An application's own icon from its Desktop Entry "Icon" key: an absolute
// path, or a name looked up in the desktop's icon theme. `fallback` when
// neither gives a picture.
QIcon applicationIcon(const QString &iconKey, const QIcon &fallback);

// The picture an item shows: for a command naming a ".desktop" file the
// application's own icon, read once per file and kept; for anything else,
// and when the application has no icon, `image` of the image list.
QIcon itemIcon(const MenuImageList &images, const QString &command, int image);

// The same for an item given as its launch item line.
QIcon itemLineIcon(const MenuImageList &images, const QString &line, int image);
