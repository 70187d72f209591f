#include "core/launch/launchitem.h"

#include <QStringList>

QString LaunchItem::toLine() const
{
    return QStringList{command, parameters, caption, form}.join(u'|') + QStringLiteral("||||||");
}

LaunchItem LaunchItem::divider()
{
    return {QStringLiteral("-"), QString(), QStringLiteral("-"), QString()};
}

bool IsRecognisedScheme(const QString &lowerScheme)
{
    static const QStringList schemes{
        QStringLiteral("steam:"), QStringLiteral("http:"), QStringLiteral("https:"), QStringLiteral("ftp:"),
        QStringLiteral("ftps:"),  QStringLiteral("file:"), QStringLiteral("mailto:")};
    return schemes.contains(lowerScheme);
}
