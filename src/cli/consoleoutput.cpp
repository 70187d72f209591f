/*
 * Writes text to C streams as UTF-8. printText does the writing, bufferLine adds the line feed and
 * printLine also flushes. The foreign variants choose per call whether the text passes through
 * escapedControls first.
 */
#include "cli/consoleoutput.h"

#include "platform/terminal.h"

namespace {

bool isControl(char16_t c)
{
    // Carriage return counts as a control, since it would let text overwrite its own line.
    return (c < 0x20 && c != u'\t' && c != u'\n') || (c >= 0x7F && c <= 0x9F);
}

QString escapedControls(const QString &text)
{
    QString out;
    out.reserve(text.size());
    // Goes by UTF-16 unit; surrogates are not controls, so both halves of a pair pass unchanged.
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (!isControl(u))
            out += c;
        else if (u < 0x80)
            out += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
        else
            out += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
    }
    return out;
}

} // namespace

void printText(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    // The explicit length lets embedded NUL characters through.
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

void printLine(FILE *stream, const QString &text)
{
    bufferLine(stream, text);
    std::fflush(stream);
}

void bufferLine(FILE *stream, const QString &text)
{
    printText(stream, text);
    std::fputc('\n', stream);
}

void printForeignText(FILE *stream, const QString &text)
{
    printText(stream, isTerminal(stream) ? escapedControls(text) : text);
}

void printForeignLine(FILE *stream, const QString &text)
{
    printLine(stream, isTerminal(stream) ? escapedControls(text) : text);
}
