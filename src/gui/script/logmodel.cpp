#include "gui/script/logmodel.h"

#include "core/script/scriptlog.h"

LogModel::LogModel(MemoryScriptLog &log, QObject *parent) : QAbstractListModel(parent), m_log(log)
{
    m_flushTimer.setSingleShot(true);
    m_flushTimer.setInterval(100);
    connect(&m_flushTimer, &QTimer::timeout, this, &LogModel::flush);
    m_log.changed = [this](qsizetype firstNewRow) { logChanged(firstNewRow); };
    m_shownRows = int(m_log.count());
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
    beginInsertRows(QModelIndex(), m_shownRows, count - 1);
    m_shownRows = count;
    endInsertRows();
}

void LogModel::logChanged(qsizetype firstNewRow)
{
    if (firstNewRow < 0) {
        beginResetModel();
        m_shownRows = int(m_log.count());
        endResetModel();
        return;
    }
    if (!m_flushTimer.isActive())
        m_flushTimer.start();
}
