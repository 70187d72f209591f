#include "core/update/feedbackmail.h"

QString percentEncodeForMail(const QString &text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    QString encoded;
    const QByteArray bytes = text.toUtf8();
    encoded.reserve(bytes.size() * 3);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9')) {
            encoded += QLatin1Char(c);
        } else if (byte == ' ') {
            encoded += QLatin1String("%20");
        } else {
            encoded += QLatin1Char('%');
            encoded += QLatin1Char(kHex[byte >> 4]);
            encoded += QLatin1Char(kHex[byte & 0xF]);
        }
    }
    return encoded;
}

QStringList messageLines(const QString &text)
{
    if (text.isEmpty())
        return {};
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
           percentEncodeForMail(subject) + QLatin1String("&body=") + percentEncodeForMail(body);
}
