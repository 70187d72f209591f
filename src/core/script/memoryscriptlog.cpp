/*
 * Holds the entries in a vector and reports each change through the optional callback, after the
 * vector is updated, so a listener reads the new state.
 */
#include "core/script/memoryscriptlog.h"

#include <QSaveFile>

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
            // A negative result means the write failed; returning false makes writeEntries raise
            // AppError without committing.
            if (file.write(entry.toUtf8() + '\n') < 0)
                return false;
        }
        return true;
    });
}
