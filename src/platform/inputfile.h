#pragma once

#include <QString>

#include <optional>

// A file opened for reading into the caller's own memory, closed when the
// object goes: one open, one look at its status, reads straight into the
// buffer (an archive reads thousands of files so). Implemented by the
// desktop's platform (linux/files/inputfile.cpp), in the file primitives
// the core calls directly.
class InputFile final {
public:
    // What the open file is now.
    struct Status {
        quint64 size = 0;
        unsigned unixMode = 0; // the kind and permission bits, as archives store them
        qint64 modifiedSeconds = 0;
    };

    InputFile() = default;
    ~InputFile();
    InputFile(const InputFile &) = delete;
    InputFile &operator=(const InputFile &) = delete;

    // Opens `path` (a link is followed); 0, or the system's error number.
    int open(const QString &path);
    // 0, or the system's error number.
    int status(Status *status) const;
    // Reads until `size` bytes are in `buffer` or the file ends; `got` says
    // how many came. 0, or the system's error number.
    int read(char *buffer, quint64 size, quint64 *got);

private:
    int m_fd = -1;
};

// The size of a regular file (a link to one counts) that this process may
// read; nothing for anything else. Nothing but regular files is opened.
std::optional<qint64> readableFileSize(const QString &file);
