#include "core/config/linescan.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The first CR or LF at or after `p`, or `end`. Lines are short and files
// large, so this looks at sixteen bytes at a time where it can.
const char *findLineBreak(const char *p, const char *end)
{
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    while (end - p >= 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        const int mask =
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(chunk, lf), _mm_cmpeq_epi8(chunk, cr)));
        if (mask)
            return p + __builtin_ctz(unsigned(mask));
        p += 16;
    }
#endif
    while (p < end && *p != '\n' && *p != '\r')
        ++p;
    return p;
}

} // namespace

ScannedLine scanLine(const char *p, const char *end)
{
    const char *lineEnd = findLineBreak(p, end);
    const char *next = lineEnd < end ? lineEnd + 1 : end;
    if (lineEnd < end && *lineEnd == '\r' && next < end && *next == '\n')
        ++next;
    return {QByteArrayView(p, lineEnd - p), next};
}
