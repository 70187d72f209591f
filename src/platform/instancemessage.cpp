/*
 * Turns an argument list into one length-prefixed message and turns a payload, its header already
 * removed, back into words or a refusal.
 */
#include "platform/instancemessage.h"

#include <QtEndian>

namespace InstanceMessageFormat {

QByteArray encode(const QStringList &arguments)
{
    QByteArray payload;
    for (const QString &argument : arguments)
        payload += argument.toUtf8() + '\0';
    QByteArray message(kHeaderBytes, '\0');
    // The length counts payload bytes without the header: "a" and "bc" give 5, then a NUL after
    // each.
    qToBigEndian<quint32>(quint32(payload.size()), message.data());
    return message + payload;
}

InstanceMessage decode(QByteArrayView payload, qsizetype maxWords)
{
    InstanceMessage message;
    if (!payload.isEmpty() && !payload.endsWith('\0')) {
        message.refusal = QStringLiteral("its last argument is not ended");
        return message;
    }
    for (qsizetype start = 0; start < payload.size();) {
        // Always found, since the payload was checked to end with a NUL.
        const qsizetype end = payload.indexOf('\0', start);
        // Checked before adding, so exactly `maxWords` words still pass.
        if (message.words.size() == maxWords) {
            message.words.clear();
            message.refusal = QStringLiteral("it holds more than %1 arguments").arg(maxWords);
            return message;
        }
        message.words << QString::fromUtf8(payload.sliced(start, end - start));
        start = end + 1;
    }
    return message;
}

} // namespace InstanceMessageFormat
