#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The freedesktop folders behind the shell folder names.
namespace xdg {

QString configHome(); // $XDG_CONFIG_HOME, else ~/.config
QString dataHome();   // $XDG_DATA_HOME, else ~/.local/share
QString cacheHome();  // $XDG_CACHE_HOME, else ~/.cache

// A user directory from user-dirs.dirs ("DESKTOP", "DOCUMENTS", …), with the
// usual defaults when the file does not name it.
QString userDir(QStringView xdgName);

std::optional<QString> shellFolder(QStringView shellName);

} // namespace xdg
