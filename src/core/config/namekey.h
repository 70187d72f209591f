#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Section and key names compare without regard to letter case: ASCII letters
// always, other letters when the name is valid UTF-8. Bytes that are not UTF-8
// compare exactly, so two different broken names never count as one.
namespace namekey {

// The folded form of a name: two names are the same exactly when their
// folded forms are equal.
QByteArray fold(QByteArrayView name);

bool isAscii(QByteArrayView text);

// Compares a name as written in a file with an already folded name.
bool matches(QByteArrayView name, const QByteArray &folded, bool foldedIsAscii);

} // namespace namekey
