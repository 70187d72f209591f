#include "core/config/configtransfer.h"
#include "core/common/translation.h"

#include "core/common/apperror.h"
#include "core/config/configschema.h"
#include "core/config/inistore.h"
#include "core/files/ziparchive.h"
#include "core/files/zipwriter.h"

#include "core/config/filesafety.h"
#include "platform/fileoperations.h"
#include "platform/filestatus.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

const QString kEntry = schema::kFileName.toString();
// Staging folders are named so, beside the configuration, and hold the
// marker file, so that only folders an import made are ever removed.
const QString kStagingPrefix = QStringLiteral(".import-");
const QString kStagingMarker = QStringLiteral(".quilltray-import");
// As long as any writer of the configuration waits for its lock.
constexpr std::chrono::seconds kLockPatience{10};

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

// A reason without its closing full stop, for a sentence that goes on.
QString clause(QString why)
{
    while (why.endsWith(u'.'))
        why.chop(1);
    return why;
}

[[noreturn]] void refuse(const QString &archive, const QString &why)
{
    throw AppError(
        Tr("ConfigTransfer", "Cannot import %1: %2; nothing was changed.").arg(archive, clause(why)));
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

QString systemReason(int error)
{
    return qt_error_string(error);
}

// Why `path` cannot be read as an archive, named for what it is; empty for
// a regular file.
QString notAnArchive(const QString &path)
{
    int error = 0;
    const std::optional<FileStatus> st = fileStatus(path, FollowLinks::Yes, &error);
    if (!st)
        return error == ENOENT ? Tr("ConfigTransfer", "no such file") : systemReason(error);
    switch (st->kind) {
    case FileStatus::Kind::File:
        return {};
    case FileStatus::Kind::Folder:
        return Tr("ConfigTransfer", "it is a folder, not a ZIP archive");
    case FileStatus::Kind::Pipe:
        return Tr("ConfigTransfer", "it is a named pipe (FIFO), not a ZIP archive");
    case FileStatus::Kind::Device:
        return Tr("ConfigTransfer", "it is a device, not a ZIP archive");
    case FileStatus::Kind::Socket:
        return Tr("ConfigTransfer", "it is a socket, not a ZIP archive");
    case FileStatus::Kind::SymLink: // a link is followed
    case FileStatus::Kind::Other:
        break;
    }
    return Tr("ConfigTransfer", "it is not a regular file");
}

// The files the import and the tray keep for themselves: nothing in an
// archive may take their names.
bool isReservedName(const QString &name)
{
    for (const QStringView part : QStringView(name).split(u'/')) {
        if (part.endsWith(u".lock") || part.endsWith(u".bak") || part.startsWith(kStagingPrefix))
            return true;
    }
    return false;
}

// Refuses an export whose archive is a file the export reads: writing it
// would replace that file with the archive.
void refuseOverwritingInputs(const QString &archive, const QString &configFile,
                             const std::vector<ZipItem> &items)
{
    const std::optional<FileStatus> target = fileStatus(archive, FollowLinks::Yes);
    if (!target)
        return;
    QStringList inputs{configFile, configFile + QStringLiteral(".bak"), configFile + QStringLiteral(".lock")};
    for (size_t i = 1; i < items.size(); ++i)
        inputs << items[i].file;
    // Named only when hit: an export that goes well reads no translation.
    const auto describe = [&inputs](qsizetype i) {
        switch (i) {
        case 0:
            return Tr("ConfigTransfer", "the configuration itself");
        case 1:
            return Tr("ConfigTransfer", "the configuration's backup");
        case 2:
            return Tr("ConfigTransfer", "the configuration's lock file");
        default:
            return Tr("ConfigTransfer", "the script \"%1\"").arg(inputs[i]);
        }
    };
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        const std::optional<FileStatus> input = fileStatus(inputs[i], FollowLinks::Yes);
        if (input && input->sameFile(*target))
            throw AppError(Tr("ConfigTransfer", "Cannot export to \"%1\": it is %2, which the export reads; "
                                                "nothing was written.")
                               .arg(archive, describe(i)));
    }
}

