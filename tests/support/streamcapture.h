#pragma once

#include <QByteArray>

#include <cstdio>
#include <cstdlib>
#include <functional>

// What `write` wrote on the stream it was handed (a console's error stream).
inline QByteArray writtenTo(const std::function<void(FILE *)> &write)
{
    char *text = nullptr;
    size_t size = 0;
    FILE *stream = open_memstream(&text, &size);
    write(stream);
    std::fclose(stream);
    const QByteArray written(text, qsizetype(size));
    std::free(text);
    return written;
}
