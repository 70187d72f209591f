#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

struct sockaddr_un;

// The local socket of this user's running quillTray, as a later start sees
// it: where it is, and handing it the start's arguments. Spoken with the
// system's own calls, so that the console front end hands a request over
// without loading the tray program, and the tray hears it without Qt
// Network. The running instance's side is gui/app/singleinstance.
namespace InstanceSocket {

// What a start found when it offered its arguments.
enum class Forward {
    NoInstance, // nothing listens: this start becomes the instance
    Delivered,  // the running instance took the arguments
    NoAnswer,   // something accepted the connection but did not answer
};

// The socket of this user's instance. Empty when no folder for it can be
// had safely (the fallback folder exists but is not the user's alone).
QString path();
// True when an instance accepts connections on the socket.
bool isRunning();
Forward forwardToRunning(const QStringList &arguments, int timeoutMs = 10000);

// The words a tray start hands over: a window request's, or else the
// scripts as absolute paths (none asks for the launcher window).
QStringList handOverWords(const QStringList &scripts, const QStringList &windowRequest);
// Hands a tray start to the running instance. NoAnswer, with `error` saying
// why, when it did not answer or a script cannot be found while it runs.
Forward handOver(const QStringList &scripts, const QStringList &windowRequest, QString *error);

// For the instance's listening side.
bool address(const QString &path, sockaddr_un *address);

} // namespace InstanceSocket
