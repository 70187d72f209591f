#include "platform/desktopentry.h"

#include <QFile>
#include <QHash>

namespace {

// String values: \s \n \t \r and \\ are escapes.
QString unescapeValue(const QString &raw)
{
    QString out;
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] != u'\\' || i + 1 == raw.size()) {
            out += raw[i];
            continue;
        }
        const QChar next = raw[++i];
        if (next == u's')
            out += u' ';
        else if (next == u'n')
            out += u'\n';
        else if (next == u't')
            out += u'\t';
        else if (next == u'r')
            out += u'\r';
        else if (next == u'\\')
            out += u'\\';
        else
            out += QLatin1Char('\\') + next;
    }
    return out;
}

// A list value: strings separated (and usually ended) by ";".
QStringList listValue(const QString &raw)
{
    return unescapeValue(raw).split(u';', Qt::SkipEmptyParts);
}

// The locale's forms in the order the Desktop Entry rules match them:
// lang_COUNTRY@MODIFIER, lang_COUNTRY, lang@MODIFIER, lang.
QStringList localeKeys(const QString &locale)
{
    QString lang = locale;
    QString modifier;
    const qsizetype at = lang.indexOf(u'@');
    if (at >= 0) {
        modifier = lang.mid(at + 1);
        lang.truncate(at);
    }
    const qsizetype dot = lang.indexOf(u'.');
    if (dot >= 0)
        lang.truncate(dot);
    QString country;
    const qsizetype underscore = lang.indexOf(u'_');
    if (underscore >= 0) {
        country = lang.mid(underscore + 1);
        lang.truncate(underscore);
    }
    QStringList keys;
    if (lang.isEmpty() || lang == u"C" || lang == u"POSIX")
        return keys;
    if (!country.isEmpty() && !modifier.isEmpty())
        keys << lang + u'_' + country + u'@' + modifier;
    if (!country.isEmpty())
        keys << lang + u'_' + country;
    if (!modifier.isEmpty())
        keys << lang + u'@' + modifier;
    keys << lang;
    return keys;
}

// A run of an Exec word's characters, and whether it stood inside double quotes.
struct ExecPiece {
    QString text;
    bool quoted = false;
};
using ExecWord = QList<ExecPiece>;

// Splits an Exec line into words by its quoting rules, keeping what was
// quoted apart: a field code inside quotes is expanded differently.
bool splitExec(const QString &exec, QList<ExecWord> &words)
{
    ExecWord word;
    bool inWord = false;
    bool quoted = false;
    const auto add = [&](QChar c) {
        if (word.isEmpty() || word.last().quoted != quoted)
            word.append(ExecPiece{QString(), quoted});
        word.last().text += c;
    };
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (quoted) {
            if (c == u'"')
                quoted = false;
            else if (c == u'\\' && i + 1 < exec.size())
                add(exec[++i]);
            else
                add(c);
        } else if (c == u' ' || c == u'\t') {
            if (inWord)
                words << word;
            word.clear();
            inWord = false;
        } else if (c == u'"') {
            quoted = true;
            inWord = true;
        } else {
            add(c);
            inWord = true;
        }
    }
    if (quoted)
        return false;
    if (inWord)
        words << word;
    return true;
}

// A value as one word of a POSIX shell: in single quotes, each single quote
// closed, escaped and reopened. Nothing in it is then special to the shell.
QString shellQuoted(const QString &value)
{
    QString out;
    out.reserve(value.size() + 2);
    out += u'\'';
    for (const QChar c : value) {
        if (c == u'\'')
            out += QLatin1String("'\\''");
        else
            out += c;
    }
    out += u'\'';
    return out;
}

