#pragma once

#include "platform/instancemessage.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// The channel between this user's running quillTray and a later start: a
// local socket only its user can reach, spoken with the system's own calls so
// that the console front end hands a request over without loading the tray
// program, and the tray hears it without Qt Network. The messages are
// written and read by instancemessage.h alone; what a start hands over is the
// core's rule (core/app/instancehandover.h). Implemented by the desktop's
// platform (linux/instancesocket.cpp, linux/instancelistener.cpp); tests
// stand in for a running instance with fake/fakeinstancechannel.h.
// The running instance's side: whoever holds the instance's lock listens,
// served on a thread of its own so that a later start is answered at once
// even while the tray is busy. Stops serving and lets go of the instance
// (the socket, the lock) when destroyed.
class InstanceListener {
public:
    // Reads one message's payload (what it may ask is the caller's rule),
    // on the serving thread.
    using Read = std::function<InstanceMessage(QByteArrayView payload)>;
    // Called on the serving thread with each accepted message's arguments.
    using Deliver = std::function<void(const QStringList &arguments)>;

    enum class Listen {
        Listening,       // this is the instance now
        AnotherInstance, // another one holds the instance (it may still be starting)
        Failed,          // no socket could be made
    };

    virtual ~InstanceListener() = default;
    // Becomes the running instance. A live instance's socket is never taken over.
    virtual Listen listen(Read read, Deliver deliver) = 0;
};

class InstanceChannel {
public:
    // What a start found when it offered its arguments.
    enum class Forward {
        NoInstance, // nothing listens: this start becomes the instance
        Delivered,  // the running instance took the arguments
        NoAnswer,   // something accepted the connection but did not answer
    };

    virtual ~InstanceChannel() = default;
    // Where the channel is, for messages. Empty when no folder for it can be
    // had safely (the fallback folder exists but is not the user's alone).
    virtual QString path() = 0;
    // True when an instance accepts connections.
    virtual bool isRunning() = 0;
    // Offers the arguments to the running instance, waiting at most
    // `timeoutMs` for its answer.
    virtual Forward forwardToRunning(const QStringList &arguments, int timeoutMs) = 0;
    // A listener on this channel, not listening yet.
    virtual std::unique_ptr<InstanceListener> makeListener() = 0;
};

// This user's channel on this desktop.
std::unique_ptr<InstanceChannel> createInstanceChannel();
