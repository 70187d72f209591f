/*
 * Turns the platform's optional user folder into text that names can be appended to.
 */
#include "core/launch/shellqueries.h"

#include "platform/platform.h"

QString GetShellFolder(Platform &platform, QStringView name)
{
    const std::optional<QString> folder = platform.userFolder(name);
    return folder.value_or(QString()) + QLatin1Char('/');
}
