#pragma once

#include "core/launch/launchitem.h"

#include <QString>

#include <optional>

class Platform;

// One row of the dialog's item lists (categories, run lists, form buttons):
// a launch item and its picture in the shared image list.
struct ItemRow {
    LaunchItem item;
    int image = 0;
    // A run-list line the runner skips, as it stood: the row is shown as not
    // run and written back as this line until the user changes the row.
    std::optional<QString> skippedLine;

    bool notRun() const { return skippedLine.has_value(); }

    bool operator==(const ItemRow &) const = default;
};

// A row for these fields; its picture is that of the command (a divider's
// for "-").
ItemRow makeItemRow(LaunchItem item);
// The divider row: command and caption "-".
ItemRow dividerRow();
// A file added from a chooser, a folder or a drop: its path and the caption
// derived from it.
ItemRow fileRow(Platform &platform, const QString &path);

// A line of a category section as a row. A line without a caption field (a
// bare path, or "command|parameters") gets the caption the tray menu would
// show for it; a caption stored empty stays empty.
ItemRow categoryRowFromLine(Platform &platform, const QString &line);
// A line of a run list as a row: the fields it has, the rest empty. A line
// the runner skips (fewer than three fields) is a row too, kept as it stood,
// so a save never turns it into a line that runs.
ItemRow runListRowFromLine(const QString &line);

// The caption derived for a command, or its file name when it is a shortcut
// that cannot be read (a list must still load).
QString derivedCaption(Platform &platform, const QString &command);
