/*
 * Wraps libdeflate's compressor and decompressor in owning objects and adds a CRC and a test for
 * data not worth compressing. The library works on whole buffers, so the caller supplies the
 * output memory and, for unpacking, the exact size expected.
 */
#include "core/files/deflatecodec.h"

#include <libdeflate.h>

#include <cmath>
#include <new>

DeflateCompressor::DeflateCompressor(int level) : m_compressor(libdeflate_alloc_compressor(level))
{
    // Throwing here means that the methods and the destructor need no null check.
    if (!m_compressor)
        throw std::bad_alloc();
}

DeflateCompressor::~DeflateCompressor()
{
    libdeflate_free_compressor(m_compressor);
}

size_t DeflateCompressor::bound(size_t size) const
{
    return libdeflate_deflate_compress_bound(m_compressor, size);
}

size_t DeflateCompressor::compress(const char *in, size_t size, char *out, size_t room)
{
    // Gives 0 when the result does not fit into `room`.
    return libdeflate_deflate_compress(m_compressor, in, size, out, room);
}

DeflateDecompressor::DeflateDecompressor() : m_decompressor(libdeflate_alloc_decompressor())
{
    if (!m_decompressor)
        throw std::bad_alloc();
}

DeflateDecompressor::~DeflateDecompressor()
{
    libdeflate_free_decompressor(m_decompressor);
}

DeflateDecompressor::Result DeflateDecompressor::decompress(const char *in, size_t inSize, char *out,
                                                            size_t size)
{
    size_t written = 0;
    // Passing `written` makes short output a success, which is then told apart by comparing the
    // sizes.
    switch (libdeflate_deflate_decompress(m_decompressor, in, inSize, out, size, &written)) {
    case LIBDEFLATE_SUCCESS:
        return written == size ? Result::Whole : Result::Shorter;
    case LIBDEFLATE_INSUFFICIENT_SPACE:
        return Result::Longer;
    default:
        return Result::Damaged;
    }
}

quint32 Crc32(const char *data, size_t size)
{
    return libdeflate_crc32(0, data, size);
}

namespace {

constexpr size_t kSample = 8192;

// The information in a sample, in bits per byte, by its byte frequencies.
double bitsPerByte(const unsigned char *sample)
{
    size_t counts[256] = {};
    for (size_t i = 0; i < kSample; ++i)
        ++counts[sample[i]];
    double bits = 0;
    for (const size_t count : counts) {
        // Skips absent values, as log2(0) is infinite and would spoil the sum. 256 values 32 times
        // each give 8 bits, a single value gives 0.
        if (count) {
            const double p = double(count) / double(kSample);
            bits -= p * std::log2(p);
        }
    }
    return bits;
}

} // namespace

bool looksIncompressible(const char *data, size_t size)
{
    // Random bytes give about 7.98 bits a byte in a sample of this size; text
    // gives 4 to 5, and code or tables 5 to 7.
    constexpr double kRandom = 7.9;
    // Also keeps size - kSample below from wrapping around.
    if (size < kSample)
        return false;
    const auto *bytes = reinterpret_cast<const unsigned char *>(data);
    // For 20000 bytes the samples start at 0, 5904 and 11808.
    for (const size_t at : {size_t(0), (size - kSample) / 2, size - kSample}) {
        if (bitsPerByte(bytes + at) < kRandom)
            return false;
    }
    return true;
}
