#pragma once

#include <QAbstractListModel>
#include <QTimer>

class MemoryScriptLog;

// The runner window's log as a list model. Appends reach the view in
// batches, so a run that writes hundreds of thousands of entries costs the
// view one update per batch, not one per entry.
class LogModel final : public QAbstractListModel {
    Q_OBJECT
public:
    explicit LogModel(MemoryScriptLog &log, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    // Shows every entry appended so far.
    void flush();
    // The shown entry with the most characters (0 when there is none): the
    // log scrolls sideways as wide as it.
    int widestRow() const { return m_widestRow; }

private:
    void logChanged(qsizetype firstNewRow);
    void measureRows(int from);

    MemoryScriptLog &m_log;
    int m_shownRows = 0;
    int m_widestRow = 0;
    QTimer m_flushTimer;
};
