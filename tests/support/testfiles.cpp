/*
 * Puts test input on disk, reads results back and builds the expected text to compare them with.
 * The text builders only assemble bytes in memory, and formSection's "\n" lines can go through ini
 * to become CR LF. FileSizeLimit changes state of the whole process, so overlapping instances must
 * end in reverse order.
 */
#include "support/testfiles.h"

#include <QFile>
#include <QTest>

#include <csignal>

#include <sys/resource.h>

namespace testfiles {

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // QFAIL returns from this function only, so the calling test runs on after a failure.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        QFAIL(qPrintable(QStringLiteral("cannot write %1").arg(path)));
}

QByteArray read(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives the same result as an empty one.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

FileSizeLimit::FileSizeLimit(long long bytes)
{
    struct rlimit limit {};
    getrlimit(RLIMIT_FSIZE, &limit);
    m_savedLimit = limit.rlim_cur;
    m_savedHandler = std::signal(SIGXFSZ, SIG_IGN); // a failed write, not a killed process
    // Only the soft limit drops; the hard one stays, so the destructor may raise it again.
    limit.rlim_cur = rlim_t(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    struct rlimit limit {};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = rlim_t(m_savedLimit);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, m_savedHandler);
}

} // namespace testfiles

QByteArray testfiles::ini(const QByteArray &lines)
{
    QByteArray out;
    bool inSection = false;
    for (const QByteArray &line : lines.split('\n')) {
        // Blank input lines are dropped, so "[A]\nx=1\n\n[B]" still gets a single empty line
        // between its sections.
        if (line.isEmpty())
            continue;
        if (line.startsWith('[') && inSection)
            out += "\r\n";
        inSection = inSection || line.startsWith('[');
        out += line + "\r\n";
    }
    if (inSection)
        out += "\r\n";
    return out;
}

namespace testfiles {

QByteArray formSection(const QByteArray &name, const QByteArray &changes, const QByteArray &buttons)
{
    QByteArray body = "Top=0\nLeft=0\nCaption=" + name +
                      "\nWidth=190\nStayOnTop=1\nShowTaskBar=1\nShowMenuButton=1\n"
                      "ShowCloseButton=1\nShowReloadButton=1\nHideCaption=0\nFlatButtons=1\n"
                      "ButtonHeight=30\nBGColor=clBtnFace\nColor=clWindowText\nCaptionBGColor=clGray\n"
                      "CaptionFontColor=clWhite\nFontSize=8\n";
    // Each change "Key=value" replaces that key's line.
    for (const QByteArray &change : changes.split('\n')) {
        const qsizetype eq = change.indexOf('=');
        if (eq < 0)
            continue;
        const QByteArray key = "\n" + change.first(eq + 1);
        // The added "\n" lets the first key match and makes the index fit body itself: "\nLeft="
        // is found at 6, where "Left=0" starts in body.
        const qsizetype at = ("\n" + body).indexOf(key);
        const qsizetype end = body.indexOf('\n', at);
        body.replace(at, end - at, change);
    }
    return "[Form_" + name + "]\n" + body + buttons;
}

} // namespace testfiles
