#pragma once

#include <QString>

#include <cstdio>

// Writes text as UTF-8, and a line with its line feed.
void printText(FILE *stream, const QString &text);
void printLine(FILE *stream, const QString &text);
// A line left in the stream's buffer, for output of many lines: it goes out
// with the next printLine, a full buffer or the program's end.
void bufferLine(FILE *stream, const QString &text);

// The same for text that came from elsewhere (a server, a document): on a
// terminal its control characters (C0 but tab and line feed, DEL, C1) are
// shown escaped ("\x1b", "\u009b"), so the text cannot retitle, clear or
// colour the terminal; into a pipe or a file it goes as it is.
void printForeignText(FILE *stream, const QString &text);
void printForeignLine(FILE *stream, const QString &text);
