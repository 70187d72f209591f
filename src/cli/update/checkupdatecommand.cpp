/*
 * Checks for a newer version and prints the outcome, blocking until the check is finished. The
 * addresses come from the configuration, UpdateCheck does the work through signals, and a local
 * event loop waits for its result. What is printed then depends on the description and the
 * verdict, and the verdict's version order sets the exit status.
 */
#include "cli/update/checkupdatecommand.h"

#include "cli/consoleoutput.h"
#include "core/common/apperror.h"
#include "core/common/translation.h"
#include "core/update/aboutaddresses.h"
#include "core/update/productinfo.h"
#include "core/update/updatecheck.h"
#include "platform/network/downloadfile.h"

#include <QEventLoop>

int runCheckUpdateCommand(const QString &configFile, const DownloadFile::Limits &limits, FILE *out, FILE *err)
{
    AboutAddresses addresses;
    try {
        addresses = readAboutAddresses(configFile);
    } catch (const AppError &e) {
        printLine(err, QStringLiteral("quilltray: %1").arg(e.message()));
        return 1;
    }
    // Without an address there is nothing to fetch, so this ends before any download object is
    // made.
    if (addresses.updateUrl.isEmpty()) {
        printLine(err, QStringLiteral("quilltray: ") +
                           Tr("Console", "no update address is set (key UpdateURL of section About in %1)")
                               .arg(configFile));
        return 1;
    }

    const QString installed = productInfo().fileVersion;
    UpdateCheck check(std::make_unique<DownloadFile>(limits));
    UpdateCheckResult result;
    QEventLoop loop;
    // Connected before start(), so that the result cannot be missed. The handler copies it into
    // this function's `result`, which is read once the loop has ended.
    QObject::connect(&check, &UpdateCheck::finished, &loop, [&](const UpdateCheckResult &r) {
        result = r;
        loop.quit();
    });
    check.start(addresses.updateUrl, installed, addresses.appUrl);
    loop.exec();

    // From here on the lines hold the server's words (versions, addresses,
    // notes, its reason phrase in an error).

    if (!result.ok) {
        // Text that may come from the server goes through printForeignLine(), while lines made
        // only of the program's own words use printLine().
        printForeignLine(err, QStringLiteral("quilltray: ") +
                                  Tr("Console", "the update check failed: %1").arg(result.error));
        return 1;
    }
    printLine(out, QStringLiteral("Installed version: %1").arg(installed));
    // These lines are independent of each other: a description without a version can still show
    // its addresses and notes.
    if (result.description.versionGiven)
        printForeignLine(out, QStringLiteral("Published version: %1").arg(result.description.version));
    if (result.verdict.directDownload)
        printForeignLine(out, QStringLiteral("Direct download: %1").arg(result.description.downloadUrl));
    if (result.verdict.appPage)
        printForeignLine(out, QStringLiteral("Application website: %1").arg(result.description.appUrl));
    if (!result.description.releaseNotes.isEmpty()) {
        printLine(out, QStringLiteral("Release notes:"));
        for (const QString &line : result.description.releaseNotes)
            printForeignLine(out, QStringLiteral("  ") + line);
    }
    // A newer version gives 10, so a script can tell it from both success and failure. An
    // installed version ahead of the published one counts as up to date and gives 0.
    switch (result.verdict.order) {
    case VersionOrder::Newer:
        printForeignLine(out, result.verdict.summary);
        return 10;
    case VersionOrder::Same:
    case VersionOrder::Older:
        printForeignLine(out, result.verdict.summary);
        return 0;
    case VersionOrder::Unreadable:
        break;
    }
    // Versions that could not be compared make the check a failure, so this summary goes to `err`,
    // although the lines above are already on `out`.
    printForeignLine(err, QStringLiteral("quilltray: %1").arg(result.verdict.summary));
    return 1;
}
