// An update description on any bytes, as a server may answer: read and
// judged without a sanitizer report, and a version is offered only when the
// description names one.
#include "core/common/apperror.h"
#include "core/update/updatedescription.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray content(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        const UpdateDescription description =
            readUpdateDescription(content, QStringLiteral("https://example.org/"));
        const UpdateVerdict verdict = judgeUpdate(QStringLiteral("1.2.3.4"), description);
        if (verdict.summary.isEmpty())
            fuzzFailure("a verdict without a sentence for the user");
        if (verdict.offerDownload && !description.versionGiven)
            fuzzFailure("a download offered from a description without a version");
    } catch (const AppError &) {
    }
    return 0;
}
