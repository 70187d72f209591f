#pragma once

#include "core/update/updatedescription.h"
#include "platform/network/downloadfile.h"

#include <QObject>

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
    explicit UpdateCheck(DownloadFile::Limits limits = {}, QObject *parent = nullptr);

    void start(const QString &updateUrl, const QString &installedVersion, const QString &defaultAppUrl);
    bool isRunning() const { return m_download->isRunning(); }

signals:
    void finished(const UpdateCheckResult &result);

private:
    void downloaded(const DownloadResult &download);

    DownloadFile *m_download;
    QString m_installedVersion;
    QString m_defaultAppUrl;
};
