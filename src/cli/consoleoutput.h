#pragma once

#include <QString>

#include <cstdio>

// Writes text as UTF-8, and a line with its line feed.
void printText(FILE *stream, const QString &text);
void printLine(FILE *stream, const QString &text);
// A line left in the stream's buffer, for output of many lines: it goes out
// with the next printLine, a full buffer or the program's end.
void bufferLine(FILE *stream, const QString &text);
