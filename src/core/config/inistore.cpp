/*
 * Keeps an INI file in memory as an ordered list of sections, answers typed reads from it and
 * writes it back whole. The constructor loads the file; lookups then find a section by its folded
 * name and a key by scanning that section's lines. Edits set m_changed, and UpdateFile, called
 * directly or by the destructor, puts the serialized text in place of the file. Integers, booleans
 * and colours are written through WriteString, so its entry check covers them too. Key lookups
 * move m_lastSection, so even reads change the store's state.
 */
#include "core/config/inistore.h"
#include "core/common/translation.h"

#include "core/common/apperror.h"
#include "core/config/bytetext.h"
#include "core/config/colornames.h"
#include "core/config/filesafety.h"
#include "core/config/integertext.h"
#include "core/config/linescan.h"
#include "core/config/namekey.h"

#include <QFileInfo>
#include <QSet>
#include <QtDebug>

#include <algorithm>
#include <cstring>

namespace {

struct KeyName {
    QByteArray folded;
    bool ascii;
};

KeyName keyName(QStringView key)
{
    KeyName k{namekey::fold(bytetext::encode(key)), false};
    k.ascii = namekey::isAscii(k.folded);
    return k;
}

QByteArray sectionKey(QStringView section)
{
    return namekey::fold(bytetext::encode(section));
}

// Index of the first line of the section whose text before its first "="
// names the key; lines without "=" never match.
qsizetype findKeyLine(const IniSection &section, const KeyName &key)
{
    const qsizetype n = qsizetype(section.lines().size());
    // With a duplicated key the first line wins, for reads, writes and deletes alike. The split is
    // at the first "=", so "cmd=a=b" is the key "cmd" with the value "a=b".
    for (qsizetype i = 0; i < n; ++i) {
        const QByteArray &line = section.lines()[size_t(i)];
        const qsizetype eq = line.indexOf('=');
        if (eq >= 0 && namekey::matches(QByteArrayView(line).first(eq), key.folded, key.ascii))
            return i;
    }
    return -1;
}

bool isBlank(QByteArrayView line)
{
    return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; });
}

} // namespace

TIniStore::TIniStore(QString fileName) : m_fileName(std::move(fileName))
{
    load();
}

TIniStore::~TIniStore()
{
    // A save that failed has already raised its error; only a direct call of UpdateFile tries
    // again.
    if (!m_changed || m_saveFailed)
        return;
    // An exception leaving a destructor would end the program, so a failed save is only logged
    // here.
    try {
        UpdateFile();
    } catch (const AppError &error) {
        qWarning("%s", error.what());
    }
}

void TIniStore::load()
{
    m_lastSection = 0;
    m_changed = false;
    // An empty name gives a store that lives in memory only, and a missing file an empty store;
    // neither is an error.
    if (m_fileName.isEmpty())
        return;
    const QFileInfo info(m_fileName);
    if (!info.exists())
        return;
    if (info.isDir())
        throw AppError(Tr("IniStore", "Cannot read \"%1\": it is a folder, not a file.").arg(m_fileName));
    QString reason;
    if (!m_file.read(m_fileName, &reason))
        throw AppError(Tr("IniStore", "Cannot read \"%1\": %2").arg(m_fileName, reason));
    const QByteArrayView bytes = m_file.bytes();
    // fromRawData makes no copy: m_content and the views handed to the sections point at the bytes
    // m_file holds, so m_file has to keep them while they are in use.
    m_content = QByteArray::fromRawData(bytes.data(), bytes.size());

    // Each section keeps its loaded text, split into lines only when asked.
    const char *p = m_content.constData();
    const char *const end = p + m_content.size();
    IniSection *current = nullptr;
    const char *textStart = nullptr;
    const char *textEnd = nullptr;
    qsizetype kept = 0;
    // Stays true while the section's text is byte for byte what serialize() would write for its
    // kept lines.
    bool asSaved = true;
    bool gap = false; // a dropped line after the section's last kept line
    const auto finishSection = [&] {
        if (current)
            current->setLoadedText(QByteArrayView(textStart, textEnd - textStart), kept, asSaved);
        current = nullptr;
    };
    QSet<QByteArray> seen;
    while (p < end) {
        const char *const start = p;
        const ScannedLine line = scanLine(p, end);
        p = line.next;
        if (!isKeptLine(line.text)) {
            // A dropped line matters only between two kept ones: before the first it lies ahead of
            // textStart, after the last it lies beyond textEnd.
            gap = kept > 0;
            continue;
        }
        if (isSectionHeader(line.text)) {
            // Closing the section before the duplicate test leaves current null for a repeated
            // name, so its lines do not join the section before it.
            finishSection();
            const QByteArrayView name = line.text.sliced(1, line.text.size() - 2);
            QByteArray folded = namekey::fold(name);
            // A later section with a name already seen is dropped with its lines.
            if (seen.contains(folded))
                continue;
            seen.insert(folded);
            const qsizetype index = m_sections.append(name.toByteArray(), std::move(folded));
            current = &m_sections[index];
            kept = 0;
            asSaved = true;
            gap = false;
            continue;
        }
        // No section is open: before the first header or after a repeated one. The count makes
        // UpdateFile keep a copy before a save loses these lines.
        if (!current) {
            if (!isBlank(line.text))
                ++m_droppedLines;
            continue;
        }
        if (kept == 0)
            textStart = start;
        const char *const lineEnd = line.text.data() + line.text.size();
        // The line has to end in CR LF, as serialize() ends it: p is then 2 bytes past lineEnd,
        // against 1 for a bare LF and 0 at an end of file without a line break. One differing line
        // settles it for the whole section.
        asSaved = asSaved && !gap && p - lineEnd == 2 && lineEnd[0] == '\r';
        gap = false;
        textEnd = p;
        ++kept;
    }
    finishSection();
    m_sections.resetLastHit();
}

