// A single-instance message's arguments on any bytes, as any local peer may
// send them: either refused with a reason, or one window request or scripts,
// never an option among scripts and never more words than a start sends.
#include "core/app/instancemessage.h"
#include "core/app/windowrequest.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const InstanceMessage message =
        decodeInstanceMessage(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!message.refusal.isEmpty()) {
        if (!message.words.isEmpty())
            fuzzFailure("a refused message still hands words on");
        return 0;
    }
    if (message.words.size() > kMaxHandedScripts)
        fuzzFailure("more words handed on than a start sends");
    if (decodeWindowRequest(message.words))
        return 0;
    for (const QString &word : message.words) {
        if (word.isEmpty() || word.startsWith(u'-'))
            fuzzFailure("an option or an empty word handed on as a script");
    }
    return 0;
}
