/*
 * Cuts a command line into words in one pass, with a small state machine for plain, single-quoted
 * and double-quoted text.
 */
#include "platform/linux/shellwords.h"

QStringList splitShellWords(const QString &text)
{
    QStringList words;
    QString word;
    // Kept apart from the word's text so that an empty pair of quotes still counts: a "" b gives
    // three words.
    bool inWord = false;
    enum { Plain, Single, Double } state = Plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        switch (state) {
        case Plain:
            if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r') {
                if (inWord)
                    words.append(word);
                word.clear();
                inWord = false;
            } else if (c == u'\'') {
                // A quote does not end the word: a'b c'd gives the one word "ab cd".
                state = Single;
                inWord = true;
            } else if (c == u'"') {
                state = Double;
                inWord = true;
            } else if (c == u'\\' && i + 1 < text.size()) {
                // A backslash at the very end has nothing to escape and is kept by the branch
                // below.
                word += text[++i];
                inWord = true;
            } else {
                word += c;
                inWord = true;
            }
            break;
        case Single:
            if (c == u'\'')
                state = Plain;
            else
                word += c;
            break;
        case Double:
            if (c == u'"') {
                state = Plain;
            } else if (c == u'\\' && i + 1 < text.size() &&
                       (text[i + 1] == u'"' || text[i + 1] == u'\\' || text[i + 1] == u'$' ||
                        text[i + 1] == u'`')) {
                word += text[++i];
            } else {
                word += c;
            }
            break;
        }
    }
    // An unclosed quote is no error: the text gathered so far becomes the last word.
    if (inWord)
        words.append(word);
    return words;
}
