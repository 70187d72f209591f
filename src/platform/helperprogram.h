#pragma once

#include <QByteArray>

// The console program hands some modes to helper programs installed beside
// it. Implemented by the desktop's platform (linux/helperprogram.cpp).

// Where the helper program `name` lies: beside this program in a build
// folder, in lib/quilltray/ beside bin/ when installed. Empty when it is in
// neither place (or not executable there).
QByteArray helperProgramPath(const QByteArray &name);

// Replaces this process by the program at `path`, with `argv` (argv[0] as
// given). Returns only when that fails: the system's error number.
int replaceProcess(const QByteArray &path, char **argv);
