#pragma once

#include "platform/instancechannel.h"
#include "platform/platform.h"

#include <QStringList>

// A running instance for tests: while `running`, each offer it answers
// `answer` to is recorded as one action line in `calls`
// ("hand-over\tWORD\tWORD"); when nothing runs, nothing is recorded. The
// first `startingOffers` offers find nothing yet, as while the other
// instance is still starting. Listening answers `listening`; while this
// start is the instance, laterStart() hands it a later start's arguments.
class FakeInstanceChannel final : public InstanceChannel {
public:
    explicit FakeInstanceChannel(QStringList &calls) : m_calls(calls) {}

    QString path() override { return socketPath; }
    bool isRunning() override { return running; }
    Forward forwardToRunning(const QStringList &arguments, int) override
    {
        ++offers;
        if (startingOffers > 0) {
            --startingOffers;
            return Forward::NoInstance;
        }
        if (!running)
            return Forward::NoInstance;
        if (answer == Forward::Delivered)
            m_calls << actionLine(u"hand-over", arguments);
        return answer;
    }
    std::unique_ptr<InstanceListener> makeListener() override { return std::make_unique<Listener>(*this); }

    // A later start's arguments, as the listener delivers them; false when
    // this start is not the instance.
    bool laterStart(const QStringList &arguments)
    {
        if (!m_deliver)
            return false;
        m_deliver(arguments);
        return true;
    }

    bool running = false;
    Forward answer = Forward::Delivered; // while running
    int startingOffers = 0;
    int offers = 0; // made so far
    InstanceListener::Listen listening = InstanceListener::Listen::Listening;
    QString socketPath = QStringLiteral("/run/user/1000/quilltray/instance");

private:
    class Listener final : public InstanceListener {
    public:
        explicit Listener(FakeInstanceChannel &channel) : m_channel(channel) {}
        ~Listener() override { m_channel.m_deliver = nullptr; }
        Listen listen(Read, Deliver deliver) override
        {
            if (m_channel.listening == Listen::Listening)
                m_channel.m_deliver = std::move(deliver);
            return m_channel.listening;
        }

    private:
        FakeInstanceChannel &m_channel;
    };

    QStringList &m_calls;
    InstanceListener::Deliver m_deliver;
};
