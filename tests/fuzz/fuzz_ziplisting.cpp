// A ZIP archive on any bytes, listed and extracted into a scratch folder: an
// archive or an error, never a sanitizer report, and nothing written beside
// the folder. Each written file is held to a small size, so an archive that
// claims gigabytes costs a failed write, not the disk.
#include "core/common/apperror.h"
#include "core/files/ziparchive.h"
#include "fuzzinput.h"
#include "platform/platform.h"

#include <QDir>

#include <csignal>
#include <sys/resource.h>

namespace {

constexpr rlim_t kLargestFile = 256 * 1024;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // A write past the limit then fails with EFBIG instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{kLargestFile, kLargestFile};
    setrlimit(RLIMIT_FSIZE, &limit);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString archive = writeFuzzInput(data, size, QStringLiteral("fuzz.zip"));
    const QString base = fuzzScratchFolder() + QStringLiteral("/base");
    QDir(base).removeRecursively();
    static const std::unique_ptr<Platform> platform = createPlatform();
    try {
        UnzipArchive(*platform, archive, base + QStringLiteral("/out"), [](const QString &) {});
    } catch (const AppError &) {
    }
    const QStringList beside =
        QDir(base).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    if (!beside.isEmpty() && beside != QStringList{QStringLiteral("out")})
        fuzzFailure("an entry was written outside the folder it was extracted to");
    QDir(base).removeRecursively();
    return 0;
}
