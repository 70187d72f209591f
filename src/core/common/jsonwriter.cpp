#include "core/common/jsonwriter.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace {

constexpr char kHex[] = "0123456789abcdef";

} // namespace

void JsonWriter::grow(size_t more)
{
    m_out.resize(std::max(2 * m_out.size(), m_used + qsizetype(more) + 4096));
}

void JsonWriter::putSpaces(size_t count)
{
    static constexpr char kSpaces[] = "                                                                ";
    for (; count > sizeof kSpaces - 1; count -= sizeof kSpaces - 1)
        put(kSpaces, sizeof kSpaces - 1);
    put(kSpaces, count);
}

void JsonWriter::newLine()
{
    put('\n');
    putSpaces(size_t(m_depth) * 4);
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

void JsonWriter::key(QByteArrayView utf8Name)
{
    beforeValue();
    quoted(utf8Name);
    put(": ");
    m_afterKey = true;
}

void JsonWriter::value(QStringView text)
{
    beforeValue();
    // Most texts are ASCII: their UTF-16 units are their bytes, and making a
    // UTF-8 copy of each would cost more than the writing.
    const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (!ascii) {
        quoted(text.toUtf8());
        return;
    }
    char buffer[256];
    if (text.size() > qsizetype(sizeof buffer)) {
        quoted(text.toLatin1());
        return;
    }
    std::transform(text.begin(), text.end(), buffer, [](QChar c) { return char(c.unicode()); });
    quoted(QByteArrayView(buffer, text.size()));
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

void JsonWriter::quoted(QByteArrayView utf8)
{
    put('"');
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
    put('"');
}

QByteArray JsonWriter::take()
{
    m_out.truncate(m_used);
    m_used = 0;
    return std::exchange(m_out, QByteArray());
}
