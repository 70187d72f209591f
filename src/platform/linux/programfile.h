#pragma once

#include <QString>

// Whether a file is a program to be started rather than a document to be
// opened: a ".exe", or an executable regular file that starts with an ELF
// header or "#!".
bool isProgramFile(const QString &path);
// The same for `name` inside the open folder `folder` (or AT_FDCWD), ".exe"
// aside: an executable regular file that starts as a program does.
bool isProgramFileAt(int folder, const char *name);
