#pragma once

#include "core/script/scriptlog.h"

#include <cstdio>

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
