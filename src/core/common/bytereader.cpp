/*
 * Each read has its range checked by inside() before a pointer is formed from the offset, and
 * gives nothing when the range does not fit. Numbers are put together byte by byte, so neither
 * alignment nor the host's byte order matters.
 */
#include "core/common/bytereader.h"

std::optional<quint16> ByteReader::u16(qsizetype offset) const
{
    if (!inside(offset, 2))
        return std::nullopt;
    const auto *p = reinterpret_cast<const uchar *>(m_bytes.constData() + offset);
    // Low byte first: the bytes 34 12 give 0x1234.
    return quint16(p[0] | (p[1] << 8));
}

std::optional<quint32> ByteReader::u32(qsizetype offset) const
{
    if (!inside(offset, 4))
        return std::nullopt;
    const auto *p = reinterpret_cast<const uchar *>(m_bytes.constData() + offset);
    // Each byte is widened to unsigned before its shift; as an int, a top byte of 0x80 or more
    // would run into the sign bit.
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

std::optional<QByteArray> ByteReader::slice(qsizetype offset, qsizetype count) const
{
    if (!inside(offset, count))
        return std::nullopt;
    return m_bytes.mid(offset, count);
}

std::optional<QString> ByteReader::ansiString(qsizetype offset) const
{
    if (!inside(offset, 0))
        return std::nullopt;
    // An offset at the very end passes the check above but finds no NUL, so it gives nothing too.
    const qsizetype end = m_bytes.indexOf('\0', offset);
    if (end < 0)
        return std::nullopt;
    return QString::fromLatin1(m_bytes.constData() + offset, end - offset);
}

std::optional<QString> ByteReader::utf16String(qsizetype offset, qsizetype *end) const
{
    QString text;
    for (qsizetype at = offset;; at += 2) {
        const std::optional<quint16> unit = u16(at);
        if (!unit)
            return std::nullopt;
        if (*unit == 0) {
            if (end)
                *end = at + 2;
            return text;
        }
        text += QChar(*unit);
    }
}

std::optional<QString> ByteReader::utf16Chars(qsizetype offset, qsizetype count) const
{
    // Comparing with half the block first keeps a huge count from overflowing when it is doubled.
    if (count > (m_bytes.size() / 2) || !inside(offset, count * 2))
        return std::nullopt;
    QString text;
    text.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        text += QChar(*u16(offset + 2 * i));
    return text;
}
