#include "core/configdlg/itemrow.h"

#include "core/app/fileimages.h"
#include "core/app/itemcaptions.h"
#include "core/common/apperror.h"
#include "core/common/texthelpers.h"
#include "core/launch/dispatch.h"

#include <QFileInfo>
#include <QStringList>

ItemRow MakeItemRow(LaunchItem item)
{
    const int image = item.isDivider() ? images::Divider : FileTypeImageIndex(item.command);
    return ItemRow{std::move(item), image, std::nullopt};
}

ItemRow DividerRow()
{
    return MakeItemRow(LaunchItem{QStringLiteral("-"), QString(), QStringLiteral("-"), QString()});
}

QString DerivedCaption(Platform &platform, const QString &command)
{
    try {
        return ItemCaptionFor(platform, command);
    } catch (const AppError &) {
        return QFileInfo(command).fileName();
    }
}

ItemRow FileRow(Platform &platform, const QString &path)
{
    return MakeItemRow(LaunchItem{path, QString(), DerivedCaption(platform, path), QString()});
}

ItemRow CategoryRowFromLine(Platform &platform, const QString &line)
{
    QStringList fields;
    SplitToList(fields, line, u'|');
    // Two fields are a command and its parameters: taking the whole line as
    // the command would store the caption in the form field on the next save.
    if (fields.size() < 3) {
        const QString command = fields.size() == 2 ? fields[0] : line;
        return MakeItemRow(LaunchItem{
            command, fields.size() == 2 ? fields[1] : QString(), DerivedCaption(platform, command), {}});
    }
    return MakeItemRow(LaunchItem{fields[0], fields[1], fields[2], fields.value(3)});
}

ItemRow RunListRowFromLine(const QString &line)
{
    QStringList fields;
    SplitToList(fields, line, u'|');
    ItemRow row = MakeItemRow(LaunchItem{fields.value(0), fields.value(1), fields.value(2), fields.value(3)});
    if (RunListSkips(line))
        row.skippedLine = line;
    return row;
}
