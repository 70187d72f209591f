#include "core/app/instancemessage.h"

#include "core/app/windowrequest.h"

InstanceMessage DecodeInstanceMessage(QByteArrayView payload)
{
    InstanceMessage message;
    if (!payload.isEmpty() && !payload.endsWith('\0')) {
        message.refusal = QStringLiteral("its last argument is not ended");
        return message;
    }
    for (qsizetype start = 0; start < payload.size();) {
        const qsizetype end = payload.indexOf('\0', start);
        if (message.words.size() == kMaxHandedScripts) {
            message.words.clear();
            message.refusal = QStringLiteral("it holds more than %1 arguments").arg(kMaxHandedScripts);
            return message;
        }
        message.words << QString::fromUtf8(payload.sliced(start, end - start));
        start = end + 1;
    }
    if (DecodeWindowRequest(message.words))
        return message;
    // Scripts travel as paths, absolute where they exist: an option here is
    // none a start sends, and an empty word names no script.
    for (const QString &word : std::as_const(message.words)) {
        if (word.isEmpty() || word.startsWith(u'-')) {
            message.refusal =
                word.isEmpty() ? QStringLiteral("an argument is empty")
                               : QStringLiteral("\"%1\" is not a request a start makes").arg(word.left(64));
            message.words.clear();
            return message;
        }
    }
    return message;
}
