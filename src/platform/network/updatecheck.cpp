/*
 * Fetches an update description and judges it against the installed version. start() keeps the
 * version and default address for downloaded(), which runs once the download reports, and both
 * failure and success end in one finished().
 */
#include "platform/network/updatecheck.h"

#include "core/common/apperror.h"

UpdateCheck::UpdateCheck(DownloadFile::Limits limits, QObject *parent)
    : QObject(parent), m_download(new DownloadFile(limits, this))
{
    connect(m_download, &DownloadFile::finished, this, &UpdateCheck::downloaded);
}

void UpdateCheck::start(const QString &updateUrl, const QString &installedVersion,
                        const QString &defaultAppUrl)
{
    m_installedVersion = installedVersion;
    m_defaultAppUrl = defaultAppUrl;
    m_download->start(QUrl(updateUrl));
}

void UpdateCheck::downloaded(const DownloadResult &download)
{
    UpdateCheckResult result;
    if (!download.ok) {
        result.error = download.error;
        emit finished(result);
        return;
    }
    try {
        result.description = readUpdateDescription(download.content, m_defaultAppUrl);
        result.verdict = judgeUpdate(m_installedVersion, result.description);
        // Set last, so an AppError from reading or judging leaves `ok` false with the message in
        // `error`.
        result.ok = true;
    } catch (const AppError &e) {
        result.error = e.message();
    }
    emit finished(result);
}
