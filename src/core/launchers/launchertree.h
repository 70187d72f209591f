#pragma once

#include "core/common/textfilter.h"

#include <QString>
#include <QStringList>

#include <vector>

class Platform;
class TIniStore;

// One node of the launcher window's tree: "Scanned Items", a category, or an
// item. An item records the position of its launch item line in
// LauncherTree::itemLines; the others hold -1.
struct LauncherNode {
    QString caption;
    int image = 0;         // when not selected
    int selectedImage = 0; // when selected
    int line = -1;
    std::vector<LauncherNode> children;
    // False while the children's captions and pictures are still to be
    // worked out (LauncherDetail::WhenOpened).
    bool childrenResolved = true;
};

// What the launcher window shows: the top-level nodes and the item lines the
// item nodes point into.
struct LauncherTree {
    std::vector<LauncherNode> nodes;
    QStringList itemLines;
};

// When the items' captions and pictures are worked out: at once, or when
// their category is opened (resolveLauncherNode). Working them out asks the
// disk about every command and reads shortcuts, which a window that shows
// only the categories at first need not wait for.
enum class LauncherDetail { Now, WhenOpened };

// Builds the tree from the scan folder and the categories of the
// configuration. Unlike the tray menu it shows bare paths whether or not the
// file exists, keeps lines without a command, shows empty categories and has
// no dividers. A shortcut that cannot be read is shown by its file name and
// the reason added to `problems` when given.
LauncherTree BuildLauncherTree(Platform &platform, TIniStore &store, QStringList *problems = nullptr,
                               LauncherDetail detail = LauncherDetail::Now);

// Works out the captions and pictures of a top-level node's items, if not
// done yet.
void resolveLauncherNode(Platform &platform, const LauncherTree &tree, LauncherNode &node,
                         QStringList *problems = nullptr);

// The texts find-as-you-type looks at for each item line, by position.
std::vector<FilterText> launcherFilterTexts(const LauncherTree &tree);

// The tree as it shows while something is typed in its filter box: the items
// whose caption or command match, under their categories; "Scanned Items"
// and categories without a match left out. An empty filter keeps it whole.
LauncherTree filterLauncherTree(const LauncherTree &tree, const std::vector<FilterText> &texts,
                                const TextFilter &filter);

// The tree as JSON: an array of top-level nodes {"caption", "image",
// "children": [{"caption", "image", "line"}]}, "line" being the item's line.
QByteArray launcherTreeToJson(const LauncherTree &tree);
