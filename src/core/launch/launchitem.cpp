#include "core/launch/launchitem.h"

#include "core/common/texthelpers.h"

#include <QStringList>

QString LaunchItem::toLine() const
{
    return QStringList{command, parameters, caption, form}.join(u'|') + QStringLiteral("||||||");
}

std::optional<LaunchItem> LaunchItem::fromLine(const QString &line, int minimumFields)
{
    QStringList fields;
    SplitToList(fields, line, u'|');
    if (fields.size() < minimumFields)
        return std::nullopt;
    return LaunchItem{fields.value(0), fields.value(1), fields.value(2), fields.value(3)};
}

bool IsRecognisedScheme(const QString &lowerScheme)
{
    static const QStringList schemes{
        QStringLiteral("steam:"), QStringLiteral("http:"), QStringLiteral("https:"), QStringLiteral("ftp:"),
        QStringLiteral("ftps:"),  QStringLiteral("file:"), QStringLiteral("mailto:")};
    return schemes.contains(lowerScheme);
}
