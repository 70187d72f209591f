#pragma once

#include <QString>

// Asking the desktop to open things, and to start the program with the
// session.
class DesktopShell {
public:
    // Asks the desktop to perform a verb ("open", "edit", "print", "explore";
    // empty means the default action) on a file. False when the verb is
    // unknown or nothing could be started.
    virtual bool shellVerb(const QString &verb, const QString &file, const QString &parameters) = 0;
    // Hands a path, folder or link to the desktop's default handler.
    virtual bool openDocument(const QString &text) = 0;

    // Starts `program` with the desktop session, or no longer. `detail` is
    // where that was set up, or why it failed.
    struct AutostartResult {
        bool ok = false;
        QString detail;
    };
    virtual AutostartResult setAutostart(bool on, const QString &program) = 0;

protected:
    ~DesktopShell() = default;
};
