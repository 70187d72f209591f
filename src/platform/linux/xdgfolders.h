#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// The freedesktop folders behind the shell folder names.
namespace xdg {

QString configHome(); // $XDG_CONFIG_HOME, else ~/.config
QString dataHome();   // $XDG_DATA_HOME, else ~/.local/share
QString cacheHome();  // $XDG_CACHE_HOME, else ~/.cache
// The data folders, most important first: dataHome(), then $XDG_DATA_DIRS
// (else /usr/local/share:/usr/share).
QStringList dataFolders();
// The desktops named by $XDG_CURRENT_DESKTOP ("ubuntu:GNOME").
QStringList currentDesktops();

// A user directory from user-dirs.dirs ("DESKTOP", "DOCUMENTS", …), with the
// usual defaults when the file does not name it.
QString userDir(QStringView xdgName);

std::optional<QString> shellFolder(QStringView shellName);

} // namespace xdg
