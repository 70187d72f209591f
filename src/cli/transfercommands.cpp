#include "cli/transfercommands.h"

#include "cli/consoleoutput.h"
#include "core/common/apperror.h"
#include "core/config/configtransfer.h"

#include <QStringList>

#include <functional>

namespace {

int printed(FILE *out, FILE *err, const std::function<QStringList()> &transfer)
{
    try {
        for (const QString &name : transfer())
            printLine(out, name);
        return 0;
    } catch (const AppError &error) {
        printLine(err, QStringLiteral("quilltray: ") + error.message());
        return 1;
    }
}

} // namespace

int runExportCommand(const QString &configFile, const QString &archive, FILE *out, FILE *err)
{
    return printed(out, err, [&] { return ExportConfiguration(configFile, archive); });
}

int runImportCommand(const QString &configFile, const QString &archive, Platform &platform, FILE *out,
                     FILE *err)
{
    return printed(out, err, [&] { return ImportConfiguration(platform, configFile, archive); });
}
