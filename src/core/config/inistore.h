#pragma once

#include "core/config/sectionlist.h"

#include <QString>
#include <QStringList>

// The program's INI store. It loads the whole file when created, serves reads
// and writes from memory and rewrites the file on UpdateFile() only when
// something really changed. Untouched lines are kept byte for byte, whatever
// their encoding; lines it does not understand are written back unchanged.
//
// A store lives for one operation: create it, read or write, call
// UpdateFile(), let it go. The destructor saves too, but can only warn when
// that fails, so callers that write call UpdateFile() themselves.
class TIniStore final {
public:
    // Loads the file. A missing file gives an empty store; a file that exists
    // but cannot be read raises AppError.
    explicit TIniStore(QString fileName);
    ~TIniStore();
    TIniStore(const TIniStore &) = delete;
    TIniStore &operator=(const TIniStore &) = delete;

    QString ReadString(QStringView section, QStringView key, const QString &defaultValue);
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
    // file beside it is renamed over it). Raises AppError naming the file and
    // the reason when that fails; the previous file is then left intact.
    void UpdateFile();

    const QString &fileName() const { return m_fileName; }
    bool changed() const { return m_changed; }

private:
    friend void ReadNumberedList(TIniStore &, QStringView, QStringList &, const QString &);
    friend void WriteNumberedList(TIniStore &, QStringView, const QStringList &);

    void load();
    QByteArray serialize() const;
    // The key look-up: from the last section index, forward, wrapping once.
    qsizetype findSection(const QByteArray &folded);
    qsizetype findOrAddSection(QByteArrayView name, const QByteArray &folded);
    const QByteArray *findValueLine(QStringView section, QStringView key, qsizetype *valueStart);

    QString m_fileName;
    QByteArray m_content; // the loaded file; unchanged lines point into it
    TSectionList m_sections;
    qsizetype m_lastSection = 0;
    bool m_changed = false;
};

// A numbered list section: "Count" and the entries "1" … "Count".
void ReadNumberedList(TIniStore &store, QStringView section, QStringList &list,
                      const QString &defaultValue = QString());
void WriteNumberedList(TIniStore &store, QStringView section, const QStringList &list);
