#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// FindLabelLine's rule (scriptparser.h) for a script that jumps often: only
// lines holding ":" can hold a label, they are prepared once, and each label
// is looked up once.
class LabelIndex final {
public:
    explicit LabelIndex(const QStringList &lines);
    int find(const QString &label);

private:
    std::vector<std::pair<int, QString>> m_candidates; // line number, trimmed and in upper case
    QHash<QString, int> m_found;                       // by needle
};
