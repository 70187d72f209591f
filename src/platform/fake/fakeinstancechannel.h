#pragma once

#include "platform/instancechannel.h"
#include "platform/platform.h"

#include <QStringList>

// A running instance for tests: while `running`, each offer it answers
// `answer` to is recorded as one action line in `calls`
// ("hand-over\tWORD\tWORD"); when nothing runs, nothing is recorded.
class FakeInstanceChannel final : public InstanceChannel {
public:
    explicit FakeInstanceChannel(QStringList &calls) : m_calls(calls) {}

    QString path() override { return socketPath; }
    bool isRunning() override { return running; }
    Forward forwardToRunning(const QStringList &arguments, int) override
    {
        if (!running)
            return Forward::NoInstance;
        if (answer == Forward::Delivered)
            m_calls << actionLine(u"hand-over", arguments);
        return answer;
    }

    bool running = false;
    Forward answer = Forward::Delivered; // while running
    QString socketPath = QStringLiteral("/run/user/1000/quilltray/instance");

private:
    QStringList &m_calls;
};
