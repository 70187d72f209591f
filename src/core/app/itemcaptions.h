#pragma once

#include <QString>
#include <QStringList>

class Platform;

// The caption shown for a command that has none of its own: a program's
// description, a shortcut's or desktop entry's name, else the file name
// without its extension. Raises AppError for a shortcut that cannot be read.
QString ItemCaptionFor(Platform &platform, const QString &command);

// The same, for lists that must be built whole: a shortcut that cannot be
// read is shown by its file name, and the reason added to `problems` when given.
QString ItemCaptionOrFileName(Platform &platform, const QString &command, QStringList *problems);
