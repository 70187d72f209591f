#pragma once

#include "platform/instancechannel.h"

// Listening on this user's instance socket, the lock file beside it held
// while this is the instance.
class SocketInstanceListener final : public InstanceListener {
public:
    SocketInstanceListener();
    ~SocketInstanceListener() override;
    SocketInstanceListener(const SocketInstanceListener &) = delete;
    SocketInstanceListener &operator=(const SocketInstanceListener &) = delete;

    Listen listen(Read read, Deliver deliver) override;

private:
    class Serving;
    std::unique_ptr<Serving> m_serving;
    int m_lockFile = -1; // held while this is the instance
};