// Staging folders left by an import that was killed: only those carrying
// the marker, never through a link. Called under the configuration's lock,
// so no other import is using one.
void removeAbandonedStaging(const QString &folder)
{
    const QStringList found =
        QDir(folder).entryList({kStagingPrefix + u'*'}, QDir::Dirs | QDir::Hidden | QDir::NoSymLinks);
    for (const QString &name : found) {
        const QString path = folder + name;
        const std::optional<FileStatus> st = fileStatus(path, FollowLinks::No);
        if (st && st->kind == FileStatus::Kind::Folder && QFileInfo(path + u'/' + kStagingMarker).isFile())
            QDir(path).removeRecursively();
    }
}

// Why the archive's file `name` cannot be installed at folder + name: a
// folder on its way that is a file, or a link leading out of the folder; the
// place itself a folder or something else that is not a file. Empty when it can.
QString clashOf(const QString &folder, const QString &name)
{
    const QStringList parts = name.split(u'/');
    QString path = folder;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        path += parts[i];
        int error = 0;
        const std::optional<FileStatus> st = fileStatus(path, FollowLinks::No, &error);
        if (!st)
            return error == ENOENT
                       ? QString()
                       : Tr("ConfigTransfer", "cannot look at \"%1\": %2").arg(path, systemReason(error));
        if (i + 1 == parts.size()) {
            if (st->kind == FileStatus::Kind::Folder)
                return Tr("ConfigTransfer", "\"%1\" is a folder, which its file \"%2\" would replace")
                    .arg(path, name);
            if (st->kind != FileStatus::Kind::File && st->kind != FileStatus::Kind::SymLink)
                return Tr("ConfigTransfer", "\"%1\" is not a regular file").arg(path);
            return {};
        }
        // A folder inside the configuration's that is a link must not carry
        // a file elsewhere.
        if (st->kind == FileStatus::Kind::SymLink && !canonicalFolder(path).startsWith(folder))
            return Tr("ConfigTransfer", "\"%1\" would be written outside \"%2\"").arg(name, folder);
        if (!QFileInfo(path).isDir())
            return Tr("ConfigTransfer", "\"%1\" is a file, where its \"%2\" needs a folder").arg(path, name);
        path += u'/';
    }
    return {};
}

// One file the import puts in place.
struct Placement {
    QString from; // in the staging folder
    QString to;   // its place in the configuration's folder
    QString name; // relative to the configuration's folder
};

// Installs the placements in order, each replaced file first kept in a new
// dated folder; on a failure puts everything back and raises AppError.
class Installer final {
public:
    Installer(const QString &folder, const QString &archive) : m_folder(folder), m_archive(archive) {}

    // Makes the folders the files go in and gives each file the mode of the
    // one it replaces, or that of a new file.
    void prepare(const std::vector<Placement> &plan)
    {
        const unsigned newMode = newFilePermissions();
        for (const Placement &step : plan) {
            makeFolder(QFileInfo(step.to).absolutePath());
            const std::optional<FileStatus> old = fileStatus(step.to, FollowLinks::Yes);
            if (const int error = setFilePermissions(step.from, old ? old->permissions : newMode))
                fail(Tr("ConfigTransfer", "cannot prepare \"%1\": %2").arg(step.from, systemReason(error)));
        }
    }

    void install(const std::vector<Placement> &plan)
    {
        for (const Placement &step : plan) {
            QString kept;
            if (fileStatus(step.to, FollowLinks::No)) {
                kept = keepFolder() + step.name;
                if (!QDir().mkpath(QFileInfo(kept).absolutePath()) || !keep(step.to, kept))
                    fail(Tr("ConfigTransfer", "cannot keep a copy of \"%1\" in \"%2\"")
                             .arg(step.to, m_keepFolder));
            }
            if (const int error = renameFile(step.from, step.to)) {
                if (!kept.isEmpty())
                    QFile::remove(kept);
                fail(Tr("ConfigTransfer", "cannot install \"%1\": %2").arg(step.to, systemReason(error)));
            }
            m_done.push_back({step.to, kept});
        }
    }
    const QString &keptIn() const { return m_keepFolder; }

private:
    struct Done {
        QString to;
        QString kept; // empty: `to` did not exist
    };

