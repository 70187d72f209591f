#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// One parsed command line: "@WORD.SUB(parameters)".
struct ScriptCommand {
    QString word;       // upper case, before the first "."
    QString sub;        // upper case, after the first "."; empty without "."
    QString text;       // the parameters after expansion, without " ( ) ;"
    QStringList params; // the text split at ",", each item unescaped and trimmed
};

using Expander = std::function<QString(const QString &)>;

// A line that does nothing: shorter than three characters, a "// " comment
// or a ":label". The line is already trimmed.
bool isSkippedLine(const QString &line);

ScriptCommand parseScriptCommand(const QString &line, const Expander &expand);

// The first line that, trimmed and in upper case, contains ":" + the trimmed,
// upper-cased label; -1 when there is none.
int FindLabelLine(const QString &label, const QStringList &lines);
