// `quilltray --dry-run --run-list` of 10,000 entries, a third of them
// missing, against a straightforward program of the same rules
// (runlist_reference), interleaved on one processor; both must print the
// same actions, the same failures and end with the same code.
//
//   bench_runlist run [DIR]
#include "support/benchsupport.h"
#include "support/configgen.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kEntries = 10000;
constexpr int kFolders = 100;

struct Printed {
    QByteArray out, err;
    int exitCode = -1;
    bool operator==(const Printed &) const = default;
};

// Runs a printer once on one processor; returns its time.
double runPrinter(const QString &program, const QStringList &args, const QString &configHome,
                  Printed *printed)
{
    QProcess p;
    // Both printers on one processor: this machine's processors differ in
    // speed, and a ratio of runs on different ones would measure that.
    bench::runOnFirstProcessor(p);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    p.setProcessEnvironment(env);
    const double t0 = bench::nowMs();
    p.start(program, args);
    p.waitForFinished(120000);
    const double elapsed = bench::nowMs() - t0;
    *printed = {p.readAllStandardOutput(), p.readAllStandardError(), p.exitCode()};
    return elapsed;
}

// The run list "Bench": programs with parameters, documents, folders,
// scripts and links, some with a launcher form, among dividers and short
// lines; every third entry names a file that is not there. The files live
// in 100 folders, so entries share folders as real lists do.
void generate(const QString &configHome)
{
    const QString files = configHome + QStringLiteral("/apps");
    QByteArray cfg =
        "[Options]\r\nQTNotifications=0\r\n[Bench]\r\nCount=" + QByteArray::number(kEntries) + "\r\n";
    for (int i = 0; i < kEntries; ++i) {
        const QByteArray folder =
            QFile::encodeName(files) + "/group" + QByteArray::number(i % kFolders) + "/";
        const QByteArray n = QByteArray::number(i);
        const QByteArray form = i % 5 == 0 ? "Form " + QByteArray::number(i % 7) : QByteArray();
        QByteArray line;
        if (i % 3 == 0) {
            line = folder + "missing" + n + (i % 2 ? ".txt" : ".qtx") + "|--x||" + form + "||||||";
        } else {
            switch (i % 8) {
            case 0:
            case 1: { // a program: a script with a #! line
                const QByteArray program = folder + "tool" + n + ".sh";
                bench::writeFile(QFile::decodeName(program), "#!/bin/sh\nexit 0\n");
                QFile::setPermissions(QFile::decodeName(program), QFile::ReadOwner | QFile::WriteOwner |
                                                                      QFile::ExeOwner | QFile::ReadGroup);
                line = program + "|--mode fast \"a quoted word\" -v|Tool " + n + "|" + form + "||||||";
                break;
            }
            case 2:
            case 3: { // a document
                const QByteArray document = folder + "notes" + n + ".txt";
                bench::writeFile(QFile::decodeName(document), "notes\n");
                line = document + "||Notes " + n + "|" + form + "||||||";
                break;
            }
            case 4: // a folder
                line = folder + "|||" + form;
                break;
            case 5: { // a launch script
                const QByteArray script = folder + "job" + n + ".qtx";
                bench::writeFile(QFile::decodeName(script), "@MESSAGE(hello)\n");
                line = script + "|ignored|Job " + n + "|" + form + "||||||";
                break;
            }
            case 6:
                line = "https://example.org/page" + n + "|||" + form + "||||||";
                break;
            default:
                line = i % 16 == 7 ? QByteArray("-|||||") : folder + "short" + n + "|two fields";
            }
        }
        cfg += QByteArray::number(i + 1) + "=" + line + "\r\n";
    }
    bench::writeFile(configHome + QStringLiteral("/QuillTray/QuillTray.cfg"), cfg);
}

int runAll(const QString &dirArg)
{
    QTemporaryDir temp;
    const QString configHome = dirArg.isEmpty() ? temp.path() : dirArg;
    generate(configHome);
    const QString ours = QStringLiteral(QUILLTRAY_BIN), reference = QStringLiteral(RUNLIST_REFERENCE);
    const QStringList ourArgs{"--dry-run", "--run-list", "Bench"}, referenceArgs{"Bench"};
    Printed ourPrinted, referencePrinted;
    // A first run of each, not counted, finds the files in the caches as later runs do.
    runPrinter(ours, ourArgs, configHome, &ourPrinted);
    runPrinter(reference, referenceArgs, configHome, &referencePrinted);
    std::vector<double> ourTimes, referenceTimes;
    bool same = true;
    for (int i = 0; i < 9; ++i) {
        ourTimes.push_back(runPrinter(ours, ourArgs, configHome, &ourPrinted));
        referenceTimes.push_back(runPrinter(reference, referenceArgs, configHome, &referencePrinted));
        same = same && ourPrinted == referencePrinted;
    }
    const int actions = int(ourPrinted.out.count('\n')), failures = int(ourPrinted.err.count('\n'));
    same = same && actions > kEntries / 2 && failures > kEntries / 4;
    const double o = bench::median(ourTimes), r = bench::median(referenceTimes);
    printf("--dry-run --run-list, %d entries (a third missing), %d action lines, %d not launched,\n"
           "  against a straightforward program of the same rules (a QFileInfo per entry, QTextStream), "
           "median of 9 on one processor:\n"
           "  quillTray %.1f ms vs reference %.1f ms, ratio %.2fx, output %s\n",
           kEntries, actions, failures, o, r, o / r, same ? "equal" : "DIFFER");
    return same ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.value(0) != u"run") {
        fprintf(stderr, "usage: bench_runlist run [DIR]\n");
        return 2;
    }
    return runAll(args.value(1));
}
