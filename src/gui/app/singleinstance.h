#pragma once

#include "platform/instancechannel.h"

#include <QObject>
#include <QStringList>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

// One tray program per user: the first start listens on the instance
// channel (platform/instancechannel.h); a later start hands its arguments
// over and ends. The channel is served on a thread of its own; the
// arguments reach the tray through its event loop.
class SingleInstance final : public QObject {
    Q_OBJECT
public:
    using Listen = InstanceListener::Listen;
    static constexpr qint64 kMaxMessageBytes = InstanceMessageFormat::kMaxMessageBytes;

    explicit SingleInstance(QObject *parent = nullptr);
    ~SingleInstance() override;

    // Becomes the running instance on `channel`, until this object goes. A
    // live instance's socket is never taken over.
    Listen listen(InstanceChannel &channel);

    // One message as it travels: its length, then the arguments.
    static QByteArray encode(const QStringList &arguments)
    {
        return InstanceMessageFormat::encode(arguments);
    }

signals:
    void argumentsReceived(const QStringList &arguments);

private:
    std::unique_ptr<InstanceListener> m_listener;
};

// Makes this start the running instance once the tray window is made. When
// another start is becoming the instance at the same moment, this one's
// words (`forwarded`) are handed to it as soon as it listens, `pause`
// waiting between tries. Returns the exit status when this start must end
// instead: handed over (0), or the instance is held but never answers (1).
// Problems are said on `err`; a channel that cannot be listened on is said
// and the tray goes on alone.
std::optional<int> becomeTheInstance(SingleInstance &unique, InstanceChannel &channel,
                                     const QStringList &forwarded, FILE *err,
                                     const std::function<void()> &pause);
