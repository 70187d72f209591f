#include "core/config/modifyconfig.h"
#include "core/common/translation.h"

#include "core/common/apperror.h"
#include "core/config/inistore.h"

#include <QDir>
#include <QFileInfo>
#include <QtDebug>

namespace {
// Writers hold the lock for one load and save; waiting longer than this
// means the holder is stuck, and the user hears about it.
constexpr std::chrono::seconds kLockPatience{10};
} // namespace

QString modifyConfig(const QString &fileName, const std::function<void(TIniStore &store)> &change)
{
    return ConfigWriter(fileName).modify(change);
}

ConfigWriter::ConfigWriter(QString fileName) : m_fileName(std::move(fileName))
{}

ConfigWriter::~ConfigWriter() = default;

void ConfigWriter::forget()
{
    m_store.reset();
    m_identity = FileIdentity();
}

QString ConfigWriter::modify(const std::function<void(TIniStore &store)> &change)
{
    const QString folder = QFileInfo(m_fileName).absolutePath();
    if (!QDir().mkpath(folder))
        throw AppError(Tr("ModifyConfig", "Cannot create the folder \"%1\".").arg(folder));
    const FileLock lock(m_fileName + QStringLiteral(".lock"), m_fileName, kLockPatience);

    // Taken before the load: a write that slips in between leaves the file
    // newer than its identity says, and the next change loads it again.
    const std::optional<FileIdentity> current = identityOf(m_fileName);
    if (!m_store || !current || !m_identity.settled || !current->sameVersion(m_identity)) {
        forget();
        m_store = std::make_unique<TIniStore>(m_fileName);
        if (current)
            m_identity = *current;
    }

    try {
        change(*m_store);
    } catch (...) {
        // What was written so far is saved, as a released store saves.
        try {
            m_store->UpdateFile();
        } catch (const AppError &error) {
            qWarning("%s", error.what());
        }
        forget();
        throw;
    }
    try {
        m_store->UpdateFile();
    } catch (...) {
        forget();
        throw;
    }
    const QString notice = m_store->backupNotice();
    if (const std::optional<FileIdentity> &written = m_store->writtenIdentity())
        m_identity = *written;
    m_store->dropEmptySections();
    // The notice is told once: a store that carries it is not kept.
    if (!notice.isEmpty())
        forget();
    return notice;
}
