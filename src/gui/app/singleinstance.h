#pragma once

#include "platform/instancechannel.h"

#include <QObject>
#include <QStringList>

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

    // Becomes the running instance. A live instance's socket is never taken over.
    Listen listen();

    // One message as it travels: its length, then the arguments.
    static QByteArray encode(const QStringList &arguments)
    {
        return InstanceMessageFormat::encode(arguments);
    }

signals:
    void argumentsReceived(const QStringList &arguments);

private:
    InstanceListener m_listener;
};
