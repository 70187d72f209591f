#pragma once

#include "platform/instancechannel.h"

#include <QString>

struct sockaddr_un;

namespace InstanceSocket {

// The socket address of `path`; false when the path is too long for one.
bool address(const QString &path, sockaddr_un *address);

} // namespace InstanceSocket
