#pragma once

#include <QString>

// Single changes to files and folders, each one step of the file system,
// for a caller that puts files in place and can put them back. Each returns
// 0, or the system's error number. Implemented by the desktop's platform
// (linux/files/fileoperations.cpp), in the file primitives the core calls
// directly.

// Gives `from` the name `to` in one step, replacing a file of that name;
// both on one file system.
int renameFile(const QString &from, const QString &to);
// A second name `link` for the file `existing`, on the same file system.
int hardLinkFile(const QString &existing, const QString &link);
// Removes a file's name (a link itself, not what it names).
int removeFile(const QString &path);
// Makes one folder (its parent must exist) with `permissions` less the umask.
int createFolder(const QString &path, unsigned permissions);
// Removes a folder that is empty.
int removeEmptyFolder(const QString &path);
// Sets the permission bits (07777) of `path`, following a link.
int setFilePermissions(const QString &path, unsigned permissions);

// The permissions every new file gets from a save: 0666 less the umask.
unsigned newFilePermissions();
