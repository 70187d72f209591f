#pragma once

#include <QByteArrayView>

#include <optional>

// The standard integer conversion of the configuration file: leading blanks
// and tabs skipped, an optional sign, then decimal digits, or hexadecimal
// digits after "$" (up to eight, taken as a 32-bit pattern). Anything else,
// trailing text included, fails.
std::optional<qint32> parseInteger(QByteArrayView text);
