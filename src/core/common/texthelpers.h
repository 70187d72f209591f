#pragma once

#include <QString>
#include <QStringList>

// Text helpers shared by every subsystem. "Trimming" everywhere here removes
// characters below code 33 (blanks and control characters) at both ends.

// Appends the path separator unless the path is empty or already ends with one.
QString AddTrailingBackslash(const QString &path);

// The folder part of a path, up to and including its last separator; empty
// when the path has none.
QString extractFilePath(const QString &path);

// The extension from the last "." of the file name on, dot included; empty
// when the name has none.
QString extractFileExt(const QString &path);

// Splits at every separator: empty fields between separators are kept, an
// empty last field after a final separator is dropped. An empty text leaves
// the list as it is; otherwise the list is cleared first.
void SplitToList(QStringList &list, const QString &text, QChar separator);

// The text up to and including its first ":", trimmed; empty without ":".
QString SchemeOf(const QString &text);
QStringView schemeIn(QStringView text); // the same, without a copy

QString trimmed(const QString &text);
QStringView trimmedIn(QStringView text); // the same, without a copy

// At most `count` characters from the 1-based position `start`, trimmed.
QString TrimmedCopy(const QString &text, int start, int count);

// Replaces every occurrence of `pattern`, ignoring letter case. The
// replacement is never searched again.
QString ReplaceAllNoCase(const QString &text, const QString &pattern, const QString &replacement);

// Removes the unsafe characters (punctuation that file systems or shells
// treat specially, and every character above 0x7F but five) from a name.
QString RemoveUnsafeChars(const QString &text);

// 1234567 → "1,234,567".
QString FormatThousands(qint64 value);

// Letters and digits kept, a blank as "+" or "%20", every other byte "%XX".
QString UrlEncode(const QString &text, bool blankAsPlus);

// The extension of a path's last component, dot included ("/a.b/c.TXT" →
// ".TXT"); empty when there is none or the component's only dot is its first
// character.
QString lastComponentExtension(const QString &path);
QStringView lastComponentExtensionIn(QStringView path); // the same, without a copy
