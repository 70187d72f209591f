#include "core/app/packedlines.h"

#include "core/files/deflatecodec.h"

#include <memory>

PackedLines::PackedLines(QByteArrayView text, DeflateCompressor &packer) : m_size(text.size())
{
    if (text.isEmpty())
        return;
    const size_t room = packer.bound(size_t(text.size()));
    const auto buffer = std::make_unique_for_overwrite<char[]>(room);
    const size_t packed = packer.compress(text.data(), size_t(text.size()), buffer.get(), room);
    // Made to its size: the tray keeps it.
    m_packed = QByteArray(buffer.get(), qsizetype(packed));
}

QByteArray PackedLines::text() const
{
    if (isEmpty())
        return {};
    QByteArray text(m_size, Qt::Uninitialized);
    DeflateDecompressor inflater;
    // Made here from whole text: it unpacks to its size, or memory was damaged.
    if (inflater.decompress(m_packed.constData(), size_t(m_packed.size()), text.data(), size_t(m_size)) !=
        DeflateDecompressor::Result::Whole)
        return {};
    return text;
}
