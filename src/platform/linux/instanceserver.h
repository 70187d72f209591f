#pragma once

#include "platform/instancemessage.h"

#include <QByteArrayView>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>

// The running instance's side of the single-instance socket: accepts later
// starts' connections on a listening socket and reads their messages (see
// InstanceSocket), answering "ok" for each one handed on and "no" for one
// refused. run() serves until stop() is called from another thread.
//
// What any number of peers can make it hold is bounded: the connections
// (the one idle longest dropped first, so a new start is still answered at
// the cap), the time a connection may stay without finishing a message, and
// the bytes of unfinished messages in all. Each event costs the same however
// many connections are open, and a process out of file descriptors waits
// instead of spinning.
class InstanceServer final {
public:
    struct Bounds {
        int maxConnections = 32;
        // From its start or its last whole message: a connection that takes
        // longer to send the next one is closed.
        std::chrono::milliseconds connectionTimeout{5000};
        // Unfinished messages of all connections together; the connections
        // idle longest are closed to stay below it.
        qint64 maxBytesHeld = 4LL * 1024 * 1024;
        // How long accepting pauses when the process has no file descriptor left.
        std::chrono::milliseconds acceptPause{250};
    };
    // Reads one message's payload (core/app/instancemessage.h), on the
    // server's thread.
    using Read = std::function<InstanceMessage(QByteArrayView payload)>;
    // Called on the server's thread with each accepted message's arguments.
    using Deliver = std::function<void(const QStringList &arguments)>;

    // Takes over `listening`, a bound and listening socket.
    InstanceServer(int listening, Read read, Deliver deliver, Bounds bounds);
    InstanceServer(int listening, Read read, Deliver deliver)
        : InstanceServer(listening, std::move(read), std::move(deliver), Bounds{})
    {}
    ~InstanceServer();
    InstanceServer(const InstanceServer &) = delete;
    InstanceServer &operator=(const InstanceServer &) = delete;

    // False when the server could not be set up; run() then returns at once.
    bool isValid() const;
    void run();
    void stop();

private:
    class Loop;
    std::unique_ptr<Loop> m_loop;
};
