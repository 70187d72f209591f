#pragma once

#include <QString>
#include <QStringList>

// The feedback message's lines as the message box holds them: no lines for an
// empty box, and a last line break does not start another line.
QStringList messageLines(const QString &text);

// "mailto:ADDRESS?subject=quillTray%20Feedback_SUBJECT&body=BODY", the body
// being every line followed by a carriage return and a line feed. Subject and
// body are percent-encoded byte by byte from UTF-8: ASCII letters and digits
// stay, a space becomes "%20", every other byte "%" and two upper-case
// hexadecimal digits.
QString feedbackMailLink(const QString &address, const QString &subject, const QStringList &lines);
