/*
 * Turns the text of a configuration value into a 32-bit number in one pass from left to right:
 * blanks, sign, then either the "$" branch or the decimal one. An empty result means the text is
 * no number.
 */
#include "core/config/integertext.h"

#include <cstdint>

namespace {

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::optional<qint32> parseInteger(QByteArrayView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i < n && text[i] == '$') {
        ++i;
        if (i == n || n - i > 8)
            return std::nullopt;
        uint32_t value = 0;
        for (; i < n; ++i) {
            const int d = hexDigit(text[i]);
            if (d < 0)
                return std::nullopt;
            value = value * 16 + uint32_t(d);
        }
        // The unsigned subtraction wraps instead of overflowing: "-$1" gives 0xFFFFFFFF, returned
        // as -1.
        if (negative)
            value = 0u - value;
        return qint32(value);
    }
    if (i == n)
        return std::nullopt;
    int64_t value = 0;
    for (; i < n; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        // One past the maximum is let through for "-2147483648"; without the minus sign the check
        // after the loop refuses it. Stopping here also keeps a long digit string from overflowing
        // value.
        if (value > int64_t(INT32_MAX) + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > INT32_MAX || value < INT32_MIN)
        return std::nullopt;
    return qint32(value);
}
