/*
 * Presents a growing log to a view in batches. m_shownRows is the boundary: entries before it have
 * been announced, later ones wait in the log. An append starts a timer whose flush() moves the
 * boundary, while a negative row number resets the whole model.
 */
#include "gui/script/logmodel.h"

#include "core/script/memoryscriptlog.h"

LogModel::LogModel(MemoryScriptLog &log, QObject *parent) : QAbstractListModel(parent), m_log(log)
{
    m_flushTimer.setSingleShot(true);
    m_flushTimer.setInterval(100);
    connect(&m_flushTimer, &QTimer::timeout, this, &LogModel::flush);
    m_log.changed = [this](qsizetype firstNewRow) { logChanged(firstNewRow); };
    m_shownRows = int(m_log.count());
    measureRows(0);
}

void LogModel::measureRows(int from)
{
    if (from == 0)
        m_widestRow = 0;
    // Starts from the widest row known so far, so a batch costs only its own rows. On a tie the
    // earlier row stays.
    qsizetype widest = m_widestRow < m_log.count() ? m_log.at(m_widestRow).size() : 0;
    for (int row = from; row < m_shownRows; ++row) {
        if (m_log.at(row).size() > widest) {
            widest = m_log.at(row).size();
            m_widestRow = row;
        }
    }
}

int LogModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_shownRows;
}

QVariant LogModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_shownRows)
        return {};
    // An entry's own line breaks (a command's parameter list) show as blanks.
    QString text = m_log.at(index.row());
    // The pair is replaced first, so it becomes one blank and not two.
    if (text.contains(u'\n') || text.contains(u'\r'))
        text.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\n', u' ').replace(u'\r', u' ');
    return text;
}

void LogModel::flush()
{
    m_flushTimer.stop();
    const int count = int(m_log.count());
    if (count <= m_shownRows)
        return;
    const int first = m_shownRows;
    // With 5 rows shown and 8 in the log, this announces rows 5 to 7. The count may change only
    // after this call.
    beginInsertRows(QModelIndex(), first, count - 1);
    m_shownRows = count;
    measureRows(first);
    endInsertRows();
}

void LogModel::logChanged(qsizetype firstNewRow)
{
    if (firstNewRow < 0) {
        beginResetModel();
        m_shownRows = int(m_log.count());
        measureRows(0);
        endResetModel();
        return;
    }
    // Restarting a running timer would postpone the flush for as long as entries kept coming.
    if (!m_flushTimer.isActive())
        m_flushTimer.start();
}
