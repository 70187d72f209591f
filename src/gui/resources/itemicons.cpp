#include "gui/resources/itemicons.h"

#include "core/launch/launchitem.h"
#include "gui/resources/menuimages.h"
#include "platform/desktopentry.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace {

bool namesDesktopFile(const QString &command)
{
    return command.endsWith(QLatin1String(".desktop"), Qt::CaseInsensitive);
}

} // namespace

QIcon applicationIcon(const QString &iconKey, const QIcon &fallback)
{
    if (iconKey.isEmpty())
        return fallback;
    if (QDir::isAbsolutePath(iconKey))
        return QFileInfo::exists(iconKey) ? QIcon(iconKey) : fallback;
    // Both are scalable: the theme's icon is drawn at the screen's scale.
    return QIcon::fromTheme(iconKey, fallback);
}

QIcon itemIcon(const MenuImageList &images, const QString &command, int image)
{
    if (!namesDesktopFile(command))
        return images.icon(image);
    // The icon key of each file, read once: menus and trees ask for it
    // again on every build.
    static QHash<QString, QString> iconKeys;
    auto it = iconKeys.constFind(command);
    if (it == iconKeys.constEnd())
        it = iconKeys.insert(command, readDesktopEntry(command, QString()).icon);
    return applicationIcon(*it, images.icon(image));
}

QIcon itemLineIcon(const MenuImageList &images, const QString &line, int image)
{
    if (!line.contains(QLatin1String(".desktop"), Qt::CaseInsensitive))
        return images.icon(image);
    return itemIcon(images, LaunchItem::fromLine(line, 0)->command, image);
}
