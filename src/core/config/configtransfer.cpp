#include "core/config/configtransfer.h"

#include "core/common/apperror.h"
#include "core/config/configschema.h"
#include "core/config/inistore.h"
#include "core/config/modifyconfig.h"
#include "core/launch/ziparchive.h"
#include "core/launch/zipwriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>

namespace {

const QString kEntry = schema::kFileName.toString();

bool isScript(const QFileInfo &file)
{
    const QString suffix = file.suffix().toLower();
    return suffix == u"qtx" || suffix == u"pnsc";
}

// Calls `visit` with every value of every key of the store.
template <typename Visit> void forEachValue(TIniStore &store, Visit visit)
{
    QStringList sections;
    store.ReadSections(sections);
    for (const QString &section : sections) {
        QStringList keys;
        store.ReadSection(section, keys);
        for (const QString &key : keys)
            visit(section, key, store.ReadString(section, key, QString()));
    }
}

// The scripts the configuration names by a full path inside `folder`
// (canonical, with a trailing "/"), as names relative to it.
QStringList scriptsUnder(TIniStore &store, const QString &folder)
{
    QStringList names;
    forEachValue(store, [&](const QString &, const QString &, const QString &value) {
        for (const QString &field : value.split(u'|')) {
            const QFileInfo file(field.trimmed());
            if (!file.isAbsolute() || !file.isFile() || !isScript(file))
                continue;
            const QString path = file.canonicalFilePath();
            if (path.startsWith(folder) && !names.contains(path.mid(folder.size())))
                names << path.mid(folder.size());
        }
    });
    return names;
}

QString canonicalFolder(const QString &folder)
{
    const QString path = QFileInfo(folder).canonicalFilePath();
    return path.isEmpty() ? QString() : path + u'/';
}

[[noreturn]] void refuse(const QString &archive, const QString &why)
{
    throw AppError(QStringLiteral("Cannot import %1: %2; nothing was changed.").arg(archive, why));
}

// The folder the configuration was exported from: where it named one of
// the archive's scripts. Empty when it names none.
QString exportedFolder(TIniStore &store, const QStringList &scripts)
{
    QString found;
    forEachValue(store, [&](const QString &, const QString &, const QString &value) {
        for (const QString &field : value.split(u'|')) {
            const QString path = field.trimmed();
            for (const QString &script : scripts) {
                if (found.isEmpty() && path.startsWith(u'/') && path.endsWith(u'/' + script))
                    found = path.left(path.size() - script.size());
            }
        }
    });
    return found;
}

// Paths under the folder the configuration came from now point into `folder`.
void moveScriptPaths(TIniStore &store, const QString &from, const QString &to)
{
    if (from.isEmpty() || from == to)
        return;
    forEachValue(store, [&](const QString &section, const QString &key, const QString &value) {
        QStringList fields = value.split(u'|');
        for (QString &field : fields) {
            if (field.trimmed().startsWith(from))
                field.replace(field.indexOf(from), from.size(), to);
        }
        if (fields.join(u'|') != value)
            store.WriteString(section, key, fields.join(u'|'));
    });
}

void replaceFile(const QString &from, const QString &to)
{
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        throw AppError(QStringLiteral("Cannot install \"%1\": %2").arg(to, qt_error_string(errno)));
}

} // namespace

QStringList ExportConfiguration(const QString &configFile, const QString &archive)
{
    if (!QFileInfo(configFile).isFile())
        throw AppError(
            QStringLiteral("There is no configuration to export: \"%1\" does not exist.").arg(configFile));
    const QString folder = canonicalFolder(QFileInfo(configFile).absolutePath());
    TIniStore store(configFile);
    std::vector<ZipItem> items{{configFile, kEntry.toUtf8(), QFileInfo(configFile).size()}};
    QStringList names{kEntry};
    for (const QString &script : scriptsUnder(store, folder)) {
        if (script == kEntry)
            continue;
        items.push_back({folder + script, script.toUtf8(), QFileInfo(folder + script).size()});
        names << script;
    }
    if (!WriteZip(archive, items, {}))
        throw AppError(QStringLiteral("Cannot write the archive \"%1\".").arg(archive));
    return names;
}

