/*
 * Reads or writes a single key of an INI file for the console. The result is 0 when the work is
 * done, 1 when an AppError or an absent key was reported on `err`, and 2 when the arguments of a
 * write are refused before the disk is touched. Each call opens a store of its own, so the two
 * share no state.
 */
#include "core/app/configcommands.h"

#include "core/app/consoleoutput.h"
#include "core/common/apperror.h"
#include "core/config/inistore.h"

#include <QDir>
#include <QFileInfo>

int runGetCommand(const QString &configFile, const QString &section, const QString &key, FILE *out, FILE *err)
{
    try {
        TIniStore store(configFile);
        // ReadString alone would give its empty default for an absent key, which looks the same as
        // a key with an empty value.
        if (!store.ValueExists(section, key)) {
            printLine(err, QStringLiteral("quilltray: no key \"%1\" in section \"%2\" of %3")
                               .arg(key, section, configFile));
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
    // An INI file holds one key to a line: a value of "a", a line break and "b=c" would read back
    // as a second key "b". "=" is refused in the key only, as the first one on a line ends the
    // key.
    const auto hasLineBreak = [](const QString &text) {
        return text.contains(u'\n') || text.contains(u'\r');
    };
    if (section.isEmpty() || key.isEmpty() || key.contains(u'=') || hasLineBreak(section) ||
        hasLineBreak(key) || hasLineBreak(value)) {
        printLine(err,
                  QStringLiteral("quilltray: --set needs a non-empty SECTION and KEY; KEY cannot hold \"=\" "
                                 "and none of them can hold a line break"));
        return 2;
    }
    try {
        // The first save creates the file; its folder must exist for that.
        const QString folder = QFileInfo(configFile).absolutePath();
        if (!QDir().mkpath(folder))
            throw AppError(QStringLiteral("Cannot create the folder \"%1\".").arg(folder));
        TIniStore store(configFile);
        store.WriteString(section, key, value);
        store.UpdateFile();
        return 0;
    } catch (const AppError &error) {
        printLine(err, QStringLiteral("quilltray: ") + error.message());
        return 1;
    }
}
