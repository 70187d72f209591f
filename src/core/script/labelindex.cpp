/*
 * Answers repeated label searches over one script: the constructor keeps only the lines with a
 * colon, and find scans those in script order and remembers each answer, misses included.
 */
#include "core/script/labelindex.h"

#include "core/common/texthelpers.h"

LabelIndex::LabelIndex(const QStringList &lines)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].contains(u':'))
            m_candidates.emplace_back(int(i), trimmed(lines[i]).toUpper());
    }
}

int LabelIndex::find(const QString &label)
{
    const QString needle = QLatin1Char(':') + trimmed(label).toUpper();
    if (const auto it = m_found.constFind(needle); it != m_found.constEnd())
        return *it;
    int line = -1;
    for (const auto &[number, text] : m_candidates) {
        // The label may be part of a longer one: "END" also stops at an earlier ":ENDING".
        if (text.contains(needle)) {
            line = number;
            break;
        }
    }
    m_found.insert(needle, line);
    return line;
}
