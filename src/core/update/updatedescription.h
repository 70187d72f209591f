#pragma once

#include "core/update/appversion.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The update description published beside each release: an INI text with
// the version, the download address, the application's web page and the
// release notes.
struct UpdateDescription {
    QString version;     // "1.0.0.0" when the file gives none
    QString downloadUrl; // empty when the file gives none
    QString appUrl;      // the default application page when the file gives none
    QStringList releaseNotes;
    bool versionGiven = false; // the file names a version; without one nothing is offered
};

// Reads a downloaded description with the program's INI store. Raises
// AppError when it cannot be read.
UpdateDescription readUpdateDescription(const QByteArray &content, const QString &defaultAppUrl);

// What the about box and the console make of a description.
struct UpdateVerdict {
    VersionOrder order = VersionOrder::Unreadable;
    bool offerDownload = false;  // only a newer version, and only with a page to go to
    bool directDownload = false; // a download address is given
    bool appPage = false;        // an application page is given
    QString summary;             // one sentence for the user
};
UpdateVerdict judgeUpdate(const QString &installedVersion, const UpdateDescription &description);

// Addresses from the description are opened only when they are web
// addresses ("http:" or "https:", any letter case).
bool isWebAddress(QStringView text);
