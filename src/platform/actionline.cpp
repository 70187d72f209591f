#include "platform/platform.h"

QString actionLine(QStringView kind, const QStringList &fields)
{
    QString line = kind.toString();
    for (const QString &field : fields) {
        line += QLatin1Char('\t');
        line += field;
    }
    return line;
}
