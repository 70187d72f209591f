#pragma once

#include <QString>
#include <QStringList>

#include <cstdio>

// quilltray --ctd FILE [SECTION]: the document's section names, one a line,
// or with SECTION that section's lines. What could be read is printed even
// from a damaged document; then the problem goes to `err` and the exit
// status is 1, as it is for a file that is no CTD document or a section the
// document does not have.
// `arguments` holds FILE and, optionally, SECTION. A FILE named without a
// folder that is not in the current folder is looked for among the
// documents that ship with quillTray, in `dataFolder`.
int runCtdCommand(const QStringList &arguments, const QString &dataFolder, FILE *out, FILE *err);
