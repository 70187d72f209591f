#include "cli/consoleoutput.h"

void printText(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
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
