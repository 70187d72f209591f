#include "core/common/jsonwriter.h"

#include <algorithm>
#include <charconv>
#include <utility>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

constexpr char kHex[] = "0123456789abcdef";

// What a sink is handed at a time: large enough that writing costs few calls,
// small enough to stay in the cache.
constexpr qsizetype kSinkPiece = 64 * 1024;

} // namespace

JsonWriter::JsonWriter(Sink sink) : m_sink(std::move(sink))
{}

void JsonWriter::grow(size_t more)
{
    if (m_sink && m_used > 0) {
        m_sink(QByteArrayView(m_out.constData(), m_used));
        m_used = 0;
        if (m_out.size() >= qsizetype(more))
            return;
    }
    const qsizetype least = m_sink ? kSinkPiece : 2 * m_out.size();
    m_out.resize(std::max(least, m_used + qsizetype(more) + 4096));
}

void JsonWriter::newLine()
{
    // The line break and the indentation in one go.
    const size_t indent = size_t(m_depth) * 4;
    char *out = room(indent + 1);
    *out = '\n';
    memset(out + 1, ' ', indent);
    m_used += qsizetype(indent + 1);
}

void JsonWriter::beforeValue()
{
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (m_depth > 0) {
        if (!m_first)
            put(',');
        newLine();
    }
    m_first = false;
}

void JsonWriter::open(char bracket)
{
    beforeValue();
    put(bracket);
    ++m_depth;
    m_first = true;
}

void JsonWriter::close(char bracket)
{
    --m_depth;
    newLine(); // an empty one too: "[\n]", as Qt writes it
    put(bracket);
    m_first = false;
    if (m_depth == 0)
        put('\n');
}

void JsonWriter::key(Name name)
{
    beforeValue();
    char *out = room(name.m_size + 4);
    *out++ = '"';
    memcpy(out, name.m_text, name.m_size);
    memcpy(out + name.m_size, "\": ", 3);
    m_used += qsizetype(name.m_size + 4);
    m_afterKey = true;
}

void JsonWriter::value(QStringView text)
{
    beforeValue();
    // Most texts are plain ASCII: written straight from their UTF-16 units in
    // one pass. Anything else (non-ASCII, characters to escape) goes the
    // general way from where the plain run stopped.
    char *out = room(size_t(text.size()) + 2);
    *out++ = '"';
    const char16_t *p = text.utf16();
    const char16_t *const end = p + text.size();
#ifdef __SSE2__
    // Eight units at a time while all of them are plain, narrowed at once.
    const __m128i below = _mm_set1_epi16(0x20), highest = _mm_set1_epi16(0x7f);
    const __m128i quote = _mm_set1_epi16('"'), backslash = _mm_set1_epi16('\\');
    for (; end - p >= 8; p += 8, out += 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        const __m128i special =
            _mm_or_si128(_mm_or_si128(_mm_subs_epu16(units, highest), _mm_subs_epu16(below, units)),
                         _mm_or_si128(_mm_cmpeq_epi16(units, quote), _mm_cmpeq_epi16(units, backslash)));
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(special, _mm_setzero_si128())) != 0xffff)
            break;
        _mm_storel_epi64(reinterpret_cast<__m128i *>(out), _mm_packus_epi16(units, units));
    }
#endif
    for (; p < end; ++p) {
        const char16_t c = *p;
        if (c >= 0x80 || c < 0x20 || c == u'"' || c == u'\\')
            break;
        *out++ = char(c);
    }
    m_used = out - m_out.data();
    if (p != end)
        escaped(QStringView(p, end).toUtf8());
    put('"');
}

void JsonWriter::value(int number)
{
    beforeValue();
    char digits[16];
    const auto written = std::to_chars(digits, digits + sizeof digits, number);
    put(digits, size_t(written.ptr - digits));
}

void JsonWriter::value(bool flag)
{
    beforeValue();
    put(flag ? "true" : "false");
}

void JsonWriter::escaped(QByteArrayView utf8)
{
    const char *run = utf8.data();
    const char *const end = utf8.data() + utf8.size();
    // Runs of plain bytes go in at once; only the few that need it are escaped.
    for (const char *p = run; p < end; ++p) {
        const auto u = static_cast<unsigned char>(*p);
        if (u >= 0x20 && u != '"' && u != '\\')
            continue;
        put(run, size_t(p - run));
        run = p + 1;
        switch (u) {
        case '"':
            put("\\\"");
            break;
        case '\\':
            put("\\\\");
            break;
        case '\b':
            put("\\b");
            break;
        case '\f':
            put("\\f");
            break;
        case '\n':
            put("\\n");
            break;
        case '\r':
            put("\\r");
            break;
        case '\t':
            put("\\t");
            break;
        default:
            const char escape[] = {'\\', 'u', '0', '0', kHex[u >> 4], kHex[u & 15]};
            put(escape, sizeof escape);
        }
    }
    put(run, size_t(end - run));
}

QByteArray JsonWriter::take()
{
    if (m_sink) {
        if (m_used > 0)
            m_sink(QByteArrayView(m_out.constData(), m_used));
        m_used = 0;
        return {};
    }
    m_out.truncate(m_used);
    m_used = 0;
    return std::exchange(m_out, QByteArray());
}
