#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// Text as find-as-you-type compares it: lower case, accents dropped
// ("Écran" and "ecran" are the same), so that typing on any keyboard finds it.
QString foldForMatching(const QString &text);

// "&File" and "Save && Quit" as a menu shows them: "File", "Save & Quit".
QString withoutAccelerators(const QString &caption);

// One searchable thing, folded once when the list is made.
struct FilterText {
    QString caption; // folded, without "&" accelerator marks
    QString command; // folded
};

FilterText makeFilterText(const QString &caption, const QString &command);

// What the user typed: every word must occur in the caption or the command
// (for the tray menu, the command's file name).
class TextFilter {
public:
    explicit TextFilter(const QString &typed = QString());

    bool isEmpty() const { return m_words.isEmpty(); }
    // The positions of the matching entries of `entries`, best first: those
    // with a caption word that starts with a typed word, then those whose
    // caption holds a typed word elsewhere, then those found by the command
    // alone; each group in the entries' own order. An empty filter matches
    // everything.
    std::vector<int> matches(const std::vector<FilterText> &entries) const;
    bool matches(const FilterText &entry) const;

private:
    QStringList m_words;
};
