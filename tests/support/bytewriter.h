/*
 * Appends fields to one growing byte array through chained calls that each return the writer. A
 * field whose value is known only later is first written as a placeholder, its position taken from
 * size(), then overwritten by a patch method.
 */
#pragma once

#include <QByteArray>
#include <QString>

// Builds little-endian binary fixtures (shell links, executables) in tests.
class ByteWriter {
public:
    ByteWriter &u16(quint16 v)
    {
        m_bytes.append(char(v & 0xFF)).append(char(v >> 8));
        return *this;
    }
    ByteWriter &u32(quint32 v)
    {
        // Lowest byte first whatever the host's order: 0x12345678 becomes 78 56 34 12.
        for (int i = 0; i < 4; ++i)
            m_bytes.append(char((v >> (8 * i)) & 0xFF));
        return *this;
    }
    ByteWriter &bytes(const QByteArray &b)
    {
        m_bytes.append(b);
        return *this;
    }
    ByteWriter &zeros(qsizetype n)
    {
        m_bytes.append(QByteArray(n, '\0'));
        return *this;
    }
    ByteWriter &utf16(const QString &s, bool terminate = true)
    {
        for (QChar c : s)
            u16(c.unicode());
        if (terminate)
            u16(0);
        return *this;
    }
    ByteWriter &align4()
    {
        // Counts from the start of the whole array: size 5 gains three zeros, size 8 none.
        while (m_bytes.size() % 4)
            m_bytes.append('\0');
        return *this;
    }
    // The four bytes from `at` must already be written.
    void patchU32(qsizetype at, quint32 v)
    {
        for (int i = 0; i < 4; ++i)
            m_bytes[at + i] = char((v >> (8 * i)) & 0xFF);
    }
    void patchU16(qsizetype at, quint16 v)
    {
        m_bytes[at] = char(v & 0xFF);
        m_bytes[at + 1] = char(v >> 8);
    }
    qsizetype size() const { return m_bytes.size(); }
    const QByteArray &data() const { return m_bytes; }

private:
    QByteArray m_bytes;
};
