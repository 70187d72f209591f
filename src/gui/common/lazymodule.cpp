#include "gui/common/lazymodule.h"
#include "core/common/translation.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibrary>

namespace {

QHash<QByteArray, ModuleEntry> &entries()
{
    static QHash<QByteArray, ModuleEntry> found;
    return found;
}

} // namespace

void provideModule(const char *name, ModuleEntry entry)
{
    entries().insert(name, entry);
}

ModuleEntry loadModuleFile(const QString &file, QString *error)
{
    QLibrary library(file);
    // A module that lacks a symbol fails here, said, not later in the middle
    // of its work.
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    const auto entry = reinterpret_cast<ModuleEntry>(library.resolve("quilltray_module_entry"));
    if (!entry && error)
        *error = Tr("LazyModule", "The module %1 cannot be loaded (%2); reinstall quillTray.")
                     .arg(file, library.errorString());
    // Loaded for the rest of the program's life: QLibrary never unloads on
    // its own.
    return entry;
}

ModuleEntry findModule(const char *name, QString *error)
{
    if (const ModuleEntry entry = entries().value(name))
        return entry;
    // In modules/ beside the tray program: the build tree and the installed
    // lib/quilltray/ alike.
    const ModuleEntry entry =
        loadModuleFile(QCoreApplication::applicationDirPath() + QStringLiteral("/modules/quilltray-") +
                           QLatin1StringView(name) + QStringLiteral(".so"),
                       error);
    if (entry)
        entries().insert(name, entry);
    return entry;
}
