#pragma once

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

// A small HTTP server on 127.0.0.1 for tests, answering in the test's own
// event loop. Each path has its answer; a path without one gets 404.
class LocalHttpServer final : public QObject {
public:
    struct Answer {
        int status = 200;
        QByteArray body{};
        QByteArray location{};  // sent as "Location:" (redirects)
        bool sendLength = true; // without it the body ends where the connection closes
        bool silent = false;    // reads the request and never answers
        QByteArray reason{};    // sent in place of the usual reason phrase
    };

    LocalHttpServer()
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                socket->setParent(this);
                QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            }
        });
        m_server.listen(QHostAddress::LocalHost);
    }

    bool listening() const { return m_server.isListening(); }
    QString url(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    void answer(const QString &path, Answer a) { m_answers.insert(path, std::move(a)); }

    QStringList requests; // the paths asked for, in order

private:
    static QByteArray reason(int status)
    {
        switch (status) {
        case 200:
            return " OK";
        case 301:
        case 302:
            return " Found";
        case 404:
            return " Not Found";
        default:
            return " Server Error";
        }
    }

    void serve(QTcpSocket *socket)
    {
        QByteArray &request = m_pending[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        const QString path = QString::fromLatin1(request.split(' ').value(1));
        m_pending.remove(socket);
        requests << path;
        const auto found = m_answers.constFind(path);
        const Answer a = found == m_answers.cend() ? Answer{.status = 404, .body = "missing"} : *found;
        if (a.silent)
            return;
        QByteArray head = "HTTP/1.1 " + QByteArray::number(a.status) +
                          (a.reason.isEmpty() ? reason(a.status) : " " + a.reason) +
                          "\r\nContent-Type: text/plain\r\nConnection: close\r\n";
        if (!a.location.isEmpty())
            head += "Location: " + a.location + "\r\n";
        if (a.sendLength)
            head += "Content-Length: " + QByteArray::number(a.body.size()) + "\r\n";
        socket->write(head + "\r\n" + a.body);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QString, Answer> m_answers;
    QHash<QTcpSocket *, QByteArray> m_pending;
};
