#pragma once

#include <QByteArray>

#include <vector>

// One section of an INI file: its name as written between the brackets, the
// folded name used for look-ups, and its lines exactly as they stood.
//
// A loaded section keeps its text unsplit until its lines are first asked
// for: a look-up in a large file splits only the section it reads, and a
// save copies every section nobody touched as it stood.
struct IniSection {
    QByteArray name;
    QByteArray folded;
    bool foldedIsAscii = true;

    // The lines, which the caller may change.
    std::vector<QByteArray> &lines() const
    {
        if (m_loadedCount > 0)
            splitLoaded();
        return m_lines;
    }
    bool hasLines() const { return m_loadedCount > 0 || !m_lines.empty(); }

    // The loaded text from the first line to the last kept line's break,
    // holding `count` kept lines; `asSaved` when that text is exactly what a
    // save writes for them (each line ends in CR LF, none is dropped).
    void setLoadedText(QByteArrayView text, qsizetype count, bool asSaved);
    // The loaded text when saving would write it unchanged; else empty.
    QByteArrayView unchangedText() const { return m_loadedAsSaved ? m_loaded : QByteArrayView(); }

private:
    void splitLoaded() const;

    mutable std::vector<QByteArray> m_lines;
    mutable QByteArrayView m_loaded;
    mutable qsizetype m_loadedCount = 0;
    mutable bool m_loadedAsSaved = false;
};

// The ordered list of sections. Its own look-up remembers the index of its
// last hit and starts there, so walking sections in file order never rescans.
class TSectionList final {
public:
    qsizetype count() const { return qsizetype(m_sections.size()); }
    IniSection &operator[](qsizetype index) { return m_sections[size_t(index)]; }
    const IniSection &operator[](qsizetype index) const { return m_sections[size_t(index)]; }

    // The list's own look-up by folded name; -1 when absent.
    qsizetype IndexOf(const QByteArray &folded) const;

    // A look-up that starts at `start`, goes forward and wraps round once.
    qsizetype findFrom(const QByteArray &folded, qsizetype start) const;

    qsizetype append(QByteArray name, QByteArray folded);
    void removeAt(qsizetype index);
    void resetLastHit() { m_lastHit = 0; }

private:
    std::vector<IniSection> m_sections;
    mutable qsizetype m_lastHit = 0;
};
