/*
 * Starts programs and asks the desktop to open things, all through Platform. A parameters text is
 * split here into the argument list for the started program, while the text as written is kept for
 * error messages and shell verbs. A program that fails to start raises AppError; the shell calls
 * return a bool instead.
 */
#include "core/launch/shellactions.h"

#include "core/common/apperror.h"
#include "core/common/translation.h"
#include "platform/platform.h"

QStringList programArguments(const QString &parameters)
{
    // As a Windows program's runtime splits its command line: blanks
    // separate, double quotes group and are removed, backslashes are plain
    // unless they come before a double quote (2n backslashes and a quote: n
    // backslashes and the quote groups; 2n+1: n backslashes and a quote).
    QStringList arguments;
    // inWord is kept apart from word so that an empty pair of quotes still gives an argument: a ""
    // b gives three, the middle one empty.
    QString word;
    bool inWord = false;
    bool quoted = false;
    for (qsizetype i = 0; i < parameters.size(); ++i) {
        const QChar c = parameters[i];
        if (c == u'\\') {
            qsizetype run = 0;
            while (i + run < parameters.size() && parameters[i + run] == u'\\')
                ++run;
            const bool beforeQuote = i + run < parameters.size() && parameters[i + run] == u'"';
            // Three backslashes and a quote give one backslash and a plain quote, which is stepped
            // over; two and a quote give one backslash, and the quote is left for the next pass to
            // toggle grouping.
            word += QString(beforeQuote ? run / 2 : run, u'\\');
            // Stops on the last backslash, since the loop's own step moves past it.
            i += run - 1;
            if (beforeQuote && run % 2 == 1) {
                word += u'"';
                ++i;
            }
            inWord = true;
        } else if (c == u'"') {
            // A quote does not end the word: a"b c"d is the single argument ab cd.
            quoted = !quoted;
            inWord = true;
        } else if (!quoted && (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r')) {
            if (inWord)
                arguments.append(word);
            word.clear();
            inWord = false;
        } else {
            // A run of plain characters at once: only a backslash, a quote
            // or (outside quotes) a blank changes anything.
            qsizetype end = i + 1;
            while (end < parameters.size()) {
                const QChar d = parameters[end];
                if (d == u'\\' || d == u'"' ||
                    (!quoted && (d == u' ' || d == u'\t' || d == u'\n' || d == u'\r')))
                    break;
                ++end;
            }
            word += QStringView(parameters).sliced(i, end - i);
            i = end - 1;
            inWord = true;
        }
    }
    // Also takes the rest of the text after a quote that is never closed.
    if (inWord)
        arguments.append(word);
    return arguments;
}

QString programCommandLine(const QString &executable, const QString &parameters)
{
    QString line =
        executable.contains(u' ') && !executable.contains(u'"') ? u'"' + executable + u'"' : executable;
    if (!parameters.isEmpty())
        line += u' ' + parameters;
    return line;
}

namespace {

void raiseIfFailed(int error, const QString &executable, const QString &parameters)
{
    // Zero means success; any other code ends up in the message.
    if (error != 0)
        throw AppError(Tr("ShellActions", "Failed to execute %1 : %2")
                           .arg(programCommandLine(executable, parameters))
                           .arg(error));
}

} // namespace

void RunProgram(Platform &platform, const QString &executable, const QString &parameters)
{
    raiseIfFailed(platform.startProgram(executable, programArguments(parameters)), executable, parameters);
}

void RunProgramWait(Platform &platform, const QString &executable, const QString &parameters,
                    const std::function<void()> &whileWaiting)
{
    raiseIfFailed(platform.runProgramAndWait(executable, programArguments(parameters), whileWaiting),
                  executable, parameters);
}

bool ShellVerb(Platform &platform, const QString &verb, const QString &file)
{
    return ShellVerbParams(platform, verb, file, QString());
}

bool ShellVerbParams(Platform &platform, const QString &verb, const QString &file, const QString &parameters)
{
    // An empty name is refused before the platform is asked.
    if (file.isEmpty())
        return false;
    return platform.shellVerb(verb, file, {parameters, programArguments(parameters)});
}

bool OpenDocument(Platform &platform, const QString &text)
{
    return platform.openDocument(text);
}
