#pragma once

#include "core/script/scriptlog.h"

#include <vector>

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
