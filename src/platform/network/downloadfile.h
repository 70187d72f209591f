#pragma once

#include "platform/download.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

Q_DECLARE_METATYPE(DownloadResult)

// Fetches one web address into memory without blocking: start() returns at
// once and finished() reports the result through the event loop. Redirects
// are followed (never from https to http), TLS is used for https addresses,
// and the download fails when it takes longer than the time limit or grows
// past the size limit. Only http and https addresses are fetched.
class DownloadFile final : public QObject, public Download {
    Q_OBJECT
public:
    using Limits = DownloadLimits;

    explicit DownloadFile(QObject *parent = nullptr);
    explicit DownloadFile(Limits limits, QObject *parent = nullptr);
    ~DownloadFile() override;

    // Starts a download; one still running is abandoned first, and reports nothing.
    void start(const QUrl &address);
    void start(const QUrl &address, std::function<void(const DownloadResult &)> finished) override;
    bool isRunning() const override { return !m_reply.isNull(); }

signals:
    void finished(const DownloadResult &result);

private:
    void onReadyRead();
    void onFinished();
    void fail(const QString &reason);
    QString tooLarge() const;
    void abandon();

    Limits m_limits;
    QNetworkAccessManager *m_network = nullptr;
    QTimer *m_deadline = nullptr;
    QPointer<QNetworkReply> m_reply;
    QUrl m_address;
    QByteArray m_content;
    std::function<void(const DownloadResult &)> m_finished; // of the Download interface
};

// A DownloadFile as a Download, `limits` pointing at DownloadLimits: the
// entry of the download module.
void *newDownloadFile(const void *limits);
