#include "core/script/scriptlog.h"

#include "core/common/apperror.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTemporaryFile>

namespace {

void writeEntries(const QString &fileName, const std::function<bool(QSaveFile &)> &writeAll)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || !writeAll(file) || !file.commit())
        throw AppError(QStringLiteral("Cannot save the log to \"%1\": %2").arg(fileName, file.errorString()));
}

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
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

} // namespace

void MemoryScriptLog::append(const QString &entry)
{
    m_entries.push_back(entry);
    if (changed)
        changed(qsizetype(m_entries.size()) - 1);
}

void MemoryScriptLog::clear()
{
    m_entries.clear();
    if (changed)
        changed(-1);
}

void MemoryScriptLog::replace(const QStringList &entries)
{
    m_entries.assign(entries.begin(), entries.end());
    if (changed)
        changed(-1);
}

void MemoryScriptLog::saveTo(const QString &fileName) const
{
    writeEntries(fileName, [this](QSaveFile &file) {
        for (const QString &entry : m_entries) {
            if (file.write(entry.toUtf8() + '\n') < 0)
                return false;
        }
        return true;
    });
}

SpoolScriptLog::SpoolScriptLog() : m_file(std::make_unique<QTemporaryFile>())
{
    if (!m_file->open())
        throw AppError(QStringLiteral("Cannot create a temporary file for the log: %1").arg(m_file->errorString()));
}

SpoolScriptLog::~SpoolScriptLog() = default;

void SpoolScriptLog::append(const QString &entry)
{
    m_file->write(entry.toUtf8() + '\n');
    ++m_count;
}

void SpoolScriptLog::clear()
{
    m_file->resize(0);
    m_file->seek(0);
    m_count = 0;
}

void SpoolScriptLog::replace(const QStringList &entries)
{
    clear();
    for (const QString &entry : entries)
        append(entry);
}

void SpoolScriptLog::saveTo(const QString &fileName) const
{
    m_file->flush();
    writeEntries(fileName, [this](QSaveFile &file) {
        QFile spool(m_file->fileName());
        if (!spool.open(QIODevice::ReadOnly))
            return false;
        while (!spool.atEnd()) {
            const QByteArray chunk = spool.read(1 << 20);
            if (file.write(chunk) != chunk.size())
                return false;
        }
        return true;
    });
}

QStringList ReadTextLines(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("Cannot read \"%1\": %2").arg(fileName, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw AppError(QStringLiteral("Cannot read \"%1\": %2").arg(fileName, file.errorString()));
    const auto encoding = QStringConverter::encodingForData(bytes);
    QStringDecoder decoder(encoding.value_or(QStringConverter::Utf8));
    QString text = decoder.decode(bytes);
    if (!text.isEmpty() && text.front() == QChar(0xFEFF))
        text.remove(0, 1);
    return splitLines(text);
}
