#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QSaveFile;

// Where a run keeps its log entries.
class ScriptLog {
public:
    virtual ~ScriptLog() = default;
    virtual void append(const QString &entry) = 0;
    virtual void clear() = 0;
    // DEBUG.LOAD: the log becomes these entries.
    virtual void replace(const QStringList &entries) = 0;
    // Writes every entry, one per line; raises AppError naming the file on failure.
    virtual void saveTo(const QString &fileName) const = 0;
    virtual qsizetype count() const = 0;

protected:
    // Saves the log through `writeAll` into `fileName` as a whole: the file
    // is replaced only when every entry was written. Raises AppError naming
    // the file on failure.
    static void writeEntries(const QString &fileName, const std::function<bool(QSaveFile &)> &writeAll);
};
