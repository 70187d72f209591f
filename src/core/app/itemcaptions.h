#pragma once

#include <QString>

class Platform;

// The caption shown for a command that has none of its own: a program's
// description, a shortcut's or desktop entry's name, else the file name
// without its extension. Raises AppError for a shortcut that cannot be read.
QString ItemCaptionFor(Platform &platform, const QString &command);
