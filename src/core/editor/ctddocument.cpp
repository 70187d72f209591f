/*
 * Turns a .ctd or .stxt file into an INI store that can be asked for numbered lists of lines. The
 * text is first read into memory, inflated or plain and at most `limit` bytes of it, then cut
 * where its lines would cost the store too much, then written to a temporary file for the store to
 * load. Damage on the way does not discard what was read: the text so far is kept and a translated
 * sentence in `problem` gives the reason. After construction the queries work on the store alone.
 */
#include "core/editor/ctddocument.h"

#include "core/common/apperror.h"
#include "core/common/texthelpers.h"
#include "core/common/translation.h"
#include "core/config/inistore.h"
#include "core/config/linescan.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <zlib.h>

namespace {

constexpr qsizetype kChunk = 64 * 1024;

const QString kSections = QStringLiteral("Sections");

QString sectionKey(const QString &name)
{
    return QStringLiteral("Section_") + name;
}

QString sizeText(qint64 bytes)
{
    if (bytes % (1024 * 1024) == 0)
        return Tr("CTDDocument", "%L1 MiB").arg(bytes / (1024 * 1024));
    return Tr("CTDDocument", "%L1 bytes").arg(bytes);
}

QString partialProblem(const QString &fileName, const QString &why, qint64 bytesRead)
{
    return Tr("CTDDocument", "\"%1\" is damaged (%2); only the first %3 of its text could be read")
        .arg(fileName, why, sizeText(bytesRead));
}

QString limitProblem(const QString &fileName, qint64 limit)
{
    return Tr("CTDDocument", "the text of \"%1\" is larger than %2; only the first %2 were read")
        .arg(fileName, sizeText(limit));
}

// Inflates the zlib stream (RFC 1950) of `file` into result.text, stopping
// at `limit` bytes of text, at the end of the stream or where it breaks.
void inflateInto(QFile &file, qint64 limit, CTDText &result)
{
    // The zeroed struct matters: inflateInit reads the allocator fields and the input pointer from
    // it, and null there selects zlib's own allocator.
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) {
        result.problem = Tr("CTDDocument", "cannot decompress \"%1\": out of memory").arg(file.fileName());
        return;
    }
    QByteArray in(kChunk, Qt::Uninitialized);
    QByteArray &out = result.text;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        const qint64 got = file.read(in.data(), kChunk);
        if (got < 0) {
            result.problem =
                Tr("CTDDocument", "cannot read \"%1\": %2").arg(file.fileName(), file.errorString());
            break;
        }
        // The file is used up though zlib has not seen the end of the stream, as with a file cut
        // short or an empty one; the text so far stays.
        if (got == 0) {
            result.problem = partialProblem(file.fileName(),
                                            Tr("CTDDocument", "its compressed text ends early"), out.size());
            break;
        }
        zs.next_in = reinterpret_cast<Bytef *>(in.data());
        zs.avail_in = uInt(got);
        // One byte past the limit tells a text of exactly `limit` bytes
        // from a longer one.
        while (status != Z_STREAM_END && (zs.avail_in > 0 || zs.avail_out == 0)) {
            // With a limit of 10 the first room is 11: a text of 10 bytes leaves one unused, while
            // one of 12 fills all 11, gets no more room and is truncated to 10 below.
            const qsizetype room = qsizetype(qMin<qint64>(kChunk, limit + 1 - out.size()));
            if (room <= 0)
                break;
            const qsizetype before = out.size();
            out.resize(before + room);
            zs.next_out = reinterpret_cast<Bytef *>(out.data() + before);
            zs.avail_out = uInt(room);
            status = inflate(&zs, Z_NO_FLUSH);
            // Gives back the part inflate did not fill, so that out.size() is the true text
            // length: 100000 before, 65536 of room and 5536 unused make 160000.
            out.resize(before + room - qsizetype(zs.avail_out));
            if (status == Z_BUF_ERROR) // no progress possible: more input needed
                status = Z_OK;
            if (status != Z_OK && status != Z_STREAM_END)
                break;
        }
        if (status != Z_OK && status != Z_STREAM_END) {
            const QString why = zs.msg ? QStringLiteral("zlib: %1").arg(QString::fromLatin1(zs.msg))
                                       : Tr("CTDDocument", "zlib error %1").arg(status);
            result.problem = partialProblem(file.fileName(), why, out.size());
            break;
        }
        if (out.size() > limit) {
            out.truncate(limit);
            result.problem = limitProblem(file.fileName(), limit);
            break;
        }
    }
    // Each way out of the loop is a break, so the state zlib allocated is freed on all of them.
    inflateEnd(&zs);
}

void readPlainInto(QFile &file, qint64 limit, CTDText &result)
{
    result.text = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError) {
        result.problem = Tr("CTDDocument", "cannot read \"%1\": %2").arg(file.fileName(), file.errorString());
    } else if (result.text.size() > limit) {
        result.text.truncate(limit);
        result.problem = limitProblem(file.fileName(), limit);
    }
}

// What the store and the lists read from it cost beyond the text: a section
// (its names, its place in the section list and the look-up set), and a line
// once its section is read and handed out as a string. Generous estimates;
// bench/bounds shows the peak for documents of one-word sections.
constexpr qint64 kSectionCost = 400;
constexpr qint64 kLineCost = 160;

