/*
 * Builds the launcher window's tree and derives the filtered view and the JSON from it.
 * BuildLauncherTree collects the item lines in one list, and the item nodes refer to them by
 * position; resolveLauncherNode fills in captions and pictures, at once or later. Filtering looks
 * up its texts by the same positions, so they must come from the same tree, taken after its nodes
 * are resolved if captions are to match.
 */
#include "core/launchers/launchertree.h"

#include "core/app/disklookups.h"
#include "core/app/fileimages.h"
#include "core/app/scanfolder.h"
#include "core/common/jsonwriter.h"
#include "core/common/texthelpers.h"
#include "core/config/configschema.h"
#include "core/config/inistore.h"
#include "core/launch/launchitem.h"

namespace {

// The command a category line names, and its own caption if it has one.
struct LineParts {
    QString command;
    QString caption;
};

LineParts partsOf(const QString &line)
{
    // "command|parameters" has no caption field. The node is still captioned
    // from the command, so that the line a double click launches shows.
    const std::optional<LaunchItem> item = LaunchItem::fromLine(line, 0);
    return {item->command, item->caption};
}

// An item node whose caption and picture are worked out later: only its
// line's position is known.
void addItem(LauncherTree &tree, LauncherNode &parent, const QString &line)
{
    // Taken before the append, so it is the index the line is about to get. Lines are only ever
    // added at the end, which keeps earlier positions valid.
    const int position = int(tree.itemLines.size());
    tree.itemLines.append(line);
    parent.children.push_back(LauncherNode{QString(), 0, 0, position, {}});
}

} // namespace

// The node must be an element of tree.nodes, not a copy: its address tells whether it is the scan
// node at the front, whose files need no disk lookup.
void resolveLauncherNode(Platform &platform, const LauncherTree &tree, LauncherNode &node,
                         QStringList *problems)
{
    // Nodes made without this flag, such as items and filtered categories, count as resolved and
    // end here.
    if (node.childrenResolved)
        return;
    // Set before the work, so a node whose resolving is broken off by an exception is not tried
    // again.
    node.childrenResolved = true;
    // The scan folder's files were just listed: they exist.
    const bool scanned = !tree.nodes.empty() && &node == &tree.nodes.front();
    DiskLookups disk(platform);
    for (LauncherNode &child : node.children) {
        const LineParts parts = partsOf(tree.itemLines.value(child.line));
        const OnDisk onDisk = scanned ? kKnownFile : disk.lookAt(parts.command);
        // A caption of blanks counts as none; another one is kept as stored, with its outer
        // spaces.
        child.caption = trimmed(parts.caption).isEmpty()
                            ? captionOrFileName(platform, parts.command, onDisk, problems)
                            : parts.caption;
        // An item has one picture for both states, unlike a category, which shows an open folder
        // when selected.
        child.image = child.selectedImage =
            FileTypeImageIndex(parts.command, onDisk.folder, onDisk.executable);
    }
}

LauncherTree BuildLauncherTree(Platform &platform, TIniStore &store, QStringList *problems,
                               LauncherDetail detail)
{
    LauncherTree tree;
    LauncherNode scanned{QStringLiteral(QT_TRANSLATE_NOOP("LauncherTree", "Scanned Items")),
                         images::ScanFolder,
                         images::ScanFolder,
                         -1,
                         {},
                         false};
    // The bars add empty fields to the path, so the item has no caption of its own and gets one
    // when resolved.
    for (const QString &file : ListScanFolder(platform))
        addItem(tree, scanned, file + QStringLiteral("|||||||||"));
    // Added first, and even when the scan found nothing, because resolveLauncherNode knows this
    // node by its place at the front.
    tree.nodes.push_back(std::move(scanned));

    QStringList categories;
    ReadNumberedList(store, schema::CategoryList, categories);
    for (const QString &name : categories) {
        if (name == u"-")
            continue;
        LauncherNode category{name, images::Folder, images::OpenFolder, -1, {}, false};
        QStringList lines;
        ReadNumberedList(store, schema::categorySection(name), lines);
        for (const QString &line : lines) {
            // A line such as "-|x" is a divider too, since its command is "-". A line with other
            // fields but no command stays.
            if (line == u"-" || line.isEmpty() || partsOf(line).command == u"-")
                continue;
            addItem(tree, category, line);
        }
        tree.nodes.push_back(std::move(category));
    }
    // Waits until the vector is complete, because resolving compares a node's address with that of
    // the front one.
    if (detail == LauncherDetail::Now) {
        for (LauncherNode &node : tree.nodes)
            resolveLauncherNode(platform, tree, node, problems);
    }
    return tree;
}

std::vector<FilterText> launcherFilterTexts(const LauncherTree &tree)
{
    // Sized by lines, not by nodes, so that an item's position is a valid index here as well.
    std::vector<FilterText> texts(size_t(tree.itemLines.size()));
    for (const LauncherNode &top : tree.nodes) {
        for (const LauncherNode &item : top.children)
            texts[size_t(item.line)] =
                makeFilterText(item.caption, partsOf(tree.itemLines[item.line]).command);
    }
    return texts;
}

LauncherTree filterLauncherTree(const LauncherTree &tree, const std::vector<FilterText> &texts,
                                const TextFilter &filter)
{
    if (filter.isEmpty())
        return tree;
    LauncherTree shown;
    shown.itemLines = tree.itemLines;
    for (const LauncherNode &top : tree.nodes) {
        // The new category counts as resolved, so its items keep the captions and pictures they
        // are copied with.
        LauncherNode category{top.caption, top.image, top.selectedImage, top.line, {}};
        for (const LauncherNode &item : top.children) {
            if (filter.matches(texts[size_t(item.line)]))
                category.children.push_back(item);
        }
        if (!category.children.empty())
            shown.nodes.push_back(std::move(category));
    }
    return shown;
}

// Keys in the order of name, as QJsonDocument wrote them.
QByteArray launcherTreeToJson(const LauncherTree &tree)
{
    // Nodes are written as they stand: items not yet resolved appear with an empty caption and
    // image 0.
    JsonWriter json;
    json.beginArray();
    for (const LauncherNode &node : tree.nodes) {
        json.beginObject();
        json.key("caption");
        json.value(node.caption);
        json.key("children");
        json.beginArray();
        for (const LauncherNode &child : node.children) {
            json.beginObject();
            json.key("caption");
            json.value(child.caption);
            json.key("image");
            json.value(child.image);
            json.key("line");
            json.value(tree.itemLines.value(child.line));
            json.endObject();
        }
        json.endArray();
        json.key("image");
        // Follows the children because the keys are written in alphabetical order.
        json.value(node.image);
        json.endObject();
    }
    json.endArray();
    return json.take();
}
