#pragma once

#include "core/script/labelindex.h"
#include "core/script/scriptparser.h"
#include "core/script/variables.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class ScriptHost;
class ScriptLog;

// One run of a QTX script: its lines, position, slots, lists and log.
// Execute() runs it to its end in the calling thread.
class ScriptRun final {
public:
    static constexpr int kMaxDepth = 64;

    // `depth` is 1 for a run started from outside, one more for each nesting.
    ScriptRun(ScriptHost &host, ScriptLog &log, int depth = 1);

    // ExecuteScript: loads the file and runs every line. Raises AppError when
    // the file cannot be read or a command fails in a way that ends the run.
    // Returns false when the run was stopped before its end.
    bool Execute(const QString &fileName);

    // Appends "date time - text" to the log.
    void AddLogLine(const QString &text);
    QString ExpandVariables(const QString &text);

    QString ScriptFileName;
    ScriptSlots ScriptVars;
    ScriptSlotLists ScriptLists;

    ScriptHost &host() { return m_host; }
    ScriptLog &log() { return m_log; }
    int depth() const { return m_depth; }
    // The current line's number as the log writes it: "1,234".
    const QString &lineNumber() const { return m_lineNumber; }

    // Runs a nested script unless that would nest too deep.
    void runNested(const QString &file);
    // GOTO: continues after the first line that names the label.
    void jumpTo(const QString &label);

private:
    void executeCommandLine(const QString &line);
    void executePlainLine(const QString &line);

    ScriptHost &m_host;
    ScriptLog &m_log;
    int m_depth;
    QStringList m_lines;
    std::optional<LabelIndex> m_labels; // made at the first GOTO
    qsizetype m_position = 0;
    QString m_lineNumber;
    qint64 m_prefixSecond = -1;
    QString m_prefix; // "date time - " of the last second logged
};
