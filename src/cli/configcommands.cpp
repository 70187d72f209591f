/*
 * Reads or writes one configuration value for the command line. Both commands turn an AppError
 * into a line on err and status 1. runSetCommand checks its input first and then hands the write
 * to modifyConfig as a callback.
 */
#include "cli/configcommands.h"

#include "cli/consoleoutput.h"
#include "core/common/apperror.h"
#include "core/common/translation.h"
#include "core/config/inistore.h"
#include "core/config/modifyconfig.h"

int runGetCommand(const QString &configFile, const QString &section, const QString &key, FILE *out, FILE *err)
{
    try {
        TIniStore store(configFile);
        // ReadString would return the empty default for a missing key, so this test is what tells
        // it from a key with an empty value.
        if (!store.ValueExists(section, key)) {
            printLine(
                err,
                QStringLiteral("quilltray: ") +
                    Tr("Console", "no key \"%1\" in section \"%2\" of %3").arg(key, section, configFile));
            return 1;
        }
        printLine(out, store.ReadString(section, key, QString()));
        return 0;
    } catch (const AppError &error) {
        printLine(err, QStringLiteral("quilltray: ") + error.message());
        return 1;
    }
}

int runSetCommand(const QString &configFile, const QString &section, const QString &key, const QString &value,
                  FILE *err)
{
    if (section.isEmpty() || key.isEmpty()) {
        printLine(err,
                  QStringLiteral("quilltray: ") + Tr("Console", "--set needs a non-empty SECTION and KEY"));
        return 2;
    }
    // Checked before modifyConfig is called, so a refused entry changes nothing. Status 2 marks
    // unusable arguments, 1 a failure during the change itself.
    const QString problem = TIniStore::entryProblem(section, key, value);
    if (!problem.isEmpty()) {
        printLine(err,
                  QStringLiteral("quilltray: ") + Tr("Console", "--set cannot write this: %1").arg(problem));
        return 2;
    }
    try {
        const QString notice =
            modifyConfig(configFile, [&](TIniStore &store) { store.WriteString(section, key, value); });
        // A notice is not a failure: it is printed, and the status stays 0.
        if (!notice.isEmpty())
            printLine(err, QStringLiteral("quilltray: ") + notice);
        return 0;
    } catch (const AppError &error) {
        printLine(err, QStringLiteral("quilltray: ") + error.message());
        return 1;
    }
}
