#pragma once

#include <QStringView>

#include <vector>

// What each part of a script line is, by the runner's own rules: the same
// test for comments and labels, the same "@WORD.SUB(" split, and the
// interpreter's command table for which commands exist. The editor colours
// a line from this.
enum class QTXStyle : int {
    Default,
    Comment,    // "// …"
    Label,      // ":Name"
    Command,    // a command word the interpreter knows
    SubCommand, // a sub-command known for its command word
    Unknown,    // a command or sub-command the interpreter would ignore
    Variable,   // "#…#"
    Symbol,     // "@", "(", ")", "," and "|"
};
inline constexpr int kQTXStyleCount = int(QTXStyle::Symbol) + 1;

struct QTXSpan {
    qsizetype start;
    qsizetype length;
    QTXStyle style;
    bool operator==(const QTXSpan &) const = default;
};

// The styled parts of one line (without its line break), in order and not
// overlapping; what no span covers is Default.
std::vector<QTXSpan> QTXLineStyles(QStringView line);
