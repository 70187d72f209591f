/*
 * Turns a tray start into words for the instance already running, sends them and returns the
 * channel's answer. Scripts are checked before anything is sent, so one missing file holds back
 * the whole list; a window request takes the place of the scripts and skips that check.
 */
#include "core/app/instancehandover.h"

#include "core/common/translation.h"

#include <QFileInfo>

QStringList handOverWords(const QStringList &scripts, const QStringList &windowRequest)
{
    if (!windowRequest.isEmpty())
        return windowRequest;
    // Paths are made absolute, as the running instance has another current
    // folder.
    QStringList words;
    for (const QString &script : scripts) {
        const QFileInfo info(script);
        words << (info.exists() ? info.absoluteFilePath() : script);
    }
    return words;
}

InstanceChannel::Forward handOver(InstanceChannel &channel, const QStringList &scripts,
                                  const QStringList &windowRequest, QString *error)
{
    using Forward = InstanceChannel::Forward;
    if (windowRequest.isEmpty()) {
        for (const QString &script : scripts) {
            // With no instance running, a missing script does not stop the start here;
            // forwardToRunning still gives the answer.
            if (!QFileInfo(script).isFile() && channel.isRunning()) {
                *error =
                    Tr("InstanceSocket", "cannot find the script \"%1\"; nothing was handed to quillTray")
                        .arg(script);
                return Forward::NoAnswer;
            }
        }
    }
    const Forward result = channel.forwardToRunning(handOverWords(scripts, windowRequest), 10000);
    // `error` must not be null and should arrive empty: text already in it is kept and hides this
    // message.
    if (result == Forward::NoAnswer && error->isEmpty())
        *error = Tr("InstanceSocket", "quillTray is running but did not answer; try again, or end it first");
    return result;
}
