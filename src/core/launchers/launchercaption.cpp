/*
 * Asks ItemCaptionFor for a caption and answers an AppError with the last part of the command's
 * path; other exceptions pass through.
 */
#include "core/launchers/launchercaption.h"

#include "core/app/itemcaptions.h"
#include "core/common/apperror.h"

#include <QFileInfo>

QString LauncherCaptionFor(Platform &platform, const QString &command, QStringList *problems)
{
    try {
        return ItemCaptionFor(platform, command);
    } catch (const AppError &error) {
        if (problems)
            problems->append(error.message());
        return QFileInfo(command).fileName();
    }
}
