#pragma once

#include <QString>
#include <QStringView>

class Platform;

// A user folder by its shell name, with a trailing separator; the lone
// separator when the desktop has no such folder.
QString GetShellFolder(Platform &platform, QStringView name);
