#include "core/files/libzip.h"

#include "core/common/translation.h"

#include <dlfcn.h>

namespace {

LibZip load()
{
    LibZip lib;
    void *handle = dlopen(QUILLTRAY_LIBZIP_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        lib.problem = Tr("LibZip", "ZIP archives need %1, which could not be loaded: %2")
                          .arg(QLatin1String(QUILLTRAY_LIBZIP_SONAME), QString::fromLocal8Bit(dlerror()));
        return lib;
    }
#define QUILLTRAY_LIBZIP_RESOLVE(name)                                                                       \
    lib.name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name));                                    \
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
