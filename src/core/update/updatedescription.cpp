#include "core/update/updatedescription.h"

#include "core/common/apperror.h"
#include "core/common/translation.h"
#include "core/config/inistore.h"

#include <QTemporaryFile>

UpdateDescription readUpdateDescription(const QByteArray &content, const QString &defaultAppUrl)
{
    // The INI store reads files. The copy it reads is the process's own: made
    // exclusively, readable by the user alone, under a name no one can guess,
    // and gone when the description has been read.
    QTemporaryFile copy;
    if (!copy.open() || copy.write(content) != content.size() || !copy.flush())
        throw AppError(Tr("UpdateDescription", "Cannot keep the update description for reading: %1")
                           .arg(copy.errorString()));
    copy.close();

    TIniStore store(copy.fileName());
    UpdateDescription description;
    description.version = store.ReadString(u"Header", u"Version", QStringLiteral("1.0.0.0"));
    description.versionGiven = store.ValueExists(u"Header", u"Version");
    description.downloadUrl = store.ReadString(u"Header", u"URL", QString());
    description.appUrl = store.ReadString(u"Header", u"AppURL", defaultAppUrl);
    ReadNumberedList(store, u"ReleaseNotes", description.releaseNotes);
    return description;
}

UpdateVerdict judgeUpdate(const QString &installedVersion, const UpdateDescription &description)
{
    UpdateVerdict verdict;
    // A file without a version (an error page served as a success, say) says
    // nothing about updates, whatever its default would compare as.
    verdict.order = description.versionGiven ? comparePublished(installedVersion, description.version)
                                             : VersionOrder::Unreadable;
    verdict.directDownload = !description.downloadUrl.trimmed().isEmpty();
    verdict.appPage = !description.appUrl.trimmed().isEmpty();
    // The download page is the application's page: without one there is nothing to go to.
    verdict.offerDownload = verdict.order == VersionOrder::Newer && verdict.appPage;
    switch (verdict.order) {
    case VersionOrder::Same:
        verdict.summary = Tr("UpdateDescription", "You have the latest version, %1.").arg(installedVersion);
        break;
    case VersionOrder::Newer:
        verdict.summary = Tr("UpdateDescription", "Version %1 is published; you have %2.")
                              .arg(description.version, installedVersion);
        break;
    case VersionOrder::Older:
        verdict.summary =
            Tr("UpdateDescription", "The published version %1 is older than yours, %2; nothing to update.")
                .arg(description.version, installedVersion);
        break;
    case VersionOrder::Unreadable:
        if (!description.versionGiven) {
            verdict.summary =
                Tr("UpdateDescription", "The update description gives no version (key Version of section "
                                        "[Header]); nothing to update.");
            break;
        }
        verdict.summary = Tr("UpdateDescription",
                             "The update description gives \"%1\" as the published version, which is not a "
                             "version number; nothing to update.")
                              .arg(description.version);
        break;
    }
    return verdict;
}

bool isWebAddress(QStringView text)
{
    return text.startsWith(u"http:", Qt::CaseInsensitive) || text.startsWith(u"https:", Qt::CaseInsensitive);
}
