/*
 * Keeps a file's sections in order, finds them by folded name and cuts a loaded section into lines
 * when these are first needed. The lines point into the loaded bytes, so that buffer must stay
 * alive as long as the sections use it.
 */
#include "core/config/sectionlist.h"

#include "core/config/linescan.h"
#include "core/config/namekey.h"

void IniSection::setLoadedText(QByteArrayView text, qsizetype count, bool asSaved)
{
    m_loaded = text;
    m_loadedCount = count;
    m_loadedAsSaved = asSaved && count > 0;
}

void IniSection::splitLoaded() const
{
    m_lines.reserve(size_t(m_loadedCount));
    const char *p = m_loaded.data();
    const char *const end = p + m_loaded.size();
    while (p < end) {
        const ScannedLine line = scanLine(p, end);
        if (isKeptLine(line.text))
            m_lines.push_back(QByteArray::fromRawData(line.text.data(), line.text.size()));
        p = line.next;
    }
    // Clearing the count stops lines() from splitting again; clearing the flag makes
    // unchangedText() empty, since the caller may now change the lines.
    m_loaded = QByteArrayView();
    m_loadedCount = 0;
    m_loadedAsSaved = false;
}

qsizetype TSectionList::findFrom(const QByteArray &folded, qsizetype start) const
{
    const qsizetype n = count();
    if (n == 0)
        return -1;
    // The start is only a hint and may lie past the end after removeAt. With n = 3 and start = 2
    // the sections are tried in the order 2, 0, 1.
    if (start < 0 || start >= n)
        start = 0;
    for (qsizetype i = start; i < n; ++i) {
        if (m_sections[size_t(i)].folded == folded)
            return i;
    }
    for (qsizetype i = 0; i < start; ++i) {
        if (m_sections[size_t(i)].folded == folded)
            return i;
    }
    return -1;
}

qsizetype TSectionList::IndexOf(const QByteArray &folded) const
{
    const qsizetype found = findFrom(folded, m_lastHit);
    if (found >= 0)
        m_lastHit = found;
    return found;
}

qsizetype TSectionList::append(QByteArray name, QByteArray folded)
{
    IniSection section;
    section.foldedIsAscii = namekey::isAscii(folded);
    section.name = std::move(name);
    section.folded = std::move(folded);
    m_sections.push_back(std::move(section));
    return count() - 1;
}

void TSectionList::removeAt(qsizetype index)
{
    m_sections.erase(m_sections.begin() + index);
}
