#pragma once

#include <QByteArray>
#include <QString>

// The configuration file's bytes as text and back, losing nothing. A file
// edited by hand or written in another encoding may hold bytes that are not
// UTF-8; each such byte becomes one of the lone surrogates U+DC80…U+DCFF,
// which no valid UTF-8 ever decodes to, and is written back as the byte it
// was. So a value or section name read and written again keeps its bytes,
// and a name read from one line still finds the section that spells it.
namespace bytetext {

QString decode(QByteArrayView bytes);
QByteArray encode(QStringView text);

} // namespace bytetext
