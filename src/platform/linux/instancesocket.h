#pragma once

#include "platform/instancechannel.h"

#include <QString>
#include <QStringList>

struct sockaddr_un;

// This user's instance socket, as plain calls; createInstanceChannel()
// answers with them.
namespace InstanceSocket {

using Forward = InstanceChannel::Forward;

QString path();
bool isRunning();
Forward forwardToRunning(const QStringList &arguments, int timeoutMs);

// The socket address of `path`; false when the path is too long for one.
bool address(const QString &path, sockaddr_un *address);

} // namespace InstanceSocket
