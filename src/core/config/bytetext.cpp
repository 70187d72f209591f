#include "core/config/bytetext.h"

namespace bytetext {
namespace {

constexpr char16_t kEscapeBase = 0xDC00; // a byte b ≥ 0x80 stands as U+DC00 + b

bool isContinuation(uchar c)
{
    return (c & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence at `at`, or 0 when there is none.
qsizetype sequenceLength(QByteArrayView bytes, qsizetype at)
{
    const auto byte = [&](qsizetype i) { return at + i < bytes.size() ? uchar(bytes[at + i]) : uchar(0); };
    const uchar lead = byte(0);
    if (lead < 0x80)
        return 1;
    // The second byte's range excludes overlong forms, surrogates and code
    // points past U+10FFFF.
    uchar low = 0x80, high = 0xBF;
    qsizetype length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (byte(1) < low || byte(1) > high)
        return 0;
    for (qsizetype i = 2; i < length; ++i) {
        if (!isContinuation(byte(i)))
            return 0;
    }
    return length;
}

bool isEscapedByte(char16_t unit)
{
    return unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF;
}

} // namespace

QString decode(QByteArrayView bytes)
{
    if (bytes.isValidUtf8())
        return QString::fromUtf8(bytes);
    QString out;
    out.reserve(bytes.size());
    qsizetype runStart = 0; // start of the valid bytes not yet decoded
    qsizetype i = 0;
    while (i < bytes.size()) {
        const qsizetype length = sequenceLength(bytes, i);
        if (length > 0) {
            i += length;
            continue;
        }
        out += QString::fromUtf8(bytes.sliced(runStart, i - runStart));
        out += QChar(char16_t(kEscapeBase + uchar(bytes[i])));
        runStart = ++i;
    }
    out += QString::fromUtf8(bytes.sliced(runStart));
    return out;
}

QByteArray encode(QStringView text)
{
    const char16_t *const units = text.utf16();
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size && !isEscapedByte(units[i]))
        ++i;
    if (i == size)
        return text.toUtf8();
    QByteArray out;
    out.reserve(size + 16);
    qsizetype runStart = 0; // start of the text not yet encoded
    for (i = 0; i < size; ++i) {
        // A low surrogate right after a high one is half of a pair, not a byte.
        if (!isEscapedByte(units[i]) || (i > 0 && QChar::isHighSurrogate(units[i - 1])))
            continue;
        out += text.sliced(runStart, i - runStart).toUtf8();
        out += char(units[i] - kEscapeBase);
        runStart = i + 1;
    }
    out += text.sliced(runStart).toUtf8();
    return out;
}

} // namespace bytetext
