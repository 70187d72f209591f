#pragma once

#include <QString>
#include <QStringList>

// Percent-encoding for a mail link: ASCII letters and digits stay, a space
// becomes "%20" and every other byte of the UTF-8 text "%" and two upper-case
// hexadecimal digits.
QString percentEncodeForMail(const QString &text);

// The feedback message's lines as the message box holds them: no lines for an
// empty box, and a last line break does not start another line.
QStringList messageLines(const QString &text);

// "mailto:ADDRESS?subject=quillTray%20Feedback_SUBJECT&body=BODY", the body
// being every line followed by a carriage return and a line feed.
QString feedbackMailLink(const QString &address, const QString &subject, const QStringList &lines);
