/*
 * Builds an action's text line: the kind, then each field after a tab, with nothing escaped.
 */
#include "platform/platform.h"

QString actionLine(QStringView kind, const QStringList &fields)
{
    qsizetype size = kind.size();
    // The 1 is the tab: "notify" with "a" and "bc" reserves 6 + 2 + 3 = 11.
    for (const QString &field : fields)
        size += 1 + field.size();
    QString line;
    line.reserve(size);
    line += kind;
    for (const QString &field : fields) {
        line += QLatin1Char('\t');
        line += field;
    }
    return line;
}
