// The desktop-entry reader and its Exec line on any bytes.
#include "fuzzinput.h"
#include "platform/desktopentry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString file = WriteFuzzInput(data, size, QStringLiteral("fuzz.desktop"));
    const DesktopEntry entry = ReadDesktopEntry(file, QStringLiteral("de_DE.UTF-8@euro"));
    DesktopExecArguments(entry, {QStringLiteral("/home/u/a b.txt"), QStringLiteral("file:///home/u/c%20d")});
    DesktopExecArguments(entry, {});
    return 0;
}
