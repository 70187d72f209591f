#pragma once

#include "core/config/filesafety.h"
#include "core/config/sectionlist.h"
#include "platform/wholefile.h"

#include <QString>
#include <QStringList>

// The program's INI store. It loads the whole file when created, serves reads
// and writes from memory and rewrites the file on UpdateFile() only when
// something really changed. Untouched lines are kept byte for byte, whatever
// their encoding; lines it does not understand are written back unchanged.
//
// A store lives for one operation: create it, read or write, call
// UpdateFile(), let it go. The destructor saves too, but can only warn when
// that fails, so callers that write call UpdateFile() themselves. After a
// failed UpdateFile() the destructor does not try again: the failure has
// been reported once, by the error UpdateFile() raised.
//
// Lines the format does not keep (before the first section, in a later
// section of a name already seen) are dropped by the first save; that save
// first keeps the file as it was loaded beside it, as the file's name plus
// ".bak", and backupNotice() says so.
class TIniStore final {
public:
    // Loads the file. A missing file gives an empty store; a file that exists
    // but cannot be read raises AppError.
    explicit TIniStore(QString fileName);
    ~TIniStore();
    TIniStore(const TIniStore &) = delete;
    TIniStore &operator=(const TIniStore &) = delete;

    QString ReadString(QStringView section, QStringView key, const QString &defaultValue);
    // Raises AppError for an entry the file could not give back as written
    // (see entryProblem); nothing is changed then.
    void WriteString(QStringView section, QStringView key, QStringView value);
    qint32 ReadInteger(QStringView section, QStringView key, qint32 defaultValue);
    void WriteInteger(QStringView section, QStringView key, qint32 value);
    bool ReadBool(QStringView section, QStringView key, bool defaultValue);
    void WriteBool(QStringView section, QStringView key, bool value);
    // Colours are stored by name or as "$" and eight hexadecimal digits. A
    // value that is neither raises AppError; a missing key gives the default.
    qint32 ReadColor(QStringView section, QStringView key, qint32 defaultValue);
    void WriteColor(QStringView section, QStringView key, qint32 value);

    bool ValueExists(QStringView section, QStringView key);

    void ReadSection(QStringView section, QStringList &keys); // key names
    void ReadSections(QStringList &names) const;              // section names
    void ReadSectionValues(QStringView section, QStringList &lines);
    void EraseSection(QStringView section);
    void DeleteKey(QStringView section, QStringView key);
    void GetStrings(QStringList &lines) const; // the file as it would be saved

    // Rewrites the file when the changed flag is set (atomically: a temporary
    // file beside it is renamed over it, keeping the file's owner and mode).
    // Raises AppError naming the file and the system's reason when that
    // fails; the previous file is then left intact.
    void UpdateFile();

    // Why the line section/key=value would not read back as that key and
    // value (a line break, "=" in the key, a line that reads as a section
    // header); empty when it would.
    static QString entryProblem(QStringView section, QStringView key, QStringView value);

    // The identity of the file the last successful UpdateFile() wrote;
    // nothing before one.
    const std::optional<FileIdentity> &writtenIdentity() const { return m_written; }
    // Drops the sections left without lines, which a save leaves out: the
    // store then holds what loading the saved file afresh would give, so it
    // can serve the next change in its place.
    void dropEmptySections();

    const QString &fileName() const { return m_fileName; }
    bool changed() const { return m_changed; }
    // Set by the save that kept the previous file as ".bak": the text telling
    // the user so, to be shown once. Empty otherwise.
    const QString &backupNotice() const { return m_backupNotice; }

private:
    friend void ReadNumberedList(TIniStore &, QStringView, QStringList &, const QString &);
    friend void WriteNumberedList(TIniStore &, QStringView, const QStringList &);

    void load();
    void checkEntry(QStringView section, QStringView key, QStringView value) const;
    QByteArray serialize() const;
    // The key look-up: from the last section index, forward, wrapping once.
    qsizetype findSection(const QByteArray &folded);
    qsizetype findOrAddSection(QByteArrayView name, const QByteArray &folded);
    const QByteArray *findValueLine(QStringView section, QStringView key, qsizetype *valueStart);

    QString m_fileName;
    WholeFile m_file;
    QByteArray m_content; // a view of m_file; unchanged lines point into it
    TSectionList m_sections;
    qsizetype m_lastSection = 0;
    qsizetype m_droppedLines = 0; // loaded lines the next save would lose
    bool m_changed = false;
    bool m_saveFailed = false;
    QString m_backupNotice;
    std::optional<FileIdentity> m_written;
};

// A numbered list section: "Count" and the entries "1" … "Count". Entries
// missing at the end read as empty, unless "Count" runs far past the last
// entry (a damaged count): the list then stops at its last entry.
void ReadNumberedList(TIniStore &store, QStringView section, QStringList &list,
                      const QString &defaultValue = QString());
void WriteNumberedList(TIniStore &store, QStringView section, const QStringList &list);
