// A straightforward program of the tray menu's rules, the peer of
// `quilltray --print-menu`: the configuration parsed into maps, a QFileInfo
// for every item, the menu built as a QJsonArray and written by
// QJsonDocument. It knows the rules the benchmark's data needs (plain files,
// missing programs, links, dividers, the scan folder); picture numbers come
// from the program's own table.
//
//   menu_reference            (reads $XDG_CONFIG_HOME/QuillTray/QuillTray.cfg)
#include "core/app/fileimages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace {

using Section = QHash<QString, QString>; // lower-case key → value

// Reads the file into sections by lower-cased name, each with lower-cased keys and values kept as
// written. The first of two equal sections or keys wins. A file that cannot be opened reads as
// empty text, so the result is an empty map.
QHash<QString, Section> readIni(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QHash<QString, Section> sections;
    Section *current = nullptr;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (QString line : lines) {
        // Without this, a header in a file with CRLF line ends would not end in "]" and every
        // value would carry the carriage return.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            const QString name = line.mid(1, line.size() - 2).toLower();
            // A repeated section sets null, so its lines are dropped up to the next new header.
            // The pointer into the hash stays good because the only insertion that could move the
            // section also replaces the pointer.
            current = sections.contains(name) ? nullptr : &sections[name];
            continue;
        }
        // Only the first "=" separates: "1=/bin/a|x=y" gives key "1" and value "/bin/a|x=y".
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (current && eq >= 0 && !current->contains(line.left(eq).toLower()))
            current->insert(line.left(eq).toLower(), line.mid(eq + 1));
    }
    return sections;
}

// Reads the keys 1 to Count and stops at the first gap: Count=5 with keys 1, 2 and 4 gives two
// entries. A missing or unreadable Count is 0 and gives an empty list.
QStringList numberedList(const QHash<QString, Section> &ini, const QString &section)
{
    const Section s = ini.value(section.toLower());
    QStringList list;
    const int count = s.value(QStringLiteral("count")).toInt();
    for (int i = 1; i <= count && s.contains(QString::number(i)); ++i)
        list << s.value(QString::number(i));
    return list;
}

// Cuts at the first dot, so "/opt/tool.tar.gz" gives "tool"; a name such as ".profile", with
// nothing before its only dot, is kept whole.
QString bareName(const QString &path)
{
    return QFileInfo(path).completeBaseName().isEmpty() ? QFileInfo(path).fileName()
                                                        : QFileInfo(path).baseName();
}

// QJsonObject sorts its keys, so the order they are given in here does not reach the output.
QJsonObject entry(const QString &caption, int image, const QString &hint)
{
    return {{"caption", caption}, {"enabled", true}, {"hint", hint}, {"image", image}};
}

QJsonObject submenu(const QString &caption, int image, const QJsonArray &items)
{
    return {{"caption", caption}, {"enabled", !items.isEmpty()}, {"image", image}, {"items", items}};
}

const QJsonObject divider{{"divider", true}};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString home = qEnvironmentVariable("XDG_CONFIG_HOME");
    const auto ini = readIni(home + QStringLiteral("/QuillTray/QuillTray.cfg"));

    QJsonArray menu;
    const QString scan = home + QStringLiteral("/Quill/QuillTrayAuto/");
    QJsonArray scanned;
    // Hidden files are left out, and a missing folder gives an empty list. The caption loses only
    // the last suffix, "a.b.txt" becoming "a.b", where bareName would give "a".
    for (const QFileInfo &file : QDir(scan).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase))
        scanned.append(entry(file.completeBaseName(), FileTypeImageIndex(file.filePath()),
                             file.filePath() + QString(9, QLatin1Char('|'))));
    if (!scanned.isEmpty())
        scanned.append(divider);
    scanned.append(
        entry(QStringLiteral("Open Scan Dir..."), images::Folder, scan + QString(7, QLatin1Char('|'))));
    QJsonObject scannedMenu = submenu(QStringLiteral("Scanned"), images::ScanFolder, scanned);
    menu.append(scannedMenu);
    menu.append(divider);

    for (const QString &name : numberedList(ini, QStringLiteral("Cats"))) {
        if (name == QLatin1String("-")) {
            menu.append(divider);
            continue;
        }
        QJsonArray items;
        for (const QString &line : numberedList(ini, QStringLiteral("Cat") + name)) {
            const QStringList fields = line.split(QLatin1Char('|'));
            // Tested first, since a divider line such as "-|x|y" has three fields and would
            // otherwise become an item.
            if (line == QLatin1String("-") || fields.value(0) == QLatin1String("-")) {
                items.append(divider);
            } else if (fields.size() >= 3 && !fields[0].isEmpty()) {
                const QString caption = fields[2].trimmed().isEmpty() ? bareName(fields[0]) : fields[2];
                items.append(entry(caption, FileTypeImageIndex(fields[0]), line));
            } else if (!line.contains(QLatin1Char('|')) && QFileInfo(line).isFile()) {
                items.append(entry(bareName(line), FileTypeImageIndex(line), line));
            }
        }
        // A category whose lines were all dropped still appears, disabled by submenu.
        menu.append(submenu(name, images::OpenFolder, items));
    }
    menu.append(divider);
    QJsonArray forms;
    for (const QString &form : numberedList(ini, QStringLiteral("QTForms")))
        forms.append(entry(form, images::LauncherForm, form));
    menu.append(submenu(QStringLiteral("Launcher &Forms"), images::LauncherForms, forms));
    menu.append(divider);
    menu.append(entry(QStringLiteral("&Rebuild Menu"), images::RebuildMenu, QString()));
    menu.append(divider);
    menu.append(entry(QStringLiteral("Help &Contents"), images::HelpContents, QString()));
    menu.append(entry(QStringLiteral("&About quillTray"), images::About, QString()));
    menu.append(divider);
    menu.append(entry(QStringLiteral("&Configuration"), images::Configuration, QString()));
    menu.append(divider);
    menu.append(entry(QStringLiteral("&Exit"), images::Exit, QString()));

    // bench_tray compares these bytes with the program's own output, so captions, order and
    // indentation all count.
    const QByteArray json = QJsonDocument(menu).toJson(QJsonDocument::Indented);
    fwrite(json.constData(), 1, size_t(json.size()), stdout);
    return 0;
}
