#include "core/launch/launchitem.h"

#include "core/common/texthelpers.h"

#include <QStringList>

QString LaunchItem::toLine() const
{
    return QStringList{command, parameters, caption, form}.join(u'|') + QStringLiteral("||||||");
}

LaunchItemFields LaunchItemFields::of(QStringView line)
{
    // The fields as SplitToList gives them: a last empty field after a final
    // "|" is no field. A plain loop: QStringView::indexOf(QChar) goes the
    // general way of a substring search for every bar.
    LaunchItemFields out;
    const QChar *const begin = line.data(), *const end = begin + line.size();
    const QChar *start = begin;
    for (const QChar *p = begin; p != end; ++p) {
        if (*p != u'|')
            continue;
        if (out.count < 4)
            out.fields[out.count] = QStringView(start, p);
        ++out.count;
        start = p + 1;
    }
    if (start != end) {
        if (out.count < 4)
            out.fields[out.count] = QStringView(start, end);
        ++out.count;
    }
    return out;
}

std::optional<LaunchItem> LaunchItem::fromLine(const QString &line, int minimumFields)
{
    const LaunchItemFields split = LaunchItemFields::of(line);
    if (split.count < minimumFields)
        return std::nullopt;
    return LaunchItem{split.fields[0].toString(), split.fields[1].toString(), split.fields[2].toString(),
                      split.fields[3].toString()};
}

bool isRecognisedScheme(const QString &lowerScheme)
{
    static const QStringList schemes{
        QStringLiteral("steam:"), QStringLiteral("http:"), QStringLiteral("https:"), QStringLiteral("ftp:"),
        QStringLiteral("ftps:"),  QStringLiteral("file:"), QStringLiteral("mailto:")};
    return schemes.contains(lowerScheme);
}