    void makeFolder(const QString &path)
    {
        if (QFileInfo(path).isDir())
            return;
        makeFolder(QFileInfo(path).absolutePath());
        if (const int error = createFolder(path, 0777))
            fail(Tr("ConfigTransfer", "cannot create the folder \"%1\": %2").arg(path, systemReason(error)));
        m_madeFolders.push_back(path);
    }

    // A hard link costs nothing and keeps the very file; a copy where the
    // file system has none.
    static bool keep(const QString &file, const QString &copy)
    {
        return hardLinkFile(file, copy) == 0 || QFile::copy(file, copy);
    }

    // Made on first use, under a name no file has yet.
    QString keepFolder()
    {
        if (!m_keepFolder.isEmpty())
            return m_keepFolder + u'/';
        const QString base = m_folder + QStringLiteral("replaced-by-import-") +
                             QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
        for (int n = 1; n < 1000 && m_keepFolder.isEmpty(); ++n) {
            const QString candidate = n == 1 ? base : QStringLiteral("%1-%2").arg(base).arg(n);
            const int error = createFolder(candidate, 0700);
            if (error == 0)
                m_keepFolder = candidate;
            else if (error != EEXIST)
                fail(Tr("ConfigTransfer", "cannot create the folder \"%1\": %2")
                         .arg(candidate, systemReason(error)));
        }
        if (m_keepFolder.isEmpty())
            fail(Tr("ConfigTransfer", "cannot find a free name for the folder \"%1\"").arg(base));
        return m_keepFolder + u'/';
    }

    [[noreturn]] void fail(const QString &why)
    {
        bool whole = true;
        for (auto done = m_done.rbegin(); done != m_done.rend(); ++done) {
            whole = (done->kept.isEmpty() ? removeFile(done->to) : renameFile(done->kept, done->to)) == 0 &&
                    whole;
        }
        for (auto made = m_madeFolders.rbegin(); made != m_madeFolders.rend(); ++made)
            removeEmptyFolder(*made);
        if (whole) {
            if (!m_keepFolder.isEmpty())
                QDir(m_keepFolder).removeRecursively();
            refuse(m_archive, why);
        }
        throw AppError(Tr("ConfigTransfer",
                          "Cannot import %1: %2; not everything could be put back: what it replaced "
                          "is kept in \"%3\".")
                           .arg(m_archive, clause(why), m_keepFolder));
    }

    QString m_folder;
    QString m_archive;
    QString m_keepFolder;
    std::vector<Done> m_done;
    std::vector<QString> m_madeFolders;
};

} // namespace

QStringList exportConfiguration(const QString &configFile, const QString &archive)
{
    if (!QFileInfo(configFile).isFile())
        throw AppError(Tr("ConfigTransfer", "There is no configuration to export: \"%1\" does not exist.")
                           .arg(configFile));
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
    refuseOverwritingInputs(archive, configFile, items);
    QString reason;
    if (QFileInfo(archive).isDir())
        reason = systemReason(EISDIR);
    else if (!writeZip(archive, items, {}, &reason) && reason.isEmpty())
        reason = Tr("ConfigTransfer", "the archive library gave no reason");
    if (!reason.isEmpty())
        throw AppError(
            Tr("ConfigTransfer", "Cannot write the archive \"%1\": %2.").arg(archive, clause(reason)));
    return names;
}

