#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

class Platform;

// The system queries every subsystem uses, on top of the platform.

// A user folder by its shell name, with a trailing separator; the lone
// separator when the desktop has no such folder.
QString GetShellFolder(Platform &platform, QStringView name);
QString GetTempFolder(Platform &platform);
QString GetUserLoginName(Platform &platform);
QString GetComputerNetName(Platform &platform);
QString GetSystemFolder(Platform &platform);
QString GetWindowsFolder(Platform &platform);

// Appends one line per drive: its root, " - " and its kind
// ("/media/usb/ - Floppy Drive").
void ListDrives(Platform &platform, QStringList &list);

bool IsFileLocked(Platform &platform, const QString &file);
