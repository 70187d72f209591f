#include "platform/platform.h"

#include "platform/desktopentry.h"

QString FileSystem::desktopEntryName(const QString &file)
{
    const DesktopEntry entry = ReadDesktopEntry(file, CurrentMessagesLocale());
    return entry.valid ? entry.name : QString();
}