qsizetype TIniStore::findSection(const QByteArray &folded)
{
    const qsizetype found = m_sections.findFrom(folded, m_lastSection);
    if (found >= 0)
        m_lastSection = found;
    return found;
}

// A section added here has no lines and does not mark the store changed; serialize() leaves it out
// until it gets a line.
qsizetype TIniStore::findOrAddSection(QByteArrayView name, const QByteArray &folded)
{
    qsizetype index = findSection(folded);
    if (index < 0) {
        index = m_sections.append(name.toByteArray(), folded);
        m_lastSection = index;
    }
    return index;
}

// The returned pointer leads into the section's own line list, so it must not be kept across an
// edit. valueStart is set only when a line is found.
const QByteArray *TIniStore::findValueLine(QStringView section, QStringView key, qsizetype *valueStart)
{
    const qsizetype index = findSection(sectionKey(section));
    if (index < 0)
        return nullptr;
    const IniSection &s = m_sections[index];
    const qsizetype line = findKeyLine(s, keyName(key));
    if (line < 0)
        return nullptr;
    const QByteArray &text = s.lines()[size_t(line)];
    *valueStart = text.indexOf('=') + 1;
    return &text;
}

QString TIniStore::ReadString(QStringView section, QStringView key, const QString &defaultValue)
{
    qsizetype start = 0;
    const QByteArray *line = findValueLine(section, key, &start);
    if (!line)
        return defaultValue;
    // Spaces around the value are kept, and "key=" gives an empty string; the default is for a
    // missing line only.
    return bytetext::decode(QByteArrayView(*line).sliced(start));
}

bool TIniStore::ValueExists(QStringView section, QStringView key)
{
    qsizetype start = 0;
    return findValueLine(section, key, &start) != nullptr;
}

QString TIniStore::entryProblem(QStringView section, QStringView key, QStringView value)
{
    const auto hasLineBreak = [](QStringView text) { return text.contains(u'\n') || text.contains(u'\r'); };
    if (hasLineBreak(section) || hasLineBreak(key) || hasLineBreak(value))
        return Tr("IniStore", "a section, key or value cannot hold a line break");
    if (key.contains(u'='))
        return Tr("IniStore", "a key cannot hold \"=\"");
    // The key "[a" with the value "b]" would make the line "[a=b]", which load() would take for a
    // header.
    if (key.startsWith(u'[') && value.endsWith(u']'))
        return Tr("IniStore", "the line \"%1=%2\" would read back as a section header")
            .arg(key.toString(), value.toString());
    return QString();
}

void TIniStore::checkEntry(QStringView section, QStringView key, QStringView value) const
{
    const QString problem = entryProblem(section, key, value);
    if (!problem.isEmpty())
        throw AppError(Tr("IniStore", "Cannot write the key \"%1\" in section \"%2\" of \"%3\": %4.")
                           .arg(key.toString(), section.toString(), m_fileName, problem));
}

