#pragma once

#include <QByteArray>
#include <QByteArrayView>

class DeflateCompressor;

// Text the tray keeps for its whole life and reads seldom, deflated: the
// item lines of the categories no one has opened yet. Their paths and
// fields repeat from line to line, so they take a fifth or less of the room.
class PackedLines {
public:
    PackedLines() = default;
    PackedLines(QByteArrayView text, DeflateCompressor &packer);

    bool isEmpty() const { return m_size == 0; }
    // The text as it was given.
    QByteArray text() const;

private:
    QByteArray m_packed;
    qsizetype m_size = 0;
};
