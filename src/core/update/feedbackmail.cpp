/*
 * Splits the feedback text into lines and joins them again, encoded, into a mail link.
 */
#include "core/update/feedbackmail.h"

#include "core/common/texthelpers.h"

QStringList messageLines(const QString &text)
{
    if (text.isEmpty())
        return {};
    // "a\n\n" splits into "a" and two empty parts; only the last goes, so the blank line stays.
    QStringList lines = text.split(u'\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString feedbackMailLink(const QString &address, const QString &subject, const QStringList &lines)
{
    QString body;
    for (const QString &line : lines)
        body += line + QLatin1String("\r\n");
    return QLatin1String("mailto:") + address + QLatin1String("?subject=quillTray%20Feedback_") +
           UrlEncode(subject, false) + QLatin1String("&body=") + UrlEncode(body, false);
}
