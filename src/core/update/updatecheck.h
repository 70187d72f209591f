#pragma once

#include "core/update/updatedescription.h"
#include "platform/download.h"

#include <QObject>

#include <memory>

// The result of one update check: the description and what it means, or
// why there is none.
struct UpdateCheckResult {
    bool ok = false;
    QString error; // the download's or the reading's failure, for the user
    UpdateDescription description;
    UpdateVerdict verdict;
};

// Downloads the update description and judges it against the installed
// version. Asynchronous: finished() comes through the event loop.
class UpdateCheck final : public QObject {
    Q_OBJECT
public:
    // Without a download (its module could not be loaded) every check fails
    // with `unavailable`.
    UpdateCheck(std::unique_ptr<Download> download, const QString &unavailable = {},
                QObject *parent = nullptr);
    ~UpdateCheck() override;

    void start(const QString &updateUrl, const QString &installedVersion, const QString &defaultAppUrl);
    bool isRunning() const { return m_download && m_download->isRunning(); }

signals:
    void finished(const UpdateCheckResult &result);

private:
    void downloaded(const DownloadResult &download);

    std::unique_ptr<Download> m_download;
    QString m_unavailable;
    QString m_installedVersion;
    QString m_defaultAppUrl;
};
