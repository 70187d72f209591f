/*
 * Ends a folder path with a slash so that names can follow.
 */
#include "core/launch/texthelpers.h"

QString AddTrailingBackslash(const QString &path)
{
    // An empty path stays empty, so it never turns into the root folder.
    if (path.isEmpty() || path.endsWith(QLatin1Char('/')))
        return path;
    return path + QLatin1Char('/');
}
