#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

class TIniStore;

// A CTD document is a help text in named sections: INI text holding the
// numbered list "Sections" of section names and, for each name, the numbered
// list "Section_" + name of its lines. A ".ctd" file holds that text as a
// zlib stream, a ".stxt" file as it is.

// Text beyond this is not read: a damaged or hostile document cannot make
// the program take unbounded memory.
inline constexpr qint64 kCTDTextLimit = 64LL * 1024 * 1024;

// A read document costs at most this many times its text in memory, plus
// kCTDCostAllowance: a text of many short lines or sections, each of which
// costs the store more than its bytes, is read only as far as that allows.
inline constexpr qint64 kCTDCostFactor = 4;
inline constexpr qint64 kCTDCostAllowance = 16LL * 1024 * 1024;

// The text of a document as its file gives it.
struct CTDText {
    bool isDocument = false; // the name ends in ".ctd" or ".stxt" (any letter case)
    QByteArray text;         // what could be read; part of the text when `problem` says so
    QString problem;         // why the text is missing or partial; empty when it is whole
};

// Reads the text of a ".ctd" (inflated) or ".stxt" document, at most `limit`
// bytes of it. A missing, unreadable, damaged or truncated file gives what
// could be read and says why in `problem`.
CTDText ExtractCTDText(const QString &fileName, qint64 limit = kCTDTextLimit);

// One reading of a document. The text is read once, in memory: the INI
// store reads it from a private temporary file (random name, owner only)
// that is removed again before the constructor returns.
class CTDDocument final {
public:
    explicit CTDDocument(const QString &fileName, qint64 limit = kCTDTextLimit);
    ~CTDDocument();
    CTDDocument(const CTDDocument &) = delete;
    CTDDocument &operator=(const CTDDocument &) = delete;

    bool isDocument() const { return m_isDocument; }
    // Why the document could not be read, or only in part; empty when whole.
    const QString &problem() const { return m_problem; }

    QStringList sectionNames();
    // The section's lines; empty for a name without a "Section_" section.
    QStringList section(const QString &name);
    bool hasSection(const QString &name);

private:
    bool m_isDocument = false;
    QString m_problem;
    std::unique_ptr<TIniStore> m_store;
};

// Append the document's section names, or one section's lines, to `list`.
// Each call reads the document again; a document that cannot be read gives
// what could be read, possibly nothing, without a message.
void ReadCTDSectionNames(const QString &fileName, QStringList &list);
void ReadCTDSection(const QString &fileName, const QString &name, QStringList &list);
