#pragma once

#include <QByteArray>
#include <QString>

// A whole file read into memory of its own. A large file goes into memory
// asked for in huge pages: faulting in a fresh buffer page by page costs more
// than reading the file, and a private copy (unlike a mapping of the file)
// cannot vanish when another program truncates the file while it is read.
// Implemented by the desktop's platform (linux/files/wholefile.cpp), in the
// file primitives the core calls directly.
class WholeFile final {
public:
    WholeFile() = default;
    ~WholeFile();
    WholeFile(WholeFile &&other) noexcept;
    WholeFile &operator=(WholeFile &&other) noexcept;
    WholeFile(const WholeFile &) = delete;
    WholeFile &operator=(const WholeFile &) = delete;

    // Reads `path`; on failure returns false with the system's reason.
    bool read(const QString &path, QString *reason);

    QByteArrayView bytes() const
    {
        return m_mapping ? QByteArrayView(m_data, m_size) : QByteArrayView(m_small);
    }

private:
    void release();

    char *m_data = nullptr;
    qsizetype m_size = 0;
    void *m_mapping = nullptr; // the huge-page area holding m_data, when used
    size_t m_mappingSize = 0;
    QByteArray m_small; // a small file's ordinary buffer
};
