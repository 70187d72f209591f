#pragma once

#include <QString>
#include <QStringList>

// Splits a command the way a POSIX shell splits words ($VISUAL, $EDITOR):
// blanks separate words, "…" and '…' group, a backslash escapes the next
// character (inside double quotes only before " \ $ and `). No expansion.
QStringList splitShellWords(const QString &text);
