#pragma once

#include <QString>

// Appends the path separator unless the path is empty or already ends with one.
QString AddTrailingBackslash(const QString &path);
