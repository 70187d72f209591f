#pragma once

#include <QString>
#include <QStringList>

// A started program's parameters: the text as the user wrote it, which
// reports show, and the arguments the core split it into, which the program
// receives.
struct ProgramParameters {
    QString text;
    QStringList arguments;
};

// Asking the desktop to open things, and to start the program with the
// session.
class DesktopShell {
public:
    // Asks the desktop to perform a verb ("open", "edit", "print", "explore";
    // empty means the default action) on a file; a program or a desktop
    // entry that it starts gets the parameters' arguments. False when the
    // verb is unknown or nothing could be started.
    virtual bool shellVerb(const QString &verb, const QString &file, const ProgramParameters &parameters) = 0;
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