void TIniStore::WriteString(QStringView section, QStringView key, QStringView value)
{
    // Checked before anything is touched, so a refused entry does not even add its section.
    checkEntry(section, key, value);
    QByteArray line = bytetext::encode(key);
    line += '=';
    line += bytetext::encode(value);
    const QByteArray sectionName = bytetext::encode(section);
    IniSection &s = m_sections[findOrAddSection(sectionName, namekey::fold(sectionName))];
    // The whole line is compared below, so a key that folds the same but is spelled differently is
    // rewritten in the caller's spelling, and an identical line leaves m_changed alone.
    const qsizetype existing = findKeyLine(s, keyName(key));
    if (existing < 0) {
        s.lines().push_back(std::move(line));
        m_changed = true;
    } else if (s.lines()[size_t(existing)] != line) {
        s.lines()[size_t(existing)] = std::move(line);
        m_changed = true;
    }
}

qint32 TIniStore::ReadInteger(QStringView section, QStringView key, qint32 defaultValue)
{
    qsizetype start = 0;
    const QByteArray *line = findValueLine(section, key, &start);
    if (!line)
        return defaultValue;
    QByteArrayView value = QByteArrayView(*line).sliced(start);
    std::optional<qint32> number;
    // "0x1F" is handed to the parser as "$1F". The prefix counts only at the very start of the
    // value, so " 0x1F" and "-0x1F" are passed on as they are.
    if (value.size() >= 2 && value[0] == '0' && (value[1] == 'x' || value[1] == 'X')) {
        QByteArray dollar = value.toByteArray();
        dollar.replace(0, 2, "$");
        number = parseInteger(dollar);
    } else {
        number = parseInteger(value);
    }
    // Text the parser rejects gives the default, just as a missing key does, whereas ReadColor
    // raises an error for a value it cannot read.
    return number.value_or(defaultValue);
}

void TIniStore::WriteInteger(QStringView section, QStringView key, qint32 value)
{
    WriteString(section, key, QString::number(value));
}

