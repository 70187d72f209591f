#pragma once

#include <QString>

// Texts the platform makes for the user to read (a console error, a failed
// download told in a window), in the user's language. A program that reads
// its translation only once it has a message to show hands its translating
// function here at start; without one, the application's installed
// translators answer.
using UserTextTranslator = QString (*)(const char *context, const char *sourceText);
void SetUserTextTranslator(UserTextTranslator translator);
QString UserText(const char *context, const char *sourceText);
