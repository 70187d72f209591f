#include "core/app/instancemessage.h"

#include "core/app/windowrequest.h"

InstanceMessage decodeInstanceMessage(QByteArrayView payload)
{
    InstanceMessage message = InstanceMessageFormat::decode(payload, kMaxHandedScripts);
    if (!message.refusal.isEmpty())
        return message;
    if (decodeWindowRequest(message.words))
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
