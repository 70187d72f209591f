/*
 * Loads the whole file as bytes, then takes one of two paths: text in another encoding is decoded
 * first and split afterwards, while UTF-8 is split as bytes and decoded line by line. Both paths
 * cut lines by the same rules, so a change to one belongs in the other.
 */
#include "core/script/textlines.h"

#include "core/common/apperror.h"
#include "core/common/translation.h"

#include <QFile>
#include <QStringDecoder>

namespace {

QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\n' && c != u'\r')
            continue;
        lines.append(text.mid(start, i - start));
        // CR LF counts as one break; without this skip, "a\r\nb" would give an empty line between
        // "a" and "b".
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

} // namespace

QStringList readTextLines(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(Tr("TextLines", "Cannot read \"%1\": %2").arg(fileName, file.errorString()));
    QByteArray bytes = file.readAll();
    // readAll cannot report a failure itself and may return partial data, so the error state is
    // checked before the bytes are used.
    if (file.error() != QFileDevice::NoError)
        throw AppError(Tr("TextLines", "Cannot read \"%1\": %2").arg(fileName, file.errorString()));
    const auto encoding = QStringConverter::encodingForData(bytes);
    if (encoding && *encoding != QStringConverter::Utf8) {
        QStringDecoder decoder(*encoding);
        return splitLines(decoder.decode(bytes));
    }
    // UTF-8: split the bytes and decode line by line, so a long script is
    // never held twice over.
    const QByteArrayView text = QByteArrayView(bytes).sliced(bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0);
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = text[i];
        // In UTF-8 these byte values occur only as the characters themselves, so a cut here never
        // splits a character.
        if (c != '\n' && c != '\r')
            continue;
        lines.append(QString::fromUtf8(text.sliced(start, i - start)));
        if (c == '\r' && i + 1 < n && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // Text after the last break is still a line, but a closing break adds none: "a\n" gives one
    // line.
    if (start < n)
        lines.append(QString::fromUtf8(text.sliced(start)));
    return lines;
}
