/*
 * Holds one process-wide function pointer without a lock; setting it to null brings back the
 * lookup through QCoreApplication::translate.
 */
#include "platform/usertext.h"

#include <QCoreApplication>

namespace {

UserTextTranslator g_translator = nullptr;

} // namespace

void SetUserTextTranslator(UserTextTranslator translator)
{
    g_translator = translator;
}

QString UserText(const char *context, const char *sourceText)
{
    return g_translator ? g_translator(context, sourceText)
                        : QCoreApplication::translate(context, sourceText);
}
