#include "core/files/libzip.h"

#include "core/common/translation.h"

#include <QLibrary>

namespace {

LibZip load()
{
    LibZip lib;
    // Every symbol resolved now and kept to itself; never unloaded (the
    // QLibrary object goes, the library stays). Named as Qt's loader names
    // a library ("zip", version "4"), so that the first file it tries is
    // the one that exists: given "libzip.so.4" whole it would first look
    // for "libzip.so.4.so" in every library folder.
    const QString soname = QStringLiteral(QUILLTRAY_LIBZIP_SONAME);
    const qsizetype so = soname.indexOf(u".so.");
    QLibrary library;
    if (soname.startsWith(u"lib") && so > 3)
        library.setFileNameAndVersion(soname.mid(3, so - 3), soname.mid(so + 4));
    else
        library.setFileName(soname);
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!library.load()) {
        lib.problem = Tr("LibZip", "ZIP archives need %1, which could not be loaded: %2")
                          .arg(QLatin1String(QUILLTRAY_LIBZIP_SONAME), library.errorString());
        return lib;
    }
#define QUILLTRAY_LIBZIP_RESOLVE(name)                                                                       \
    lib.name = reinterpret_cast<decltype(&::name)>(library.resolve(#name));                                  \
    if (!lib.name && lib.problem.isEmpty())                                                                  \
        lib.problem = Tr("LibZip", "ZIP archives need %1, which lacks %2; install libzip 1.7 or newer")      \
                          .arg(QLatin1String(QUILLTRAY_LIBZIP_SONAME), QLatin1String(#name));
    QUILLTRAY_LIBZIP_FUNCTIONS(QUILLTRAY_LIBZIP_RESOLVE)
#undef QUILLTRAY_LIBZIP_RESOLVE
    return lib;
}

} // namespace

const LibZip &libzip()
{
    static const LibZip lib = load();
    return lib;
}
