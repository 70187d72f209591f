#pragma once

#include <QtGlobal>

#include <cstddef>

struct libdeflate_compressor;
struct libdeflate_decompressor;

// Deflate and inflate of whole buffers, and the ZIP check sum, by libdeflate:
// several times faster than streaming through zlib, for entries small enough
// to be held in memory. Each object keeps the tables of one thread's work.
class DeflateCompressor {
public:
    explicit DeflateCompressor(int level);
    ~DeflateCompressor();
    DeflateCompressor(const DeflateCompressor &) = delete;
    DeflateCompressor &operator=(const DeflateCompressor &) = delete;

    // The most `compress` can write for `size` bytes.
    size_t bound(size_t size) const;
    // Deflates `in` into `out` (at least bound(size) bytes); the size written.
    size_t compress(const char *in, size_t size, char *out, size_t room);

private:
    libdeflate_compressor *m_compressor;
};

class DeflateDecompressor {
public:
    DeflateDecompressor();
    ~DeflateDecompressor();
    DeflateDecompressor(const DeflateDecompressor &) = delete;
    DeflateDecompressor &operator=(const DeflateDecompressor &) = delete;

    enum class Result { Whole, Damaged, Longer, Shorter };
    // Inflates `in`, which must unpack to exactly `size` bytes, into `out`.
    Result decompress(const char *in, size_t inSize, char *out, size_t size);

private:
    libdeflate_decompressor *m_decompressor;
};

// The CRC-32 a ZIP entry keeps of its data.
quint32 Crc32(const char *data, size_t size);

// Whether data looks like what deflate cannot shrink (already compressed or
// random): samples from its start, middle and end all spread over the 256
// byte values almost evenly. Such data is better stored in deflate's plain
// blocks than searched for repeats. Small data never looks so.
bool looksIncompressible(const char *data, size_t size);
