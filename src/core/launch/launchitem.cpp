#include "core/launch/launchitem.h"

#include "core/common/texthelpers.h"

#include <QStringList>

QString LaunchItem::toLine() const
{
    return QStringList{command, parameters, caption, form}.join(u'|') + QStringLiteral("||||||");
}

std::optional<LaunchItem> LaunchItem::fromLine(const QString &line, int minimumFields)
{
    // The fields as SplitToList gives them (a last empty field after a final
    // "|" is no field), without making a list of all ten.
    QString fields[4];
    qsizetype count = 0;
    qsizetype start = 0;
    for (qsizetype at = line.indexOf(u'|'); at >= 0; at = line.indexOf(u'|', start)) {
        if (count < 4)
            fields[count] = line.mid(start, at - start);
        ++count;
        start = at + 1;
    }
    if (start < line.size()) {
        if (count < 4)
            fields[count] = line.mid(start);
        ++count;
    }
    if (count < minimumFields)
        return std::nullopt;
    return LaunchItem{fields[0], fields[1], fields[2], fields[3]};
}

bool IsRecognisedScheme(const QString &lowerScheme)
{
    static const QStringList schemes{
        QStringLiteral("steam:"), QStringLiteral("http:"), QStringLiteral("https:"), QStringLiteral("ftp:"),
        QStringLiteral("ftps:"),  QStringLiteral("file:"), QStringLiteral("mailto:")};
    return schemes.contains(lowerScheme);
}
