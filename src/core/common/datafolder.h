#pragma once

#include <QString>

// The folder of the files that ship with the program (the help pages, the
// script-format description), with a trailing separator. In a build tree
// they lie beside the executable; an installed program finds them in
// <prefix>/share/quilltray/, whether it runs from <prefix>/bin or from
// <prefix>/lib/quilltray. When neither holds them, the executable's folder.
QString programDataFolder(const QString &executableFolder);
