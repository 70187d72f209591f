#pragma once

#include <QString>

#include <cstdio>

// Writes text as UTF-8, and a line with its line feed.
void printText(FILE *stream, const QString &text);
void printLine(FILE *stream, const QString &text);
