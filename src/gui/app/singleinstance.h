#pragma once

#include "platform/instancemessage.h"
#include "platform/linux/instancesocket.h"

#include <QObject>
#include <QStringList>

#include <memory>

class InstanceServer;
class QThread;

// One tray program per user: the first start listens on a local socket that
// only its user can reach; a later start hands its arguments over and ends.
//
// The socket is served on a thread of its own, so a second start is answered
// at once even while the tray is busy (a script waiting for a program, a
// dialog open). The arguments then reach the tray through its event loop.
class SingleInstance final : public QObject {
    Q_OBJECT
public:
    using Forward = InstanceSocket::Forward;
    static constexpr qint64 kMaxMessageBytes = InstanceMessageFormat::kMaxMessageBytes;

    explicit SingleInstance(QObject *parent = nullptr);
    ~SingleInstance() override;

    static QString socketPath() { return InstanceSocket::path(); }
    static bool isRunning() { return InstanceSocket::isRunning(); }
    static Forward forwardToRunning(const QStringList &arguments, int timeoutMs = 10000)
    {
        return InstanceSocket::forwardToRunning(arguments, timeoutMs);
    }
    enum class Listen {
        Listening,       // this is the instance now
        AnotherInstance, // another one holds the instance (it may still be starting)
        Failed,          // no socket could be made
    };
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
    std::unique_ptr<InstanceServer> m_server;
    QThread *m_thread = nullptr;
    QString m_socketPath;
    int m_lockFile = -1; // held while this is the instance
};
