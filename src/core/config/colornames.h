#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

// Colours in the configuration file: a colour number 0xBBGGRR (system colours
// are 0x80000000 plus the system colour index), written as its name when it
// has one, otherwise as "$" and eight upper-case hexadecimal digits.
namespace colornames {

QString toText(qint32 color);

// A colour name (letter case ignored) or any text the integer conversion
// accepts; nothing for any other text.
std::optional<qint32> fromText(QByteArrayView text);

// The name of a colour number, or an empty string.
QString nameOf(qint32 color);

} // namespace colornames
