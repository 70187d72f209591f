#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// One message from a later start to the running instance as it travels on
// the instance's socket: its length (4 bytes, big-endian), then the
// arguments, each ended by a NUL. Written and read here alone; what the
// arguments may be is the reader's to judge (core/app/instancemessage.h).
struct InstanceMessage {
    QStringList words;
    QString refusal; // why the message is refused; empty when it is accepted
};

namespace InstanceMessageFormat {

constexpr qsizetype kHeaderBytes = 4;
// The largest message a second start may send.
constexpr qint64 kMaxMessageBytes = 1 << 20;

// The whole message for these arguments, its header included.
QByteArray encode(const QStringList &arguments);
// The arguments of one message's payload (the bytes after its header),
// refused whole when its last argument is not ended or when it holds more
// than `maxWords`: a message stuffed with words costs one refusal.
InstanceMessage decode(QByteArrayView payload, qsizetype maxWords);

} // namespace InstanceMessageFormat
