/*
 * Reads one CTD document and prints either its section names or one section's lines, gathered into
 * a single write. Failures to open and missing sections end early, while a problem in a document
 * that did open is reported after the printing.
 */
#include "cli/ctdcommands.h"

#include "cli/consoleoutput.h"
#include "core/common/translation.h"
#include "core/editor/ctddocument.h"

#include <QFileInfo>

int runCtdCommand(const QStringList &arguments, const QString &dataFolder, FILE *out, FILE *err)
{
    QString fileName = arguments.at(0);
    // Only a bare name falls back to `dataFolder`, and a file in the current folder wins. The two
    // are joined as they are, so `dataFolder` must end in a slash.
    if (!fileName.contains(u'/') && !QFileInfo::exists(fileName) && QFileInfo::exists(dataFolder + fileName))
        fileName = dataFolder + fileName;
    const bool sectionGiven = arguments.size() > 1;
    const QString section = arguments.value(1);
    CTDDocument document(fileName);
    if (!document.isDocument()) {
        printForeignLine(err, QStringLiteral("quilltray: ") + document.problem());
        return 1;
    }
    if (sectionGiven && document.problem().isEmpty() && !document.hasSection(section)) {
        printForeignLine(err, QStringLiteral("quilltray: ") +
                                  Tr("Console", "\"%1\" has no section \"%2\"").arg(fileName, section));
        return 1;
    }
    const QStringList lines = sectionGiven ? document.section(section) : document.sectionNames();
    QString text;
    for (const QString &line : lines)
        text += line + u'\n';
    printForeignText(out, text);
    if (!document.problem().isEmpty()) {
        printForeignLine(err, QStringLiteral("quilltray: ") + document.problem());
        return 1;
    }
    return 0;
}
