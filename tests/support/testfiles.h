#pragma once

#include <QByteArray>
#include <QString>

// Small helpers for tests that work on real files.
namespace testfiles {

void write(const QString &path, const QByteArray &bytes);
QByteArray read(const QString &path);

// While it lives, no file of this process may grow past `bytes`: writes
// beyond fail as on a full disk.
class FileSizeLimit final {
public:
    explicit FileSizeLimit(long long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    unsigned long long m_savedLimit = 0;
    void (*m_savedHandler)(int) = nullptr;
};

} // namespace testfiles

namespace testfiles {
// An INI text as the store writes it, from its lines written with "\n":
// lines end in CR LF and each section ends with an empty line.
QByteArray ini(const QByteArray &lines);

// A launcher form's section as the launcher-forms page writes it (lines
// with "\n"): every default with the lines of `changes` ("Key=value") in
// place of the defaults' lines, then `buttons`.
QByteArray formSection(const QByteArray &name, const QByteArray &changes = {},
                       const QByteArray &buttons = "ButtonCount=0\n");
} // namespace testfiles
