/*
 * Splits one script line into styled spans for display. The trimmed line is first tested for being
 * a label or comment, since such a line gets one span at most; otherwise its first "@" decides
 * between a command line and a line with only variables and bars. Spans are appended from left to
 * right, which keeps them ordered and apart. All positions refer to the untrimmed line.
 */
#include "core/editor/qtxsyntax.h"

#include "core/common/texthelpers.h"
#include "core/script/commandtable.h"
#include "core/script/scriptparser.h"

#include <QString>

namespace {

// Control characters count as blanks too, but a no-break space (160) does not.
bool isBlank(QChar c)
{
    return c.unicode() < 33;
}

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// The text of [from, to) without the blanks at its ends, as a span.
std::pair<qsizetype, qsizetype> trimmedRange(QStringView line, qsizetype from, qsizetype to)
{
    while (from < to && isBlank(line[from]))
        ++from;
    while (to > from && isBlank(line[to - 1]))
        --to;
    return {from, to};
}

QString upperAscii(QStringView text)
{
    QString upper = text.toString();
    for (QChar &c : upper) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    }
    return upper;
}

bool isCommandWord(const QString &word)
{
    for (const CommandEntry &entry : commandTable()) {
        if (word == QStringView(entry.word))
            return true;
    }
    return false;
}

// Variables and symbols from `from` to the end of the line.
void styleParameters(QStringView line, qsizetype from, bool commandLine, std::vector<QTXSpan> &spans)
{
    for (qsizetype i = from; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == u'#') {
            qsizetype end = i + 1;
            while (end < line.size() && isNameChar(line[end]))
                ++end;
            // At least one name character must stand between the two marks. In "##A#" the first
            // mark fails and the second starts the variable. After a match `i` moves to the
            // closing mark, so that this one cannot open another: "#A#B#" has only the variable
            // "#A#".
            if (end > i + 1 && end < line.size() && line[end] == u'#') {
                spans.push_back({i, end - i + 1, QTXStyle::Variable});
                i = end;
            }
            continue;
        }
        if (c == u'|' || (commandLine && (c == u'(' || c == u')' || c == u',')))
            spans.push_back({i, 1, QTXStyle::Symbol});
    }
}

void styleCommand(QStringView line, qsizetype at, std::vector<QTXSpan> &spans)
{
    spans.push_back({at, 1, QTXStyle::Symbol});
    const qsizetype open = line.indexOf(u'(');
    // Without a "(" after the "@" the line names no command at all.
    const qsizetype textEnd = open > at ? open : line.size();
    // For "@File.Copy(a,b)" the word is at 1 to 5 and the sub-command at 6 to 10, ends excluded;
    // the dot gets no span.
    const auto [start, end] = trimmedRange(line, at + 1, textEnd);
    const QStringView commandText = line.sliced(start, end - start);
    const qsizetype dot = commandText.indexOf(u'.');
    const auto [wordStart, wordEnd] = trimmedRange(line, start, dot >= 0 ? start + dot : end);
    const QString word = upperAscii(line.sliced(wordStart, wordEnd - wordStart));
    QString sub;
    qsizetype subStart = end;
    qsizetype subEnd = end;
    if (dot >= 0) {
        std::tie(subStart, subEnd) = trimmedRange(line, start + dot + 1, end);
        sub = upperAscii(line.sliced(subStart, subEnd - subStart));
    }
    const bool known = open > at && findCommand(word, sub) != nullptr;
    // Tested apart from the pair, so that a known word with a wrong sub-command keeps its style
    // and only the sub-command is marked Unknown.
    const bool wordKnown = open > at && isCommandWord(word);
    if (wordEnd > wordStart)
        spans.push_back({wordStart, wordEnd - wordStart, wordKnown ? QTXStyle::Command : QTXStyle::Unknown});
    if (subEnd > subStart)
        spans.push_back({subStart, subEnd - subStart, known ? QTXStyle::SubCommand : QTXStyle::Unknown});
    if (open > at)
        styleParameters(line, open, true, spans);
}

} // namespace

std::vector<QTXSpan> QTXLineStyles(QStringView line)
{
    std::vector<QTXSpan> spans;
    const auto [start, end] = trimmedRange(line, 0, line.size());
    const QString trimmed = line.sliced(start, end - start).toString();
    if (isSkippedLine(trimmed)) {
        // Skipped lines that are shorter than three characters and no label get no span.
        if (trimmed.startsWith(u':'))
            spans.push_back({start, end - start, QTXStyle::Label});
        else if (trimmed.size() >= 3)
            spans.push_back({start, end - start, QTXStyle::Comment});
        return spans;
    }
    const qsizetype at = line.indexOf(u'@');
    if (at >= 0) {
        styleCommand(line, at, spans); // what comes before the "@" is ignored
    } else {
        styleParameters(line, 0, false, spans);
    }
    return spans;
}
