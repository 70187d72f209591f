#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

// What a later start hands the running instance, read from one message's
// arguments (each ended by a NUL): one window request, or the scripts to
// run (absolute paths where they exist). Anything else (an option that is
// no request, an empty word, more words than any start sends) is refused
// whole, so a message stuffed with words costs one refusal, not a run and a
// notification each.

// The most scripts one start may hand over.
inline constexpr qsizetype kMaxHandedScripts = 256;

struct InstanceMessage {
    QStringList words;
    QString refusal; // why the message is refused; empty when it is accepted
};

InstanceMessage DecodeInstanceMessage(QByteArrayView payload);
