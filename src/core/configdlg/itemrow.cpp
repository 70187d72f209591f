/*
 * Builds the dialog's rows from stored lines, file paths and ready-made items. The builders all
 * end in makeItemRow, which picks the picture; they differ in how they fill missing fields and
 * whether a caption is derived.
 */
#include "core/configdlg/itemrow.h"

#include "core/app/fileimages.h"
#include "core/app/itemcaptions.h"
#include "core/common/apperror.h"
#include "core/common/texthelpers.h"
#include "core/launch/dispatch.h"

#include <QFileInfo>
#include <QStringList>

ItemRow makeItemRow(LaunchItem item)
{
    // The picture is chosen before the item is moved into the row, since the command is needed for
    // it.
    const int image = item.isDivider() ? images::Divider : FileTypeImageIndex(item.command);
    return ItemRow{std::move(item), image, std::nullopt};
}

ItemRow dividerRow()
{
    return makeItemRow(LaunchItem{QStringLiteral("-"), QString(), QStringLiteral("-"), QString()});
}

QString derivedCaption(Platform &platform, const QString &command)
{
    try {
        return ItemCaptionFor(platform, command);
    } catch (const AppError &) {
        return QFileInfo(command).fileName();
    }
}

ItemRow fileRow(Platform &platform, const QString &path)
{
    return makeItemRow(LaunchItem{path, QString(), derivedCaption(platform, path), QString()});
}

ItemRow categoryRowFromLine(Platform &platform, const QString &line)
{
    QStringList fields;
    SplitToList(fields, line, u'|');
    // Two fields are a command and its parameters: taking the whole line as
    // the command would store the caption in the form field on the next save.
    if (fields.size() < 3) {
        // "a|b" gives command "a" and parameters "b"; a line with no bar is the command as a
        // whole.
        const QString command = fields.size() == 2 ? fields[0] : line;
        return makeItemRow(LaunchItem{
            command, fields.size() == 2 ? fields[1] : QString(), derivedCaption(platform, command), {}});
    }
    return makeItemRow(LaunchItem{fields[0], fields[1], fields[2], fields.value(3)});
}

ItemRow runListRowFromLine(const QString &line)
{
    QStringList fields;
    SplitToList(fields, line, u'|');
    ItemRow row = makeItemRow(LaunchItem{fields.value(0), fields.value(1), fields.value(2), fields.value(3)});
    // The row is built first, so its fields can be shown even when the line is skipped. No caption
    // is derived: "a|b" leaves caption and form empty.
    if (runListSkips(line))
        row.skippedLine = line;
    return row;
}
