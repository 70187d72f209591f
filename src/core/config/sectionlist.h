#pragma once

#include <QByteArray>

#include <vector>

// One section of an INI file: its name as written between the brackets, the
// folded name used for look-ups, and its lines exactly as they stood.
struct IniSection {
    QByteArray name;
    QByteArray folded;
    bool foldedIsAscii = true;
    std::vector<QByteArray> lines;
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
