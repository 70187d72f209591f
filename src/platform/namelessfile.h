#pragma once

#include <QString>

#include <cstdio>

// A file with no name, for data a process keeps out of memory while it runs
// (a long run's log). Implemented by the desktop's platform
// (linux/namelessfile.cpp).

// Makes a file in `folder` that has no name from the start: it is gone when
// closed or when the process ends, however it ends. Open for reading and
// writing; nullptr, with the system's error number in `error`, when it
// cannot be made.
FILE *createNamelessFile(const QString &folder, int *error);

// Empties a file open for writing and puts its position at the start; false
// (the file as it was) when the system refuses.
bool emptyFile(FILE *file);
