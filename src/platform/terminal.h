#pragma once

#include <cstdio>

// Whether `stream` writes to a terminal (rather than a pipe or a file): text
// from elsewhere is escaped there, and a progress line may be redrawn.
// Implemented by the desktop's platform (linux/terminal.cpp).
bool isTerminal(FILE *stream);
