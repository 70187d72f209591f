#pragma once

#include <QString>
#include <QStringList>

class Platform;

// The caption of an item of the launcher window or a launcher form that has
// none of its own (ItemCaptionFor). A shortcut that cannot be read is shown
// by its file name, so that one damaged file never empties a window; the
// reason is added to `problems` when given.
QString LauncherCaptionFor(Platform &platform, const QString &command, QStringList *problems);
