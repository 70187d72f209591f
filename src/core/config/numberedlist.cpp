// Numbered list sections: "Count" plus the entries "1" … "Count".
//
// Both operations give exactly the result of reading or writing the keys one
// by one, but in one pass over the section: lists of ten thousand entries
// would otherwise cost a scan of the section per entry.
#include "core/config/inistore.h"

#include "core/config/bytetext.h"
#include "core/config/namekey.h"

#include <unordered_map>
#include <unordered_set>

namespace {

// A list can never be longer than this, whatever its "Count" says; a damaged
// count must not make the program build a billion empty entries.
constexpr qint32 kMaxListEntries = 1'000'000;

// Entries missing at the end of a list read as empty, as the format says,
// for a count a little past the last entry (a hand-edited file). A count
// further past it than this is damaged, and the list stops at its last
// entry: the menu of "Count=2147483647" holds the categories that exist,
// not a million empty ones.
constexpr qint32 kMaxMissingTail = 100;

const QString kCount = QStringLiteral("Count");

// The entry number named by a line's key: decimal digits without sign or
// leading zero, as "1" … "N" are written; 0 for any other key.
qint32 entryNumber(const QByteArray &line, qsizetype *eqPos)
{
    const qsizetype eq = line.indexOf('=');
    *eqPos = eq;
    if (eq <= 0 || eq > 10 || line[0] == '0')
        return 0;
    qint64 value = 0;
    for (qsizetype i = 0; i < eq; ++i) {
        const char c = line[i];
        if (c < '0' || c > '9')
            return 0;
        value = value * 10 + (c - '0');
    }
    return value > INT32_MAX ? 0 : qint32(value);
}

} // namespace

void ReadNumberedList(TIniStore &store, QStringView section, QStringList &list, const QString &defaultValue)
{
    qint32 count = qMin(store.ReadInteger(section, kCount, 0), kMaxListEntries);
    if (count <= 0)
        return;
    struct Entry {
        qint32 number;
        QByteArrayView value;
    };
    std::vector<Entry> found;
    qint32 last = 0;
    const qsizetype index = store.findSection(namekey::fold(bytetext::encode(section)));
    if (index >= 0) {
        for (const QByteArray &line : store.m_sections[index].lines()) {
            qsizetype eq = 0;
            const qint32 n = entryNumber(line, &eq);
            if (n >= 1 && n <= count) {
                found.push_back({n, QByteArrayView(line).sliced(eq + 1)});
                last = qMax(last, n);
            }
        }
    }
    if (count - last > kMaxMissingTail)
        count = last;

    std::vector<QString> entries(size_t(count) + 1, defaultValue);
    std::vector<bool> seen(size_t(count) + 1, false);
    for (const Entry &entry : found) {
        if (!seen[size_t(entry.number)]) {
            seen[size_t(entry.number)] = true;
            entries[size_t(entry.number)] = bytetext::decode(entry.value);
        }
    }
    list.reserve(list.size() + count);
    for (qint32 i = 1; i <= count; ++i)
        list.append(std::move(entries[size_t(i)]));
}

void WriteNumberedList(TIniStore &store, QStringView section, const QStringList &list)
{
    // All or nothing: an entry the file cannot hold refuses the whole list.
    for (qsizetype i = 0; i < list.size(); ++i)
        store.checkEntry(section, QString::number(i + 1), list[i]);
    const QByteArray sectionName = bytetext::encode(section);
    const QByteArray folded = namekey::fold(sectionName);
    const qsizetype found = store.findSection(folded);
    const std::vector<QByteArray> before =
        found >= 0 ? store.m_sections[found].lines() : std::vector<QByteArray>();

    const qint32 oldCount = store.ReadInteger(section, kCount, 0);
    store.WriteInteger(section, kCount, qint32(list.size()));
    const bool changedBefore = store.m_changed;

    std::vector<QByteArray> &lines = store.m_sections[store.findOrAddSection(sectionName, folded)].lines();

    // Delete the first line of each key "1" … old count.
    if (oldCount > 0) {
        std::unordered_set<qint32> deleted;
        std::vector<QByteArray> kept;
        kept.reserve(lines.size());
        for (QByteArray &line : lines) {
            qsizetype eq = 0;
            const qint32 n = entryNumber(line, &eq);
            if (n >= 1 && n <= oldCount && deleted.insert(n).second)
                continue;
            kept.push_back(std::move(line));
        }
        if (kept.size() != lines.size())
            store.m_changed = true;
        lines = std::move(kept);
    }

    // Write "i=entry": replace the first remaining line of that key, or append.
    std::unordered_map<qint32, size_t> firstLine;
    const qint32 newCount = qint32(list.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        qsizetype eq = 0;
        const qint32 n = entryNumber(lines[i], &eq);
        if (n >= 1 && n <= newCount)
            firstLine.try_emplace(n, i);
    }
    for (qint32 i = 1; i <= newCount; ++i) {
        QByteArray line = QByteArray::number(i);
        line += '=';
        line += bytetext::encode(list[i - 1]);
        const auto existing = firstLine.find(i);
        if (existing == firstLine.end()) {
            lines.push_back(std::move(line));
            store.m_changed = true;
        } else if (lines[existing->second] != line) {
            lines[existing->second] = std::move(line);
            store.m_changed = true;
        }
    }

    if (!changedBefore)
        store.m_changed = lines != before;
}
