#pragma once

#include <QString>
#include <QStringList>

#include <cstdio>

#include <functional>
#include <memory>
#include <vector>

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
};

// A log held in memory, for the runner window's view. `changed` is called
// after appends (with the first new row) and after resets (with -1).
class MemoryScriptLog final : public ScriptLog {
public:
    void append(const QString &entry) override;
    void clear() override;
    void replace(const QStringList &entries) override;
    void saveTo(const QString &fileName) const override;
    qsizetype count() const override { return qsizetype(m_entries.size()); }
    const QString &at(qsizetype row) const { return m_entries[size_t(row)]; }

    std::function<void(qsizetype firstNewRow)> changed;

private:
    std::vector<QString> m_entries;
};

// A log spooled to a temporary file in `folder` (the platform's temporary
// folder), for the console runner: its memory does not grow with the length
// of a run. The file is removed at once, so it never outlives the run, and
// it is kept to `limit` bytes, so an endless loop cannot fill the disk: past
// that, one entry says so and later entries are not kept. With `echo`, every
// entry is also written there as it is added, kept or not. Raises AppError
// naming the folder when the file cannot be made.
class SpoolScriptLog final : public ScriptLog {
public:
    static constexpr qint64 kDefaultLimit = 64 * 1024 * 1024;

    explicit SpoolScriptLog(const QString &folder, FILE *echo = nullptr, qint64 limit = kDefaultLimit);
    ~SpoolScriptLog() override;
    void append(const QString &entry) override;
    void clear() override;
    void replace(const QStringList &entries) override;
    void saveTo(const QString &fileName) const override;
    qsizetype count() const override { return m_count; }

private:
    void spool(const QString &entry, FILE *echo);
    void write(const QByteArray &bytes, FILE *echo);

    FILE *m_file = nullptr;
    FILE *m_echo = nullptr;
    qint64 m_limit;
    qint64 m_size = 0;
    bool m_full = false;
    qsizetype m_count = 0;
};

// Reads a text file's lines (CR LF, LF or CR; a byte-order mark picks the
// encoding, else UTF-8). Raises AppError naming the file when it cannot be read.
QStringList ReadTextLines(const QString &fileName);
