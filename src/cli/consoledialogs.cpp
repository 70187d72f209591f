/*
 * Replaces dialog windows with prefixed lines on m_err. Each call returns once its line is
 * printed, so a script does not wait for a user.
 */
#include "cli/consoledialogs.h"

#include "cli/consoleoutput.h"

void ConsoleDialogs::showMessage(const QString &text)
{
    printLine(m_err, QStringLiteral("message: ") + text);
}

void ConsoleDialogs::showWarning(const QString &title, const QString &message)
{
    printLine(m_err, QStringLiteral("warning: ") + title + QStringLiteral(": ") + message);
}

void ConsoleDialogs::showError(const QString &message)
{
    printLine(m_err, QStringLiteral("error: ") + message);
}

int ConsoleDialogs::askYesNo(const QString &question)
{
    printLine(m_err, QStringLiteral("question: ") + question + QStringLiteral(" (answered No)"));
    // The printed line names this answer too, so the two must change together.
    return No;
}
