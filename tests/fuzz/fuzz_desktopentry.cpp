// The desktop-entry reader and its Exec line on any bytes.
#include "fuzzinput.h"
#include "platform/desktopentry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString file = writeFuzzInput(data, size, QStringLiteral("fuzz.desktop"));
    const DesktopEntry entry = readDesktopEntry(file, QStringLiteral("de_DE.UTF-8@euro"));
    desktopExecArguments(entry, {QStringLiteral("/home/u/a b.txt"), QStringLiteral("file:///home/u/c%20d")});
    desktopExecArguments(entry, {});
    return 0;
}
