// The version-resource reader on any bytes: what it reads comes from inside
// the file.
#include "core/files/versionresource.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString file = writeFuzzInput(data, size, QStringLiteral("fuzz.exe"));
    if (const auto version = readVersionResource(file)) {
        // Each character of the description takes two bytes of the file.
        if (size_t(version->fileDescription.size()) * 2 > size)
            fuzzFailure("a description longer than the file");
    }
    return 0;
}
