// A straightforward program of the run list's rules, the peer of
// `quilltray --dry-run --run-list SECTION`: the configuration parsed into
// maps, a QFileInfo for every command, each action written as the dry run
// writes it (one tab-separated line) through a QTextStream. It knows the
// rules the benchmark's data needs: programs, documents, folders, scripts,
// links, launcher forms, dividers and short lines.
//
//   runlist_reference SECTION   (reads $XDG_CONFIG_HOME/QuillTray/QuillTray.cfg)
#include "core/launch/shellactions.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTextStream>

namespace {

using Section = QHash<QString, QString>; // lower-case key → value

// Section names and keys are stored in lower case, and the first of two equal ones wins, for
// sections as well as for keys. Values keep their case and their spaces.
QHash<QString, Section> readIni(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QHash<QString, Section> sections;
    Section *current = nullptr;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            const QString name = line.mid(1, line.size() - 2).toLower();
            // A repeated heading sets no current section, so the lines under it are dropped. The
            // pointer leads into the hash, which may move its contents when it grows; that is
            // harmless here because each insertion of a section also replaces the pointer.
            current = sections.contains(name) ? nullptr : &sections[name];
            continue;
        }
        // Only the first "=" splits: "3=/a/b|--x=1|" has the key "3" and the value "/a/b|--x=1|".
        // Lines without one are skipped.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (current && eq >= 0 && !current->contains(line.left(eq).toLower()))
            current->insert(line.left(eq).toLower(), line.mid(eq + 1));
    }
    return sections;
}

// Reads the entries 1, 2, 3 and so on until Count is reached or a number is absent: Count=3 with
// only the keys 1 and 3 gives just the first entry. An unknown section gives an empty list.
QStringList numberedList(const QHash<QString, Section> &ini, const QString &section)
{
    const Section s = ini.value(section.toLower());
    QStringList list;
    const int count = s.value(QStringLiteral("count")).toInt();
    for (int i = 1; i <= count && s.contains(QString::number(i)); ++i)
        list << s.value(QString::number(i));
    return list;
}

// A program file: an executable that starts as a binary or a script does.
bool isProgram(const QFileInfo &info)
{
    if (!info.isFile() || !info.isExecutable())
        return false;
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(4);
    // The literal is in two pieces because E is a hexadecimal digit and would otherwise be read as
    // part of the \x escape.
    return head == "\x7f"
                   "ELF" ||
           head.startsWith("#!");
}

// Returns the extension with its dot and in lower case: "/a/Job.QTX" gives ".qtx". A dot followed
// by a later slash belongs to a folder, so "/a.d/run" gives an empty string.
QString extensionOf(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot < 0 || path.indexOf(QLatin1Char('/'), dot) >= 0 ? QString() : path.mid(dot).toLower();
}

// Compares the text up to and including the first colon. A command without a colon yields an empty
// scheme, which is not in the list.
bool isLink(const QString &command)
{
    const qsizetype colon = command.indexOf(QLatin1Char(':'));
    const QString scheme = colon < 0 ? QString() : command.left(colon + 1).trimmed().toLower();
    return QStringList{"steam:", "http:", "https:", "ftp:", "ftps:", "file:", "mailto:"}.contains(scheme);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString section = app.arguments().value(1);
    const auto ini =
        readIni(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/QuillTray/QuillTray.cfg"));
    // Both streams buffer their text and write it out at the latest when they are destroyed at the
    // end of main.
    QTextStream out(stdout), err(stderr);
    const QStringList entries = numberedList(ini, section);
    QStringList notLaunched;
    for (const QString &line : entries) {
        QStringList fields = line.split(QLatin1Char('|'));
        if (line.endsWith(QLatin1Char('|')))
            fields.removeLast(); // a final "|" ends the last field
        // "-|||||" is a divider and "/x/short7|two fields" has too few fields. Such lines write no
        // action and do not count as failures, but they stay in the total printed at the end.
        if (!line.contains(QLatin1Char('|')) || fields.size() < 3 || fields[0] == QLatin1String("-"))
            continue;
        const QString command = fields[0], parameters = fields[1], form = fields.value(3);
        const QFileInfo info(command);
        bool launched = true;
        if (!command.isEmpty() && (info.isFile() || info.isDir())) {
            // The slash stays on: "/x/notes2.txt" gives "/x/", and a command that ends in a slash
            // gives itself.
            const QString folder = command.left(command.lastIndexOf(QLatin1Char('/')) + 1);
            if (!folder.isEmpty())
                out << "chdir\t" << folder << '\n';
            const QString extension = extensionOf(command);
            if (extension == QLatin1String(".qtx") || extension == QLatin1String(".pnsc")) {
                // A folder may carry a script's extension too; it exists but cannot be run as a
                // script, so the entry counts as not launched.
                if (info.isFile())
                    out << "run-script\t" << command << '\n';
                else
                    launched = false;
            } else if (extension == QLatin1String(".exe") || isProgram(info)) {
                // Each argument becomes a tab-separated field of its own, whereas the shell line
                // below keeps the parameters together as one field.
                out << "run-program\t" << (QStringList{command} + programArguments(parameters)).join('\t')
                    << '\n';
            } else {
                out << "shell\topen\t" << command << '\t' << parameters << '\n';
            }
        } else {
            // Nothing exists at this path, so the entry can still be launched only as a link.
            launched = isLink(command);
            if (launched)
                out << "open\t" << command << '\n';
        }
        // The form is opened even when the command was not launched, so a missing file with a form
        // writes a line to both outputs.
        if (!form.isEmpty())
            out << "open-form\t" << form << '\n';
        if (!launched)
            notLaunched << line;
    }
    // Counts the dividers and short lines as well, since it is the length of the list and not the
    // number of actions.
    out << entries.size() << '\n';
    for (const QString &line : notLaunched)
        err << "quilltray: not launched (nothing found or it could not be opened): " << line << '\n';
    return notLaunched.isEmpty() ? 0 : 1;
}