bool TIniStore::ReadBool(QStringView section, QStringView key, bool defaultValue)
{
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void TIniStore::WriteBool(QStringView section, QStringView key, bool value)
{
    WriteString(section, key, value ? u"1" : u"0");
}

qint32 TIniStore::ReadColor(QStringView section, QStringView key, qint32 defaultValue)
{
    qsizetype start = 0;
    const QByteArray *line = findValueLine(section, key, &start);
    if (!line)
        return defaultValue;
    const QByteArrayView value = QByteArrayView(*line).sliced(start);
    if (const std::optional<qint32> color = colornames::fromText(value))
        return *color;
    throw AppError(Tr("IniStore", "\"%1\" is not a valid colour (key \"%2\" in section \"%3\" of \"%4\").")
                       .arg(QString::fromUtf8(value), key.toString(), section.toString(), m_fileName));
}

void TIniStore::WriteColor(QStringView section, QStringView key, qint32 value)
{
    WriteString(section, key, colornames::toText(value));
}

void TIniStore::ReadSection(QStringView section, QStringList &keys)
{
    // IndexOf leaves m_lastSection alone, unlike findSection. The caller's list is appended to,
    // not cleared.
    const qsizetype index = m_sections.IndexOf(sectionKey(section));
    if (index < 0)
        return;
    for (const QByteArray &line : m_sections[index].lines()) {
        const qsizetype eq = line.indexOf('=');
        if (eq >= 0)
            keys.append(bytetext::decode(QByteArrayView(line).first(eq)));
    }
}

void TIniStore::ReadSections(QStringList &names) const
{
    for (qsizetype i = 0; i < m_sections.count(); ++i)
        names.append(bytetext::decode(m_sections[i].name));
}

void TIniStore::ReadSectionValues(QStringView section, QStringList &lines)
{
    const qsizetype index = m_sections.IndexOf(sectionKey(section));
    if (index < 0)
        return;
    for (const QByteArray &line : m_sections[index].lines())
        lines.append(bytetext::decode(line));
}

void TIniStore::EraseSection(QStringView section)
{
    const qsizetype index = m_sections.IndexOf(sectionKey(section));
    if (index < 0)
        return;
    m_sections.removeAt(index);
    // Removing a section moves the later ones down by one, so remembered positions may no longer
    // fit: the list's last hit is dropped, and m_lastSection returns to 0 when it is past the end.
    m_sections.resetLastHit();
    m_changed = true;
    if (m_lastSection >= m_sections.count())
        m_lastSection = 0;
}

void TIniStore::DeleteKey(QStringView section, QStringView key)
{
    const QByteArray sectionName = bytetext::encode(section);
    // For a missing section this adds an empty one, which neither counts as a change nor reaches
    // the file.
    IniSection &s = m_sections[findOrAddSection(sectionName, namekey::fold(sectionName))];
    const qsizetype line = findKeyLine(s, keyName(key));
    if (line < 0)
        return;
    s.lines().erase(s.lines().begin() + line);
    m_changed = true;
}

void TIniStore::dropEmptySections()
{
    // Goes from the back so that a removal does not shift the sections still to be visited.
    // m_changed is left alone because serialize() skips empty sections anyway.
    for (qsizetype i = m_sections.count() - 1; i >= 0; --i) {
        if (!m_sections[i].hasLines())
            m_sections.removeAt(i);
    }
    m_sections.resetLastHit();
    m_lastSection = 0;
}

QByteArray TIniStore::serialize() const
{
    qsizetype size = 0;
    for (qsizetype i = 0; i < m_sections.count(); ++i) {
        const IniSection &s = m_sections[i];
        if (!s.hasLines())
            continue;
        // The 6 are the two brackets and two CR LF pairs, one after the header and one after the
        // section. Section "A" holding only "k=1" takes 1 + 6 + 3 + 2 = 12 bytes.
        size += s.name.size() + 6;
        if (const QByteArrayView text = s.unchangedText(); !text.isEmpty()) {
            size += text.size();
            continue;
        }
        for (const QByteArray &line : s.lines())
            size += line.size() + 2;
    }
    QByteArray out;
    out.reserve(size);
    for (qsizetype i = 0; i < m_sections.count(); ++i) {
        const IniSection &s = m_sections[i];
        if (!s.hasLines())
            continue;
        out += '[';
        out += s.name;
        out += "]\r\n";
        // The section has lines, so an empty view here means there is no text to copy and they are
        // joined one by one.
        if (const QByteArrayView text = s.unchangedText(); !text.isEmpty()) {
            out += text;
        } else {
            for (const QByteArray &line : s.lines()) {
                out += line;
                out += "\r\n";
            }
        }
        out += "\r\n";
    }
    return out;
}

void TIniStore::GetStrings(QStringList &lines) const
{
    for (qsizetype i = 0; i < m_sections.count(); ++i) {
        const IniSection &s = m_sections[i];
        if (!s.hasLines())
            continue;
        lines.append(QLatin1Char('[') + bytetext::decode(s.name) + QLatin1Char(']'));
        for (const QByteArray &line : s.lines())
            lines.append(bytetext::decode(line));
        lines.append(QString());
    }
}

void TIniStore::UpdateFile()
{
    if (!m_changed || m_fileName.isEmpty())
        return;
    // Setting m_saveFailed first keeps the destructor from repeating the save; m_changed stays
    // set, so a later UpdateFile can.
    const auto fail = [this](const QString &reason) {
        m_saveFailed = true;
        throw AppError(Tr("IniStore", "Cannot save \"%1\": %2.").arg(m_fileName, reason));
    };
    const QFileInfo info(m_fileName);
    // The rename below would replace a read-only file; refuse as writing in
    // place would.
    if (info.exists() && !info.isWritable())
        fail(Tr("IniStore", "the file is read-only"));

    QString reason;
    // The copy is made before the file is replaced and holds the bytes as loaded, dropped lines
    // included. If it cannot be written, the save stops with the configuration file untouched.
    if (m_droppedLines > 0) {
        const QString backup = m_fileName + QStringLiteral(".bak");
        if (!replaceFile(backup, m_content, m_fileName, &reason))
            fail(Tr("IniStore", "the file as it was could not be kept as \"%1\" first: %2")
                     .arg(backup, reason));
        m_backupNotice =
            Tr("IniStore", "The configuration \"%1\" had %L2 line(s) before its first section or in "
                           "a repeated section, which saving drops; the file as it was is kept as "
                           "\"%3\".")
                .arg(m_fileName)
                .arg(m_droppedLines)
                .arg(backup);
        // With the count at zero the copy is not written again by later saves, even when the
        // replace below fails and is retried.
        m_droppedLines = 0;
    }
    FileIdentity written;
    if (!replaceFile(m_fileName, serialize(), m_fileName, &reason, &written))
        fail(reason);
    // Reached only once the new file is in place, so a failed replace keeps the edits marked as
    // unsaved.
    m_written = written;
    m_changed = false;
    m_saveFailed = false;
}