// Cuts `text` after the last whole line that keeps the store's cost within
// kCTDCostFactor times the text plus the allowance; says so in `problem`.
void boundStoreCost(const QString &fileName, QByteArray &text, QString &problem)
{
    // The text itself takes one share of the factor, so three remain for the store. A text of 1
    // MiB gets 3 + 16 = 19 MiB, or 19922944 bytes: 124518 plain lines at 160 each fit, and the
    // next one sets the cut.
    const qint64 budget = (kCTDCostFactor - 1) * text.size() + kCTDCostAllowance;
    qint64 cost = 0;
    qsizetype lines = 0;
    qsizetype linesRead = -1;
    qsizetype cut = text.size();
    const char *const begin = text.constData();
    const char *const end = begin + text.size();
    for (const char *p = begin; p < end;) {
        const ScannedLine line = scanLine(p, end);
        if (isKeptLine(line.text)) {
            cost += isSectionHeader(line.text) ? kSectionCost : kLineCost;
            // Only the first line over the budget sets the cut, and at its start, so no line is
            // split; the scan still runs to the end because the message gives the total of kept
            // lines.
            if (cost > budget && linesRead < 0) {
                linesRead = lines;
                cut = p - begin;
            }
            ++lines;
        }
        p = line.next;
    }
    if (linesRead < 0)
        return;
    text.truncate(cut);
    text.squeeze();
    const QString cutProblem =
        Tr("CTDDocument", "\"%1\" has more lines than its size allows to read (%L2 lines in %L3 bytes); only "
                          "the first %L4 lines were read")
            .arg(fileName)
            .arg(lines)
            .arg(qint64(end - begin))
            .arg(linesRead);
    // Damage or the size limit may have left a message already; both reasons are then shown.
    problem = problem.isEmpty() ? cutProblem : problem + QStringLiteral("; ") + cutProblem;
}

} // namespace

CTDText ExtractCTDText(const QString &fileName, qint64 limit)
{
    CTDText result;
    const QString extension = extractFileExt(fileName).toLower();
    const bool compressed = extension == u".ctd";
    result.isDocument = compressed || extension == u".stxt";
    if (!result.isDocument) {
        result.problem =
            Tr("CTDDocument", "\"%1\" is not a CTD document (its name must end in .ctd or .stxt)")
                .arg(fileName);
        return result;
    }
    QFile file(fileName);
    if (!file.exists()) {
        result.problem = Tr("CTDDocument", "cannot find \"%1\"").arg(fileName);
        return result;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        result.problem = Tr("CTDDocument", "cannot read \"%1\": %2").arg(fileName, file.errorString());
        return result;
    }
    if (compressed)
        inflateInto(file, limit, result);
    else
        readPlainInto(file, limit, result);
    return result;
}

CTDDocument::CTDDocument(const QString &fileName, qint64 limit)
{
    CTDText text = ExtractCTDText(fileName, limit);
    boundStoreCost(fileName, text.text, text.problem);
    m_isDocument = text.isDocument;
    m_problem = std::move(text.problem);
    // A store on no file stands in, so that m_store is not null once the constructor is done and
    // the queries need no check.
    if (text.text.isEmpty()) {
        m_store = std::make_unique<TIniStore>(QString());
        return;
    }
    // The store reads files only; it holds the text in memory once loaded,
    // so the file goes at once.
    QTemporaryFile copy(QDir::tempPath() + QStringLiteral("/quilltray-ctd-XXXXXX"));
    try {
        // The flush is needed because the store opens the file by name and would miss bytes still
        // in the buffer of `copy`.
        if (!copy.open() || copy.write(text.text) != text.text.size() || !copy.flush())
            throw AppError(Tr("CTDDocument", "cannot write a temporary copy of \"%1\" in %2: %3")
                               .arg(fileName, QDir::tempPath(), copy.errorString()));
        // Frees the text before the store loads its own, so that both are not held at once.
        text.text.clear();
        m_store = std::make_unique<TIniStore>(copy.fileName());
    } catch (const AppError &error) {
        m_problem = error.message();
        m_store = std::make_unique<TIniStore>(QString());
    }
}

// Defined here since the header only declares TIniStore, and unique_ptr needs the full type to
// delete it.
CTDDocument::~CTDDocument() = default;

QStringList CTDDocument::sectionNames()
{
    QStringList names;
    ReadNumberedList(*m_store, kSections, names);
    return names;
}

QStringList CTDDocument::section(const QString &name)
{
    QStringList lines;
    ReadNumberedList(*m_store, sectionKey(name), lines);
    return lines;
}

bool CTDDocument::hasSection(const QString &name)
{
    // Looks at the sections really present and not at the "Sections" list, so a listed name
    // without a section of its own gives false. Letter case does not matter.
    QStringList names;
    m_store->ReadSections(names);
    return names.contains(sectionKey(name), Qt::CaseInsensitive);
}

void ReadCTDSectionNames(const QString &fileName, QStringList &list)
{
    list += CTDDocument(fileName).sectionNames();
}

void ReadCTDSection(const QString &fileName, const QString &name, QStringList &list)
{
    list += CTDDocument(fileName).section(name);
}
