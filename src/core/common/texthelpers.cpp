/*
 * Path, list and text helpers that work on their arguments alone and share no state. The functions
 * ending in "In" do the work on views, and their QString counterparts copy the result. A returned
 * view points into the caller's text, so it must not outlive it.
 */
#include "core/common/texthelpers.h"

namespace {

bool isTrimmable(QChar c)
{
    return c.unicode() < 33;
}

} // namespace

QString AddTrailingBackslash(const QString &path)
{
    if (path.isEmpty() || path.endsWith(QLatin1Char('/')))
        return path;
    return path + QLatin1Char('/');
}

QString extractFilePath(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.left(slash + 1);
}

QString extractFileExt(const QString &path)
{
    // The last dot counts only if no "/" follows it: "/a.b/c" has no extension. A leading dot does
    // count here, so ".rc" gives ".rc", unlike in lastComponentExtension.
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || path.indexOf(QLatin1Char('/'), dot) >= 0)
        return QString();
    return path.mid(dot);
}

void SplitToList(QStringList &list, const QString &text, QChar separator)
{
    if (text.isEmpty())
        return;
    list.clear();
    qsizetype start = 0;
    for (;;) {
        const qsizetype at = text.indexOf(separator, start);
        if (at < 0)
            break;
        list.append(text.mid(start, at - start));
        start = at + 1;
    }
    // After a final separator start equals the size, so "a,,b," gives "a", "" and "b".
    if (start < text.size())
        list.append(text.mid(start));
}

QStringView trimmedIn(QStringView text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isTrimmable(text[first]))
        ++first;
    // The bound on first keeps an all-blank text from being passed twice; it yields an empty view.
    while (last > first && isTrimmable(text[last - 1]))
        --last;
    return text.mid(first, last - first);
}

QString trimmed(const QString &text)
{
    const QStringView kept = trimmedIn(text);
    // Equal sizes mean nothing was cut, so the text is returned shared instead of copied.
    return kept.size() == text.size() ? text : kept.toString();
}

QStringView schemeIn(QStringView text)
{
    const qsizetype colon = text.indexOf(u':');
    if (colon < 0)
        return {};
    return trimmedIn(text.left(colon + 1));
}

QString SchemeOf(const QString &text)
{
    return schemeIn(text).toString();
}

QString TrimmedCopy(const QString &text, int start, int count)
{
    if (count <= 0)
        return QString();
    // Positions below 1 count as 1. The cut comes before the trimming, so blanks use up count: "
    // abc" with start 1 and count 3 gives "ab".
    const qsizetype from = qMax(start, 1) - 1;
    return trimmed(text.mid(from, count));
}

QString ReplaceAllNoCase(const QString &text, const QString &pattern, const QString &replacement)
{
    if (text.isEmpty())
        return QString();
    // An empty pattern matches everywhere without advancing from, so the loop below would not end.
    if (pattern.isEmpty())
        return text;
    // Searching with case folding in the text as given keeps positions right
    // even where upper-casing would change a string's length.
    qsizetype at = text.indexOf(pattern, 0, Qt::CaseInsensitive);
    if (at < 0)
        return text;
    QString result;
    // Reserves room for four growing replacements; this is only a guess, and the string still
    // grows when there are more.
    result.reserve(text.size() + qMax<qsizetype>(0, replacement.size() - pattern.size()) * 4);
    qsizetype from = 0;
    for (; at >= 0; at = text.indexOf(pattern, from, Qt::CaseInsensitive)) {
        result += QStringView(text).mid(from, at - from);
        result += replacement;
        // Continues behind the match in the source text, so a replacement that contains the
        // pattern is not replaced again.
        from = at + pattern.size();
    }
    result += QStringView(text).mid(from);
    return result;
}

QString RemoveUnsafeChars(const QString &text)
{
    // The set is defined on the bytes of a Western single-byte code page: its
    // ASCII punctuation, and every character above 0x7F except the five code
    // points that page leaves undefined. Working on characters keeps the
    // result valid text.
    static const QString unsafeAscii = QStringLiteral("!\"#$%&'()*+,-/:<>?{|}~\x1f\x7f");
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x80) {
            if (u == 0x81 || u == 0x8D || u == 0x8F || u == 0x90 || u == 0x9D)
                kept += c;
            continue;
        }
        if (!unsafeAscii.contains(c))
            kept += c;
    }
    return kept;
}

QString FormatThousands(qint64 value)
{
    const QString digits = QString::number(value);
    const qsizetype signLength = value < 0 ? 1 : 0;
    QString out = digits;
    // Inserting from the right leaves the positions still to come unchanged. Stopping at the sign
    // keeps "-123" from becoming "-,123"; for -1234 the only insertion is at 2, giving "-1,234".
    for (qsizetype i = digits.size() - 3; i > signLength; i -= 3)
        out.insert(i, QLatin1Char(','));
    return out;
}

QString UrlEncode(const QString &text, bool blankAsPlus)
{
    // Escapes are made per UTF-8 byte, so "é" becomes "%C3%A9".
    const QByteArray bytes = text.toUtf8();
    QString out;
    out.reserve(bytes.size() * 3);
    static const char hex[] = "0123456789ABCDEF";
    for (char c : bytes) {
        // Unsigned, because a negative char would give a negative index into hex.
        const uchar b = uchar(c);
        if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9')) {
            out += QLatin1Char(c);
        } else if (b == ' ') {
            out += blankAsPlus ? QStringLiteral("+") : QStringLiteral("%20");
        } else {
            out += QLatin1Char('%');
            out += QLatin1Char(hex[b >> 4]);
            out += QLatin1Char(hex[b & 15]);
        }
    }
    return out;
}

QStringView lastComponentExtensionIn(QStringView path)
{
    // One pass from the end: the last dot, then where the component starts.
    qsizetype start = path.size();
    qsizetype dot = -1;
    for (; start > 0; --start) {
        const char16_t c = path[start - 1].unicode();
        if (c == u'/' || c == u'\\')
            break;
        if (c == u'.' && dot < 0)
            dot = start - 1;
    }
    // For "/a.b/c.TXT" start ends at 5 and dot is 6, giving ".TXT". For "/.rc" both are 1, so the
    // result is empty.
    if (dot <= start) // none, or only the component's first character
        return {};
    return path.mid(dot);
}

QString lastComponentExtension(const QString &path)
{
    return lastComponentExtensionIn(path).toString();
}