ImportResult importConfiguration(Platform &platform, const QString &configFile, const QString &archive)
{
    // What the archive library or the store raises is why nothing changes.
    const auto step = [&archive](const auto &action) {
        try {
            action();
        } catch (const AppError &error) {
            refuse(archive, error.message());
        }
    };
    if (const QString why = notAnArchive(archive); !why.isEmpty())
        refuse(archive, why);
    std::vector<ZipEntryInfo> entries;
    step([&] { entries = listZipEntries(archive); });
    QStringList names;
    for (const ZipEntryInfo &entry : entries) {
        if (!isSafeEntryName(entry.name))
            refuse(archive, Tr("ConfigTransfer", "the name \"%1\" points outside the configuration folder")
                                .arg(entry.name));
        if (entry.link)
            refuse(archive, Tr("ConfigTransfer", "\"%1\" is a symbolic link").arg(entry.name));
        if (isReservedName(entry.name))
            refuse(archive, Tr("ConfigTransfer", "\"%1\" takes a name quillTray keeps for itself (a lock, a "
                                                 "\".bak\" or a staging folder)")
                                .arg(entry.name));
        if (entry.name == kEntry && (entry.size < 0 || entry.size > kMaxImportedConfigBytes))
            refuse(archive, Tr("ConfigTransfer", "its %1 is larger than %2 MiB")
                                .arg(kEntry)
                                .arg(kMaxImportedConfigBytes >> 20));
        if (!entry.folder && !names.contains(entry.name))
            names << entry.name;
    }
    if (!names.contains(kEntry))
        refuse(archive, Tr("ConfigTransfer", "it holds no %1").arg(kEntry));

    // Unpacked beside the configuration first, so that installing is a
    // rename within one file system. All under the configuration's lock: a
    // tray saving its hour meanwhile must not put the old file back, and no
    // other import is using a staging folder found here.
    const QString folderPath = QFileInfo(configFile).absolutePath();
    if (!QDir().mkpath(folderPath))
        refuse(archive, Tr("ConfigTransfer", "cannot create the folder \"%1\"").arg(folderPath));
    const QString folder = canonicalFolder(folderPath);
    const QString installed = folder + QFileInfo(configFile).fileName();
    const QString backup = installed + QStringLiteral(".bak");
    std::unique_ptr<FileLock> lock;
    step([&] {
        lock = std::make_unique<FileLock>(installed + QStringLiteral(".lock"), installed, kLockPatience);
    });
    removeAbandonedStaging(folder);
    QTemporaryDir staging(folder + kStagingPrefix + QStringLiteral("XXXXXX"));
    if (!staging.isValid())
        refuse(archive,
               Tr("ConfigTransfer", "cannot unpack it in \"%1\": %2").arg(folder, staging.errorString()));
    const QString staged = staging.path() + u'/';
    QFile marker(staged + kStagingMarker);
    if (!marker.open(QIODevice::WriteOnly))
        refuse(archive,
               Tr("ConfigTransfer", "cannot unpack it in \"%1\": %2").arg(staged, marker.errorString()));
    marker.close();
    step([&] { UnzipArchive(platform, archive, staged, {}); });
    step([&] {
        TIniStore store(staged + kEntry);
        QStringList sections;
        store.ReadSections(sections);
        if (sections.isEmpty())
            throw AppError(Tr("ConfigTransfer", "its %1 holds no settings").arg(kEntry));
        QStringList scripts = names;
        scripts.removeAll(kEntry);
        moveScriptPaths(store, exportedFolder(store, scripts), folder);
        store.UpdateFile();
    });

    // The scripts first, then the copy of the current configuration, and the
    // configuration that names them last. Nothing but "QuillTray.cfg" takes
    // the configuration's place.
    std::vector<Placement> plan;
    for (const QString &name : std::as_const(names)) {
        if (name != kEntry && folder + name != installed)
            plan.push_back({staged + name, folder + name, name});
    }
    if (QFileInfo::exists(installed)) {
        const QString previous = staged + kStagingPrefix + QStringLiteral("previous");
        if (!QFile::copy(installed, previous))
            refuse(archive, Tr("ConfigTransfer", "cannot keep a copy of \"%1\"").arg(installed));
        plan.push_back({previous, backup, QFileInfo(backup).fileName()});
    }
    plan.push_back({staged + kEntry, installed, QFileInfo(installed).fileName()});

    // Every clash is found before the first file moves.
    for (const Placement &placement : plan) {
        if (const QString clash = clashOf(folder, placement.name); !clash.isEmpty())
            refuse(archive, clash);
    }
    Installer installer(folder, archive);
    installer.prepare(plan);
    installer.install(plan);
    return {names, installer.keptIn()};
}
