/*
 * Takes one update check from download to verdict. A finished download and a missing one both end
 * in downloaded(), which emits finished() once per call. The result's ok is set only after the
 * description has been read and judged; otherwise its error holds the message.
 */
#include "core/update/updatecheck.h"

#include "core/common/apperror.h"

#include <QTimer>
#include <QUrl>

UpdateCheck::UpdateCheck(std::unique_ptr<Download> download, const QString &unavailable, QObject *parent)
    : QObject(parent), m_download(std::move(download)), m_unavailable(unavailable)
{}

UpdateCheck::~UpdateCheck() = default;

void UpdateCheck::start(const QString &updateUrl, const QString &installedVersion,
                        const QString &defaultAppUrl)
{
    // downloaded() needs both values after start() has returned, so they are kept before the
    // download begins.
    m_installedVersion = installedVersion;
    m_defaultAppUrl = defaultAppUrl;
    if (!m_download) {
        // Reported through the event loop, as every other result is.
        QTimer::singleShot(0, this, [this] { downloaded({false, {}, m_unavailable}); });
        return;
    }
    m_download->start(QUrl(updateUrl), [this](const DownloadResult &download) { downloaded(download); });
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
        result.ok = true;
    } catch (const AppError &e) {
        // Reading failed before ok was set, so the result still counts as a failure.
        result.error = e.message();
    }
    emit finished(result);
}
