#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <chrono>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// What a download gave: the content, or why there is none.
struct DownloadResult {
    bool ok = false;
    QByteArray content;
    QString error; // for the user: what failed and why
};

Q_DECLARE_METATYPE(DownloadResult)

// Fetches one web address into memory without blocking: start() returns at
// once and finished() reports the result through the event loop. Redirects
// are followed (never from https to http), TLS is used for https addresses,
// and the download fails when it takes longer than the time limit or grows
// past the size limit. Only http and https addresses are fetched.
class DownloadFile final : public QObject {
    Q_OBJECT
public:
    struct Limits {
        std::chrono::milliseconds timeout{15000};
        qint64 maxBytes = 1024 * 1024;
        int maxRedirects = 10;
    };

    explicit DownloadFile(QObject *parent = nullptr);
    explicit DownloadFile(Limits limits, QObject *parent = nullptr);
    ~DownloadFile() override;

    // Starts a download; one still running is abandoned first, and reports nothing.
    void start(const QUrl &address);
    bool isRunning() const { return !m_reply.isNull(); }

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
    QString m_failure; // set when this side ended the download
};
