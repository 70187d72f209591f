#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>

class QUrl;

// What a download gave: the content, or why there is none.
struct DownloadResult {
    bool ok = false;
    QByteArray content;
    QString error; // for the user: what failed and why
};

struct DownloadLimits {
    std::chrono::milliseconds timeout{15000};
    qint64 maxBytes = 1024 * 1024;
    int maxRedirects = 10;
};

// One web address fetched into memory without blocking. The tray reaches
// the implementation (DownloadFile, Qt Network) through this interface only,
// so that it links Qt Network into the download module, not into itself.
class Download {
public:
    virtual ~Download() = default;
    // Starts a download; one still running is abandoned first and reports
    // nothing. `finished` is called through the event loop.
    virtual void start(const QUrl &address, std::function<void(const DownloadResult &)> finished) = 0;
    virtual bool isRunning() const = 0;
};
