#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Bounds-checked little-endian reads from a block of bytes, for the binary
// formats the program reads from outside (shell links, executables). Every
// read outside the block gives nothing instead of touching other memory.
class ByteReader {
public:
    explicit ByteReader(QByteArray bytes) : m_bytes(std::move(bytes)) {}

    qsizetype size() const { return m_bytes.size(); }
    const QByteArray &bytes() const { return m_bytes; }

    std::optional<quint16> u16(qsizetype offset) const;
    std::optional<quint32> u32(qsizetype offset) const;
    // `count` bytes at `offset`, if all of them are inside the block.
    std::optional<QByteArray> slice(qsizetype offset, qsizetype count) const;
    // A NUL-terminated single-byte string (Windows-1252 read as Latin-1).
    std::optional<QString> ansiString(qsizetype offset) const;
    // A NUL-terminated UTF-16 string; `*end` receives the offset past its NUL.
    std::optional<QString> utf16String(qsizetype offset, qsizetype *end = nullptr) const;
    // `count` UTF-16 code units.
    std::optional<QString> utf16Chars(qsizetype offset, qsizetype count) const;

private:
    bool inside(qsizetype offset, qsizetype count) const
    {
        return offset >= 0 && count >= 0 && offset <= m_bytes.size() && count <= m_bytes.size() - offset;
    }

    QByteArray m_bytes;
};
