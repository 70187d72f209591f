// ctdpack: builds a CTD document from its readable source at build time.
//
//   ctdpack SOURCE OUTPUT
//
// In the source, a line "== Name ==" starts the section Name; the lines
// below it, up to the next such line, are its text, kept as written. Lines
// before the first section are notes and are left out. OUTPUT ending in
// ".ctd" is compressed (zlib), ending in ".stxt" is plain.
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>

#include <zlib.h>

#include <cstdio>

namespace {

struct Section {
    QString name;
    QStringList lines;
};

int fail(const QString &message)
{
    std::fprintf(stderr, "ctdpack: %s\n", qPrintable(message));
    return 1;
}

QByteArray documentText(const std::vector<Section> &sections)
{
    const auto list = [](QByteArray &out, const QString &section, const QStringList &entries) {
        out += '[' + section.toUtf8() + "]\r\nCount=" + QByteArray::number(entries.size()) + "\r\n";
        for (qsizetype i = 0; i < entries.size(); ++i)
            out += QByteArray::number(i + 1) + '=' + entries[i].toUtf8() + "\r\n";
        out += "\r\n";
    };
    QByteArray out;
    QStringList names;
    for (const Section &s : sections)
        names << s.name;
    list(out, QStringLiteral("Sections"), names);
    for (const Section &s : sections)
        list(out, QStringLiteral("Section_") + s.name, s.lines);
    return out;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3)
        return fail(QStringLiteral("usage: ctdpack SOURCE OUTPUT"));
    const QString sourceName = QString::fromLocal8Bit(argv[1]);
    const QString outputName = QString::fromLocal8Bit(argv[2]);
    QFile source(sourceName);
    if (!source.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1: %2").arg(sourceName, source.errorString()));
    const QStringList lines =
        QString::fromUtf8(source.readAll()).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));

    static const QRegularExpression header(QStringLiteral("^== (.+) ==$"));
    std::vector<Section> sections;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch match = header.match(lines[i]);
        if (match.hasMatch()) {
            const QString name = match.captured(1).trimmed();
            for (const Section &s : sections) {
                if (s.name.compare(name, Qt::CaseInsensitive) == 0)
                    return fail(QStringLiteral("%1:%2: a second section \"%3\"")
                                    .arg(sourceName)
                                    .arg(i + 1)
                                    .arg(name));
            }
            sections.push_back({name, {}});
        } else if (!sections.empty()) {
            sections.back().lines << lines[i];
        }
    }
    if (sections.empty())
        return fail(QStringLiteral("%1 has no section (\"== Name ==\")").arg(sourceName));
    // The blank lines that separate sections in the source are not text.
    for (Section &s : sections) {
        while (!s.lines.isEmpty() && s.lines.last().trimmed().isEmpty())
            s.lines.removeLast();
    }

    QByteArray bytes = documentText(sections);
    if (outputName.endsWith(QLatin1String(".ctd"), Qt::CaseInsensitive)) {
        uLongf size = compressBound(uLong(bytes.size()));
        QByteArray packed(qsizetype(size), Qt::Uninitialized);
        if (compress2(reinterpret_cast<Bytef *>(packed.data()), &size,
                      reinterpret_cast<const Bytef *>(bytes.constData()), uLong(bytes.size()), 9) != Z_OK)
            return fail(QStringLiteral("cannot compress %1").arg(sourceName));
        packed.truncate(qsizetype(size));
        bytes = packed;
    }
    QSaveFile output(outputName);
    if (!output.open(QIODevice::WriteOnly) || output.write(bytes) != bytes.size() || !output.commit())
        return fail(QStringLiteral("cannot write %1: %2").arg(outputName, output.errorString()));
    return 0;
}
