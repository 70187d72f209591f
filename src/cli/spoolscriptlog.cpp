/*
 * Keeps a script's log in a temporary file and counts its entries and bytes in memory. New and
 * loaded entries both pass through spool(), which applies the limit and hands what is kept to
 * write(). The file position must stay at the end between calls, since write() adds wherever it
 * stands; saveTo() moves it to read and then puts it back.
 */
#include "cli/spoolscriptlog.h"

#include "core/common/apperror.h"
#include "core/common/texthelpers.h"
#include "core/common/translation.h"
#include "platform/namelessfile.h"

#include <QSaveFile>

#include <cstring>

SpoolScriptLog::SpoolScriptLog(const QString &folder, FILE *echo, qint64 limit) : m_echo(echo), m_limit(limit)
{
    int error = 0;
    m_file = createNamelessFile(folder, &error);
    if (!m_file) {
        throw AppError(Tr("ScriptLog", "Cannot create the log's temporary file in \"%1\": %2")
                           .arg(folder, QString::fromLocal8Bit(std::strerror(error))));
    }
}

SpoolScriptLog::~SpoolScriptLog()
{
    std::fclose(m_file);
}

void SpoolScriptLog::write(const QByteArray &bytes, FILE *echo)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), m_file);
    if (echo)
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), echo);
    m_size += bytes.size();
    ++m_count;
}

void SpoolScriptLog::spool(const QString &entry, FILE *echo)
{
    QByteArray bytes = entry.toUtf8();
    bytes += '\n';
    // The newline counts too: with a limit of 100 and 90 bytes kept, an entry of 12 bytes needs 13
    // and closes the log. Later entries stay out even if they would fit. The note itself is
    // written past the limit and counts as an entry.
    if (!m_full && m_size + bytes.size() > m_limit) {
        m_full = true;
        // Only the kept log needs the note: the echo goes on with every entry.
        // A line of the log, so in English like the others.
        write(QStringLiteral("Log Full at %1 bytes: the entries after this one are not kept\n")
                  .arg(FormatThousands(m_limit))
                  .toUtf8(),
              nullptr);
    }
    if (!m_full) {
        write(bytes, echo);
    } else if (echo) {
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), echo);
    }
}

void SpoolScriptLog::append(const QString &entry)
{
    spool(entry, m_echo);
}

void SpoolScriptLog::clear()
{
    // The counters and `m_full` must be reset with the file, or an emptied log would still refuse
    // entries.
    emptyFile(m_file);
    m_count = 0;
    m_size = 0;
    m_full = false;
}

void SpoolScriptLog::replace(const QStringList &entries)
{
    // A loaded log replaces the entries; it is not echoed as new ones.
    clear();
    for (const QString &entry : entries)
        spool(entry, nullptr);
}

void SpoolScriptLog::saveTo(const QString &fileName) const
{
    std::fflush(m_file);
    writeEntries(fileName, [this](QSaveFile &file) {
        const long end = std::ftell(m_file);
        std::rewind(m_file);
        char buffer[64 * 1024];
        bool ok = true;
        for (long left = end; left > 0 && ok;) {
            // A read of 0 bytes while some are still expected ends the loop as a failure instead
            // of repeating forever.
            const size_t n = std::fread(buffer, 1, size_t(qMin<long>(left, sizeof buffer)), m_file);
            ok = n > 0 && file.write(buffer, qint64(n)) == qint64(n);
            left -= long(n);
        }
        // Returns to the end even after a failed copy. C also requires a repositioning between
        // reading a stream and writing to it again.
        std::fseek(m_file, 0, SEEK_END);
        return ok;
    });
}
