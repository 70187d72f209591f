#pragma once

#include "platform/globalhotkey.h"

#include <QAbstractNativeEventFilter>

// The hotkey grabbed on the X server's root window, heard through the
// application's native events.
class X11GlobalHotkey final : public GlobalHotkey, public QAbstractNativeEventFilter {
public:
    X11GlobalHotkey();
    ~X11GlobalHotkey() override;

    bool available() const override { return globalHotkeysAvailable(); }
    QString set(const QKeySequence &keys) override;
    QKeySequence keys() const override { return m_keys; }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    void release(); // lets go of the grab

    QKeySequence m_keys;
    quint8 m_keycode = 0;
    quint16 m_modifiers = 0;
};
