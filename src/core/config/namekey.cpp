/*
 * Folds names so that they can be compared without regard to case. fold builds the folded form of
 * a name; matches compares a name from the file with such a form and builds no new string when
 * both are ASCII.
 */
#include "core/config/namekey.h"

#include <QString>
#include <QStringDecoder>

namespace namekey {
namespace {

char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c + ('a' - 'A')) : c;
}

QByteArray asciiFold(QByteArrayView name)
{
    QByteArray out(name.size(), Qt::Uninitialized);
    char *dst = out.data();
    for (char c : name)
        *dst++ = asciiLower(c);
    return out;
}

} // namespace

bool isAscii(QByteArrayView text)
{
    for (char c : text) {
        if (uchar(c) & 0x80)
            return false;
    }
    return true;
}

QByteArray fold(QByteArrayView name)
{
    if (isAscii(name))
        return asciiFold(name);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(name);
    // Broken UTF-8 falls back to ASCII folding, which leaves bytes from 0x80 up as they are.
    if (decoder.hasError())
        return asciiFold(name);
    return text.toCaseFolded().toUtf8();
}

bool matches(QByteArrayView name, const QByteArray &folded, bool foldedIsAscii)
{
    // Both sides must be ASCII for the quick comparison: the Kelvin sign U+212A is not, yet it
    // folds to a plain "k".
    if (!foldedIsAscii || !isAscii(name))
        return fold(name) == folded;
    if (name.size() != folded.size())
        return false;
    const char *f = folded.constData();
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (asciiLower(name[i]) != f[i])
            return false;
    }
    return true;
}

} // namespace namekey
