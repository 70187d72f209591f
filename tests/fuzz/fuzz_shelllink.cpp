// The shell-link reader on any bytes: a link or an error, never a sanitizer
// report.
#include "core/common/apperror.h"
#include "core/files/shelllink.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString file = writeFuzzInput(data, size, QStringLiteral("fuzz.lnk"));
    try {
        ReadShellLink(file);
    } catch (const AppError &) {
    }
    return 0;
}
