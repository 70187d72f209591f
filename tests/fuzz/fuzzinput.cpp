/*
 * Hands fuzzed bytes to readers that want a file name, through one scratch folder per process; any
 * failure on the way aborts the run.
 */
#include "fuzzinput.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

QString fuzzScratchFolder()
{
    static QTemporaryDir folder;
    if (!folder.isValid())
        fuzzFailure("cannot make a scratch folder in TMPDIR");
    return folder.path();
}

QString writeFuzzInput(const uint8_t *data, size_t size, const QString &name)
{
    const QString path = fuzzScratchFolder() + u'/' + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        fuzzFailure("cannot write the input to the scratch folder");
    // The file is flushed and closed by its destructor before the caller can open the path.
    return path;
}

void fuzzFailure(const char *what)
{
    std::fprintf(stderr, "fuzz target: %s\n", what);
    std::abort();
}
