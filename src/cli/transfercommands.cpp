/*
 * Runs an export or import and reports it the same way for both. Each command wraps its transfer
 * in a lambda, and printed() calls it, prints the result and maps an AppError to status 1.
 */
#include "cli/transfercommands.h"

#include "cli/consoleoutput.h"
#include "core/common/apperror.h"
#include "core/common/translation.h"
#include "core/config/configtransfer.h"

#include <QStringList>

#include <functional>

namespace {

// Prints the names transferred, and on standard error where the files the
// transfer replaced are kept.
int printed(FILE *out, FILE *err, const std::function<ImportResult()> &transfer)
{
    try {
        // Nothing is printed until the transfer has returned, so one that throws leaves `out`
        // without names.
        const ImportResult result = transfer();
        for (const QString &name : result.names)
            printLine(out, name);
        if (!result.keptIn.isEmpty())
            printLine(
                err,
                QStringLiteral("quilltray: ") +
                    Tr("Console", "the files the import replaced are kept in \"%1\".").arg(result.keptIn));
        return 0;
    } catch (const AppError &error) {
        printLine(err, QStringLiteral("quilltray: ") + error.message());
        return 1;
    }
}

} // namespace

int runExportCommand(const QString &configFile, const QString &archive, FILE *out, FILE *err)
{
    // An export gives only names; `keptIn` stays empty, so the note about replaced files is not
    // printed.
    return printed(out, err, [&] { return ImportResult{exportConfiguration(configFile, archive), {}}; });
}

int runImportCommand(const QString &configFile, const QString &archive, Platform &platform, FILE *out,
                     FILE *err)
{
    return printed(out, err, [&] { return importConfiguration(platform, configFile, archive); });
}
