#pragma once

#include <QAbstractNativeEventFilter>
#include <QKeySequence>
#include <QObject>

// One key combination that reaches the program whatever window has the
// keyboard. Under X11 it is grabbed on the root window; a Wayland session
// (even through XWayland, whose grabs see only its own windows) and other
// platforms offer no such grab to a program: there the desktop's own
// shortcut settings run `quilltray --launcher`. Implemented with the
// session's services (linux/session/globalhotkey.cpp).
class GlobalHotkey final : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit GlobalHotkey(QObject *parent = nullptr);
    ~GlobalHotkey() override;

    // Whether this desktop session lets the program grab a key.
    static bool available();

    // Grabs `keys` (its first combination) in place of the one held; an
    // empty sequence lets go. Returns why it could not be grabbed, or an
    // empty text; the same keys asked for again return nothing.
    QString set(const QKeySequence &keys);
    QKeySequence keys() const { return m_keys; }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

signals:
    void activated();

private:
    void release(); // lets go of the grab

    QKeySequence m_keys;
    quint8 m_keycode = 0;
    quint16 m_modifiers = 0;
};
