#include "core/script/scriptparser.h"

#include "core/common/texthelpers.h"

#include <utility>

namespace {

QString removeChars(QString text, QStringView chars)
{
    for (QChar c : chars)
        text.remove(c);
    return text;
}

// The escapes a parameter may carry, in the order they apply.
QString unescapeParameter(QString item)
{
    static const std::pair<QString, QString> kEscapes[] = {
        {QStringLiteral("#NULL#"), QString()},
        {QStringLiteral("#N#"), QString()},
        {QStringLiteral("#COMMA#"), QStringLiteral(",")},
        {QStringLiteral("#C#"), QStringLiteral(",")},
        {QStringLiteral("#QUOTE#"), QStringLiteral("\"")},
        {QStringLiteral("#Q#"), QStringLiteral("\"")},
    };
    if (item.contains(u'#')) {
        for (const auto &[escape, value] : kEscapes)
            item = ReplaceAllNoCase(item, escape, value);
    }
    item.remove(u';');
    return item;
}

} // namespace

bool isSkippedLine(const QString &line)
{
    if (line.size() < 3)
        return true;
    if (trimmed(line.left(3)) == u"//")
        return true;
    return line.front() == u':';
}

ScriptCommand parseScriptCommand(const QString &line, const Expander &expand)
{
    ScriptCommand command;
    const qsizetype at = line.indexOf(u'@');
    const qsizetype open = line.indexOf(u'(');
    const qsizetype close = line.indexOf(u')');

    QString commandText;
    if (open > at)
        commandText = trimmed(line.mid(at + 1, open - at - 1));

    // The parameter text starts after the first "(" and is as long as the
    // 1-based position of the first ")" less one, cut at the end of the line.
    QString text;
    if (close >= 0)
        text = trimmed(line.mid(open + 1, close));
    text = removeChars(expand(text), u"\")(;");
    command.text = text;

    // The items are not expanded again: what the variables put in stays as it
    // is, so an argument naming variables cannot multiply the line.
    SplitToList(command.params, text, u',');
    for (QString &item : command.params)
        item = trimmed(unescapeParameter(item));

    // Only the letters a–z are upper-cased.
    for (QChar &c : commandText) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    }
    const qsizetype dot = commandText.indexOf(u'.');
    if (dot >= 0) {
        command.word = trimmed(commandText.left(dot));
        command.sub = trimmed(commandText.mid(dot + 1));
    } else {
        command.word = commandText;
    }
    return command;
}

int FindLabelLine(const QString &label, const QStringList &lines)
{
    const QString needle = QLatin1Char(':') + trimmed(label).toUpper();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (trimmed(lines[i]).toUpper().contains(needle))
            return int(i);
    }
    return -1;
}
