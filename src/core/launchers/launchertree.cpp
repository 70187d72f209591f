#include "core/launchers/launchertree.h"

#include "core/app/fileimages.h"
#include "core/app/scanfolder.h"
#include "core/common/texthelpers.h"
#include "core/config/configschema.h"
#include "core/config/inistore.h"
#include "core/launchers/launchercaption.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

int addItem(LauncherTree &tree, LauncherNode &parent, const QString &caption, const QString &command,
            const QString &line)
{
    const int image = FileTypeImageIndex(command);
    const int position = int(tree.itemLines.size());
    tree.itemLines.append(line);
    parent.children.push_back(LauncherNode{caption, image, image, position, {}});
    return position;
}

// The command a category line names, and its own caption if it has one.
struct LineParts {
    QString command;
    QString caption;
};

LineParts partsOf(const QString &line)
{
    if (!line.contains(u'|'))
        return {line, QString()};
    QStringList fields;
    SplitToList(fields, line, u'|');
    if (fields.size() >= 3)
        return {fields[0], fields[2]};
    // "command|parameters": no caption field. The node is still captioned
    // from the command, so that the line a double click launches shows.
    return {fields.value(0), QString()};
}

} // namespace

LauncherTree BuildLauncherTree(Platform &platform, TIniStore &store, QStringList *problems)
{
    LauncherTree tree;
    LauncherNode scanned{QStringLiteral("Scanned Items"), images::ScanFolder, images::ScanFolder, -1, {}};
    for (const QString &file : ListScanFolder(platform))
        addItem(tree, scanned, LauncherCaptionFor(platform, file, problems), file, file + QString(9, u'|'));
    tree.nodes.push_back(std::move(scanned));

    QStringList categories;
    ReadNumberedList(store, schema::CategoryList, categories);
    for (const QString &name : categories) {
        if (name == u"-")
            continue;
        LauncherNode category{name, images::Folder, images::OpenFolder, -1, {}};
        QStringList lines;
        ReadNumberedList(store, schema::categorySection(name), lines);
        for (const QString &line : lines) {
            if (line == u"-" || line.isEmpty())
                continue;
            const LineParts parts = partsOf(line);
            if (parts.command == u"-")
                continue;
            const QString caption = Trimmed(parts.caption).isEmpty()
                                        ? LauncherCaptionFor(platform, parts.command, problems)
                                        : parts.caption;
            addItem(tree, category, caption, parts.command, line);
        }
        tree.nodes.push_back(std::move(category));
    }
    return tree;
}

QByteArray LauncherTreeToJson(const LauncherTree &tree)
{
    QJsonArray top;
    for (const LauncherNode &node : tree.nodes) {
        QJsonArray children;
        for (const LauncherNode &child : node.children)
            children.append(QJsonObject{{QStringLiteral("caption"), child.caption},
                                        {QStringLiteral("image"), child.image},
                                        {QStringLiteral("line"), tree.itemLines.value(child.line)}});
        top.append(QJsonObject{{QStringLiteral("caption"), node.caption},
                               {QStringLiteral("image"), node.image},
                               {QStringLiteral("children"), children}});
    }
    return QJsonDocument(top).toJson(QJsonDocument::Indented);
}
