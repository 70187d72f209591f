#pragma once

#include "platform/fileidentity.h"

#include <QByteArrayView>
#include <QString>

// Replaces `path` with `data` so that readers see the file either before or
// after. The data goes to a temporary file beside it, is flushed to the disk
// and renamed over it. A link is followed: the file it names is replaced and
// the link stays. The new file takes the owner and mode of `ownerFrom` when
// that exists (root changing a user's file leaves it the user's), else the
// owner of its folder. On failure returns false with the system's reason in
// `reason`; the old file is then as it was and no temporary file remains.
// When `written` is given it receives the identity of the new file, taken
// before it was renamed into place. Implemented by the desktop's platform
// (linux/files/safereplace.cpp), in the file primitives the core calls
// directly.
bool replaceFile(const QString &path, QByteArrayView data, const QString &ownerFrom, QString *reason,
                 FileIdentity *written = nullptr);