// The value of a field code inside a longer argument. Inside double quotes
// the argument is usually a shell command ("sh -c \"prog %f\""), so the value
// goes in quoted for the shell, as the desktop's own launchers do; outside
// them no shell sees the argument and the value goes in as it is.
QString codeValue(QChar code, bool quoted, const DesktopEntry &entry, const QStringList &files)
{
    QStringList values;
    if (code == u'f' || code == u'u')
        values = files.mid(0, 1);
    else if (code == u'F' || code == u'U')
        values = quoted ? files : files.mid(0, 1);
    else if (code == u'c')
        values = QStringList{entry.name};
    else if (code == u'k')
        values = QStringList{entry.fileName};
    // Deprecated and unknown codes, %i among them here, are removed.
    if (!quoted)
        return values.value(0);
    QStringList words;
    for (const QString &value : std::as_const(values)) {
        if (!value.isEmpty())
            words << shellQuoted(value);
    }
    return words.join(u' ');
}

} // namespace

DesktopEntry readDesktopEntry(const QString &fileName, const QString &locale)
{
    DesktopEntry entry;
    entry.fileName = fileName;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || file.size() > 4 * 1024 * 1024)
        return entry;
    QHash<QString, QString> values;
    bool inMainGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            inMainGroup = line == u"[Desktop Entry]";
            entry.valid = entry.valid || inMainGroup;
            continue;
        }
        if (!inMainGroup)
            continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        if (!values.contains(key))
            values.insert(key, line.mid(eq + 1).trimmed());
    }
    entry.type = values.value(QStringLiteral("Type"));
    entry.exec = values.value(QStringLiteral("Exec"));
    entry.tryExec = unescapeValue(values.value(QStringLiteral("TryExec")));
    entry.url = unescapeValue(values.value(QStringLiteral("URL")));
    entry.icon = unescapeValue(values.value(QStringLiteral("Icon")));
    entry.path = unescapeValue(values.value(QStringLiteral("Path")));
    entry.terminal = values.value(QStringLiteral("Terminal")) == u"true";
    entry.noDisplay = values.value(QStringLiteral("NoDisplay")) == u"true";
    entry.hidden = values.value(QStringLiteral("Hidden")) == u"true";
    entry.onlyShowIn = listValue(values.value(QStringLiteral("OnlyShowIn")));
    entry.notShowIn = listValue(values.value(QStringLiteral("NotShowIn")));
    entry.categories = listValue(values.value(QStringLiteral("Categories")));
    entry.name = unescapeValue(values.value(QStringLiteral("Name")));
    for (const QString &key : localeKeys(locale)) {
        const auto it = values.constFind(QStringLiteral("Name[") + key + u']');
        if (it != values.constEnd()) {
            entry.name = unescapeValue(*it);
            break;
        }
    }
    return entry;
}

QStringList desktopExecArguments(const DesktopEntry &entry, const QStringList &files)
{
    QList<ExecWord> words;
    if (!splitExec(unescapeValue(entry.exec), words) || words.isEmpty())
        return {};
    QStringList argv;
    for (const ExecWord &word : std::as_const(words)) {
        // Codes that stand alone expand to whole arguments, never split again.
        const QString whole = word.size() == 1 && !word[0].quoted ? word[0].text : QString();
        if (whole == u"%F" || whole == u"%U") {
            argv += files;
            continue;
        }
        if (whole == u"%f" || whole == u"%u") {
            if (!files.isEmpty())
                argv << files.first();
            continue;
        }
        if (whole == u"%i") {
            if (!entry.icon.isEmpty())
                argv << QStringLiteral("--icon") << entry.icon;
            continue;
        }
        QString out;
        bool hadCode = false;
        for (const ExecPiece &piece : word) {
            const QString &text = piece.text;
            for (qsizetype i = 0; i < text.size(); ++i) {
                if (text[i] != u'%' || i + 1 == text.size()) {
                    out += text[i];
                    continue;
                }
                const QChar code = text[++i];
                if (code == u'%') {
                    out += u'%';
                    continue;
                }
                hadCode = true;
                out += codeValue(code, piece.quoted, entry, files);
            }
        }
        // A word that was nothing but codes without values is left out.
        if (!out.isEmpty() || !hadCode)
            argv << out;
    }
    return argv;
}

QString currentMessagesLocale()
{
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return value;
    }
    return QString();
}
