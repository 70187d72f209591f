#pragma once

#include "platform/globalhotkey.h"
#include "platform/platform.h"

#include <QStringList>

// A hotkey for tests: each grab and release is recorded as one action line
// in `calls` ("grab-key\tCtrl+Alt+K", "release-key"); a grab is refused
// with `refusal` when that is set, and the desktop lets keys be grabbed
// unless `grabs` is off. A test presses the key by emitting activated().
class FakeGlobalHotkey final : public GlobalHotkey {
public:
    explicit FakeGlobalHotkey(QStringList &calls) : m_calls(calls) {}

    bool available() const override { return grabs; }
    QString set(const QKeySequence &keys) override
    {
        if (keys == m_keys)
            return {};
        if (m_held)
            m_calls << actionLine(u"release-key", {});
        m_keys = keys;
        m_held = false;
        if (keys.isEmpty())
            return {};
        m_calls << actionLine(u"grab-key", {keys.toString(QKeySequence::PortableText)});
        if (!grabs)
            return QStringLiteral("This desktop lets no program take a key for itself.");
        m_held = refusal.isEmpty();
        return refusal;
    }
    QKeySequence keys() const override { return m_keys; }

    bool grabs = true;
    QString refusal;

private:
    QStringList &m_calls;
    QKeySequence m_keys;
    bool m_held = false;
};
