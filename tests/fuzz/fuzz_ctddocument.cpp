// A CTD document on any bytes, as ".ctd" (inflated) and ".stxt" (as it is):
// sections listed and read without a sanitizer report, within the text
// limit.
#include "core/editor/ctddocument.h"
#include "fuzzinput.h"

namespace {

// A small limit reaches the "only the first …" paths with small inputs.
constexpr qint64 kLimit = 16 * 1024;
// Reads over many sections cost their product; a few reach every path.
constexpr qsizetype kSectionsRead = 32;

void readEverything(const QString &file)
{
    const CTDText text = ExtractCTDText(file, kLimit);
    if (!text.isDocument)
        fuzzFailure("a .ctd or .stxt name not taken for a document");
    if (text.text.size() > kLimit)
        fuzzFailure("more text was read than the limit allows");
    CTDDocument document(file, kLimit);
    const QStringList names = document.sectionNames();
    for (const QString &name : names.mid(0, kSectionsRead)) {
        document.section(name);
        document.hasSection(name);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    readEverything(writeFuzzInput(data, size, QStringLiteral("fuzz.ctd")));
    readEverything(writeFuzzInput(data, size, QStringLiteral("fuzz.stxt")));
    return 0;
}
