#pragma once

#include <QKeySequence>
#include <QObject>

#include <memory>

// One key combination that reaches the program whatever window has the
// keyboard. Under X11 it is grabbed on the root window; a Wayland session
// (even through XWayland, whose grabs see only its own windows) and other
// platforms offer no such grab to a program: there the desktop's own
// shortcut settings run `quilltray --launcher`. The tray is handed one
// (createGlobalHotkey()); tests hand it a fake (fake/fakeglobalhotkey.h).
class GlobalHotkey : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Whether this desktop session lets the program grab a key; where it
    // does not, set() says what to do instead.
    virtual bool available() const = 0;
    // Grabs `keys` (its first combination) in place of the one held; an
    // empty sequence lets go. Returns why it could not be grabbed, or an
    // empty text; the same keys asked for again return nothing.
    virtual QString set(const QKeySequence &keys) = 0;
    virtual QKeySequence keys() const = 0;

signals:
    void activated();
};

// The desktop's hotkey: the X server's grab. Implemented with the session's
// services (linux/session/x11globalhotkey.cpp).
std::unique_ptr<GlobalHotkey> createGlobalHotkey();
// Whether this desktop session lets a program grab a key, for a window that
// holds no hotkey itself (the options page).
bool globalHotkeysAvailable();
