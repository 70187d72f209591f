/*
 * Finds the user's folders from the XDG environment variables, the user-dirs.dirs file and fixed
 * defaults. shellFolder() maps a shell name to one of the other functions, and these build on
 * configHome(), dataHome() and cacheHome(). Nothing is cached or created here, so a returned
 * folder need not exist.
 */
#include "platform/linux/xdgfolders.h"

#include <QDir>
#include <QFile>

namespace xdg {
namespace {

QString envFolder(const char *variable, const char *fallbackUnderHome)
{
    const QString value = qEnvironmentVariable(variable);
    // The basedir rules ignore relative values.
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    return QDir::homePath() + QLatin1Char('/') + QLatin1String(fallbackUnderHome);
}

// Only the desktop has a folder of its own as default; other names fall back to the home folder
// itself.
QString defaultUserDir(QStringView xdgName)
{
    if (xdgName == u"DESKTOP")
        return QDir::homePath() + QStringLiteral("/Desktop");
    return QDir::homePath();
}

} // namespace

QString configHome()
{
    return envFolder("XDG_CONFIG_HOME", ".config");
}

QString dataHome()
{
    return envFolder("XDG_DATA_HOME", ".local/share");
}

QString cacheHome()
{
    return envFolder("XDG_CACHE_HOME", ".cache");
}

QStringList dataFolders()
{
    QStringList folders{dataHome()};
    const QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
    // An unset and an empty variable both give the default pair; empty parts between colons are
    // dropped.
    folders += (dirs.isEmpty() ? QStringLiteral("/usr/local/share:/usr/share") : dirs)
                   .split(u':', Qt::SkipEmptyParts);
    return folders;
}

QStringList currentDesktops()
{
    return qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':', Qt::SkipEmptyParts);
}

QString userDir(QStringView xdgName)
{
    // Read on each call; the platform keeps answers for a second.
    QFile file(configHome() + QStringLiteral("/user-dirs.dirs"));
    // A file that cannot be opened counts as empty, so the default is returned.
    const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // The closing "=" makes the whole key match, and comment lines starting with "#" fail the
    // test.
    const QByteArray prefix = "XDG_" + xdgName.toLatin1() + "_DIR=";
    for (const QByteArray &rawLine : text.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (!line.startsWith(prefix))
            continue;
        QByteArray value = line.mid(prefix.size());
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        QString path = QString::fromUtf8(value);
        // Drops the five characters of "$HOME": "$HOME/Music" becomes "/home/ann/Music" when the
        // home folder is /home/ann.
        if (path.startsWith(QLatin1String("$HOME")))
            path = QDir::homePath() + path.mid(5);
        // The first absolute value wins; a relative one is passed over and the search goes on.
        if (QDir::isAbsolutePath(path))
            return QDir::cleanPath(path);
    }
    return defaultUserDir(xdgName);
}

// Upper and lower case are the same here, so "My Music" matches "my music"; an unknown name gives
// nullopt, not a default.
std::optional<QString> shellFolder(QStringView shellName)
{
    const QString name = shellName.toString().toLower();
    if (name == u"appdata")
        return configHome();
    if (name == u"desktop")
        return userDir(u"DESKTOP");
    if (name == u"personal")
        return userDir(u"DOCUMENTS");
    if (name == u"my music")
        return userDir(u"MUSIC");
    if (name == u"my pictures")
        return userDir(u"PICTURES");
    if (name == u"my video")
        return userDir(u"VIDEOS");
    if (name == u"templates")
        return userDir(u"TEMPLATES");
    if (name == u"startup")
        return configHome() + QStringLiteral("/autostart");
    if (name == u"programs" || name == u"start menu")
        return dataHome() + QStringLiteral("/applications");
    if (name == u"fonts")
        return dataHome() + QStringLiteral("/fonts");
    if (name == u"cache")
        return cacheHome();
    return std::nullopt;
}

} // namespace xdg
