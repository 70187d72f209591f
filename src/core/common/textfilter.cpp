/*
 * Folds captions, commands and typed text to one comparable form, then filters and ranks entries
 * by plain substring search. Both sides must pass through foldForMatching, since the searches
 * themselves are case-sensitive. The list overload of matches uses the single-entry one to select,
 * then looks at captions again to rank.
 */
#include "core/common/textfilter.h"

namespace {

bool isAscii(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

// Whether `word` starts one of the words of `text`.
bool startsAWord(const QString &text, const QString &word)
{
    // Stepping by one tries later hits too: "pad" in "notepad pad" fails at 4 but succeeds at 8.
    for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1)) {
        if (at == 0 || !text[at - 1].isLetterOrNumber())
            return true;
    }
    return false;
}

} // namespace

QString withoutAccelerators(const QString &caption)
{
    if (!caption.contains(u'&'))
        return caption;
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // The character after "&" is copied unexamined, so "&&" gives one "&"; a lone "&" at the
        // end stays.
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        out += caption[i];
    }
    return out;
}

QString foldForMatching(const QString &text)
{
    // Most captions and paths are plain ASCII: no decomposition needed.
    if (isAscii(text))
        return text.toLower();
    // Decomposing first splits "é" into "e" and a combining mark, which the loop can then drop.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        const QChar::Category category = c.category();
        if (category != QChar::Mark_NonSpacing && category != QChar::Mark_SpacingCombining &&
            category != QChar::Mark_Enclosing)
            out += c;
    }
    return out.toCaseFolded();
}

FilterText makeFilterText(const QString &caption, const QString &command)
{
    return {foldForMatching(withoutAccelerators(caption)), foldForMatching(command)};
}

TextFilter::TextFilter(const QString &typed)
    : m_words(foldForMatching(typed).simplified().split(u' ', Qt::SkipEmptyParts))
{}

bool TextFilter::matches(const FilterText &entry) const
{
    for (const QString &word : m_words) {
        if (!entry.caption.contains(word) && !entry.command.contains(word))
            return false;
    }
    return true;
}

std::vector<int> TextFilter::matches(const std::vector<FilterText> &entries) const
{
    // Indices are gathered in ascending order, so each group keeps the entries' order. With an
    // empty filter every index lands in byCommand.
    std::vector<int> wordStart, inCaption, byCommand;
    for (int i = 0; i < int(entries.size()); ++i) {
        const FilterText &entry = entries[size_t(i)];
        if (!matches(entry))
            continue;
        bool starts = false, inside = false;
        for (const QString &word : m_words) {
            if (startsAWord(entry.caption, word)) {
                starts = true;
                break;
            }
            inside = inside || entry.caption.contains(word);
        }
        (starts ? wordStart : inside ? inCaption : byCommand).push_back(i);
    }
    wordStart.insert(wordStart.end(), inCaption.begin(), inCaption.end());
    wordStart.insert(wordStart.end(), byCommand.begin(), byCommand.end());
    return wordStart;
}
