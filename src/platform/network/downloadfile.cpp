#include "platform/network/downloadfile.h"

#include "platform/usertext.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <utility>

namespace {

constexpr qint64 kReadStep = 64 * 1024;

// One network manager for the process, owned by the application: a download
// that fails at its deadline is reported at once, while the network thread
// may still be inside a read that a hostile server keeps feeding; a manager
// destroyed with its download would wait for that thread first.
QNetworkAccessManager *processNetwork()
{
    static QPointer<QNetworkAccessManager> network;
    if (!network)
        network = new QNetworkAccessManager(QCoreApplication::instance());
    return network;
}

} // namespace

DownloadFile::DownloadFile(QObject *parent) : DownloadFile(Limits{}, parent)
{}

DownloadFile::DownloadFile(Limits limits, QObject *parent)
    : QObject(parent), m_limits(limits), m_network(processNetwork()), m_deadline(new QTimer(this))
{
    m_deadline->setSingleShot(true);
    m_deadline->setTimerType(Qt::PreciseTimer); // the message names the limit: never early
    connect(this, &DownloadFile::finished, this, [this](const DownloadResult &result) {
        if (m_finished)
            m_finished(result);
    });
    connect(m_deadline, &QTimer::timeout, this, [this] {
        fail(UserText("DownloadFile", "No answer from %1 within %2 seconds.")
                 .arg(m_address.toDisplayString())
                 .arg(double(m_limits.timeout.count()) / 1000.0));
    });
}

DownloadFile::~DownloadFile()
{
    abandon();
}

void DownloadFile::start(const QUrl &address)
{
    abandon();
    m_address = address;
    m_content.clear();
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || (scheme != u"http" && scheme != u"https") || address.host().isEmpty()) {
        const QString text = address.toDisplayString();
        // Reported through the event loop, as every other result is.
        QTimer::singleShot(0, this, [this, text] {
            emit finished(
                {false,
                 {},
                 QStringLiteral("\"%1\" is not a web address; it must begin with http:// or https://.")
                     .arg(text)});
        });
        return;
    }

    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(m_limits.maxRedirects);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("quillTray/" QUILLTRAY_VERSION));
    m_reply = m_network->get(request);
    // Qt stops reading from the network while this much waits unread: the
    // answer is taken in steps of this size whatever its transfer encoding
    // (chunked too), so no more than the bound and one step is ever held.
    m_reply->setReadBufferSize(kReadStep);
    connect(m_reply, &QNetworkReply::readyRead, this, &DownloadFile::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &DownloadFile::onFinished);
    m_deadline->start(m_limits.timeout);
}

void DownloadFile::start(const QUrl &address, std::function<void(const DownloadResult &)> finished)
{
    m_finished = std::move(finished);
    start(address);
}

void DownloadFile::onReadyRead()
{
    // A declared length past the limit fails before anything is read.
    const QVariant declared = m_reply->header(QNetworkRequest::ContentLengthHeader);
    const qint64 incoming = m_content.size() + m_reply->bytesAvailable();
    if ((declared.isValid() && declared.toLongLong() > m_limits.maxBytes) || incoming > m_limits.maxBytes) {
        fail(tooLarge());
        return;
    }
    m_content += m_reply->readAll();
}

void DownloadFile::onFinished()
{
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    m_deadline->stop();
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QString where = reply->url().toDisplayString();
        emit finished(
            {false,
             {},
             status >= 400
                 ? QStringLiteral("%1 answered %2 %3.")
                       .arg(where)
                       .arg(status)
                       .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString())
                 : UserText("DownloadFile", "Cannot fetch %1: %2").arg(where, reply->errorString())});
        return;
    }
    m_content += reply->readAll();
    if (m_content.size() > m_limits.maxBytes) {
        emit finished({false, {}, tooLarge()});
        return;
    }
    emit finished({true, std::exchange(m_content, {}), {}});
}

QString DownloadFile::tooLarge() const
{
    return UserText("DownloadFile", "%1 is larger than %L2 bytes, more than the download may hold.")
        .arg(m_address.toDisplayString())
        .arg(m_limits.maxBytes);
}

void DownloadFile::fail(const QString &reason)
{
    if (!m_reply)
        return;
    // Reported at once: the network thread may take its time to stop (a
    // server flooding it with header lines), the deadline does not.
    abandon();
    emit finished({false, {}, reason});
}

void DownloadFile::abandon()
{
    m_deadline->stop();
    if (!m_reply)
        return;
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void *newDownloadFile(const void *limits)
{
    return static_cast<Download *>(new DownloadFile(*static_cast<const DownloadLimits *>(limits)));
}

// Its meta-object here, not in the library's common moc file, so that a
// program using only UpdateCheck does not link DownloadFile and Qt Network.
#include "moc_downloadfile.cpp"
