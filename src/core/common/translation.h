#pragma once

#include <QString>

// Texts the user reads, in the user's language: what QCoreApplication::
// translate gives once the program's translation is installed. A process
// that installed none (the console modes) reads its translation on the
// first call, so that a run which prints no human message never
// loads one. Stored and logged texts, and output other programs read, never
// pass through here.
QString Tr(const char *context, const char *sourceText, const char *disambiguation = nullptr, int n = -1);

// The folder of the program's translations inside its data folder.
QString translationFolder(const QString &dataFolder);

// Installs into the running application the program's translation for the
// user's language (QLocale::system()) and Qt's own, which names its standard
// buttons and dialogs. Returns the program's translation file it loaded, or
// an empty text when the language has none (English is the source).
QString installTranslations(const QString &dataFolder);
