// The console front end's start against the floor: `quilltray --version`
// beside a bare Qt Core program that makes its QCoreApplication and prints a
// line, run alternately, as whole processes.
//
//   bench_startup run
//   bench_startup bare        (the bare program)
#include "support/benchsupport.h"

#include <QCoreApplication>
#include <QProcess>

#include <cstdio>

namespace {

QByteArray outputOf(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(10000);
    return p.readAllStandardOutput();
}

int runAll()
{
    const QString ours = QStringLiteral(QUILLTRAY_BIN), self = QCoreApplication::applicationFilePath();
    if (!outputOf(ours, {"--version"}).startsWith("quillTray")) {
        fprintf(stderr, "bench_startup: quilltray --version printed no version\n");
        return 1;
    }
    std::vector<double> our, bare;
    for (int i = 0; i < 41; ++i) {
        our.push_back(bench::runProcess(ours, {"--version"}).milliseconds);
        bare.push_back(bench::runProcess(self, {"bare"}).milliseconds);
    }
    const double o = bench::median(our), b = bench::median(bare);
    printf("start-up (median of 41, alternating): quilltray --version %.1f ms, bare Qt Core program %.1f ms, "
           "ratio %.2fx\n",
           o, b, o / b);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (app.arguments().value(1) == u"bare") {
        printf("%s\n", qPrintable(QCoreApplication::applicationName()));
        return 0;
    }
    return runAll();
}