QStringList ImportConfiguration(Platform &platform, const QString &configFile, const QString &archive)
{
    // What the archive library or the store raises is why nothing changes.
    const auto step = [&archive](const auto &action) {
        try {
            action();
        } catch (const AppError &error) {
            refuse(archive, error.message());
        }
    };
    if (!QFileInfo(archive).isFile())
        refuse(archive, QStringLiteral("no such file"));
    std::vector<ZipEntryInfo> entries;
    step([&] { entries = ListZipEntries(archive); });
    QStringList names;
    for (const ZipEntryInfo &entry : entries) {
        if (!IsSafeEntryName(entry.name))
            refuse(archive,
                   QStringLiteral("the name \"%1\" points outside the configuration folder").arg(entry.name));
        if (entry.link)
            refuse(archive, QStringLiteral("\"%1\" is a symbolic link").arg(entry.name));
        if (!entry.folder && !names.contains(entry.name))
            names << entry.name;
    }
    if (!names.contains(kEntry))
        refuse(archive, QStringLiteral("it holds no %1").arg(kEntry));

    // Unpacked beside the configuration first, so that installing is a
    // rename within one file system and a failure leaves nothing behind.
    const QString folderPath = QFileInfo(configFile).absolutePath();
    if (!QDir().mkpath(folderPath))
        refuse(archive, QStringLiteral("cannot create the folder \"%1\"").arg(folderPath));
    const QString folder = canonicalFolder(folderPath);
    QTemporaryDir staging(folder + QStringLiteral(".import-XXXXXX"));
    if (!staging.isValid())
        refuse(archive, QStringLiteral("cannot unpack it in \"%1\": %2").arg(folder, staging.errorString()));
    const QString staged = staging.path() + u'/';
    step([&] { UnzipArchive(platform, archive, staged, {}); });
    step([&] {
        TIniStore store(staged + kEntry);
        QStringList sections;
        store.ReadSections(sections);
        if (sections.isEmpty())
            throw AppError(QStringLiteral("its %1 holds no settings").arg(kEntry));
        QStringList scripts = names;
        scripts.removeAll(kEntry);
        moveScriptPaths(store, exportedFolder(store, scripts), folder);
        store.UpdateFile();
    });
    // A folder inside the configuration's that is a link must not carry a
    // file elsewhere.
    for (const QString &name : std::as_const(names)) {
        const QString parent = QFileInfo(folder + name).absolutePath();
        QString existing = parent;
        while (!QFileInfo::exists(existing))
            existing = QFileInfo(existing).absolutePath();
        if (!canonicalFolder(existing).startsWith(folder) || !QDir().mkpath(parent))
            refuse(archive, QStringLiteral("\"%1\" would be written outside \"%2\"").arg(name, folder));
    }

    // The scripts first, then the copy of the current configuration, and the
    // configuration that names them last. Nothing but "QuillTray.cfg" takes
    // the configuration's place or its copy's. All under the configuration's
    // lock: a tray saving its hour meanwhile must not put the old file back.
    const QString installed = folder + QFileInfo(configFile).fileName();
    const QString backup = installed + QStringLiteral(".bak");
    const QString previous = staged + QStringLiteral(".previous");
    ModifyConfig(installed, [&](TIniStore &) {
        const bool keepPrevious = QFileInfo::exists(installed);
        if (keepPrevious && !QFile::copy(installed, previous))
            refuse(archive, QStringLiteral("cannot keep a copy of \"%1\"").arg(installed));
        for (const QString &name : std::as_const(names)) {
            if (name != kEntry && folder + name != installed && folder + name != backup)
                replaceFile(staged + name, folder + name);
        }
        if (keepPrevious)
            replaceFile(previous, backup);
        replaceFile(staged + kEntry, installed);
    });
    return names;
}
