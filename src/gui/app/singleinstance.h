#pragma once

#include <QObject>
#include <QStringList>

class QLocalServer;

// One tray program per user: the first start listens on a local socket that
// only its user can reach; a later start hands its arguments over and ends.
class SingleInstance final : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(QObject *parent = nullptr);

    // The socket of this user's instance (in $XDG_RUNTIME_DIR).
    static QString socketPath();
    // True when a running instance took the arguments.
    static bool forwardToRunning(const QStringList &arguments);
    // Becomes the running instance; false when the socket cannot be made.
    bool listen();

signals:
    void argumentsReceived(const QStringList &arguments);

private:
    QLocalServer *m_server = nullptr;
};
