/*
 * Takes a key combination for the program on an X server and reports when it is pressed. A Qt key
 * is turned into a key symbol, then into a key code of the current keyboard, and that code is
 * grabbed on the root window. The application's native event filter then picks the matching key
 * presses out of the event stream. The stored key code and modifiers link the two halves: they
 * tell the filter what to match and release what to give back, and a key code of 0 means that
 * nothing is grabbed.
 */
#include "platform/linux/session/x11globalhotkey.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

// Caps Lock and Num Lock must not stop the key from working: each
// combination is grabbed with and without them.
constexpr quint16 kLockMasks[] = {0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2, XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};
// The modifiers that count when a press is compared. It must cover each bit that modifierMask can
// set, or such a hotkey would never match.
constexpr quint16 kRelevantMasks =
    XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;

xcb_connection_t *connection()
{
    // Null without a GUI application or when Qt does not run on X11; callers test for it.
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootWindow(xcb_connection_t *c)
{
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

// The X key symbol of a Qt key: printable Latin-1 keys are their own
// (lower-case) character; the rest from a table.
quint32 keysymOf(int key)
{
    // Letters are shifted to lower case: 'A' (0x41) gives 0x61.
    if (key >= 0x20 && key <= 0x7e)
        return (key >= 'A' && key <= 'Z') ? quint32(key - 'A' + 'a') : quint32(key);
    // Function keys are consecutive in both numberings: F5 gives 0xffbe + 4 = 0xffc2.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return 0xffbe + quint32(key - Qt::Key_F1);
    struct Pair {
        int key;
        quint32 keysym;
    };
    static constexpr Pair kKeys[] = {
        {Qt::Key_Escape, 0xff1b}, {Qt::Key_Tab, 0xff09},      {Qt::Key_Backspace, 0xff08},
        {Qt::Key_Return, 0xff0d}, {Qt::Key_Enter, 0xff8d},    {Qt::Key_Insert, 0xff63},
        {Qt::Key_Delete, 0xffff}, {Qt::Key_Pause, 0xff13},    {Qt::Key_Print, 0xff61},
        {Qt::Key_Home, 0xff50},   {Qt::Key_End, 0xff57},      {Qt::Key_Left, 0xff51},
        {Qt::Key_Up, 0xff52},     {Qt::Key_Right, 0xff53},    {Qt::Key_Down, 0xff54},
        {Qt::Key_PageUp, 0xff55}, {Qt::Key_PageDown, 0xff56}, {Qt::Key_Menu, 0xff67},
    };
    for (const Pair &pair : kKeys) {
        if (pair.key == key)
            return pair.keysym;
    }
    return 0;
}

// The key code that gives a key symbol on this keyboard; 0 when none does.
quint8 keycodeOf(xcb_connection_t *c, quint32 keysym)
{
    const xcb_setup_t *setup = xcb_get_setup(c);
    // With key codes from 8 to 255 this is 248, which still fits the 8-bit count of the request.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    const std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> mapping(
        xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, setup->min_keycode, quint8(count)),
                                       nullptr),
        &std::free);
    if (!mapping)
        return 0;
    // A flat table with perCode symbols for each key: with 7 per key, the second symbol of key
    // index 2 is at 2 * 7 + 1 = 15.
    const xcb_keysym_t *keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
    const int perCode = mapping->keysyms_per_keycode;
    for (int code = 0; code < count; ++code) {
        // Only the plain and the shifted symbol are looked at.
        for (int level = 0; level < perCode && level < 2; ++level) {
            if (keysyms[code * perCode + level] == keysym)
                return quint8(setup->min_keycode + code);
        }
    }
    return 0;
}

quint16 modifierMask(Qt::KeyboardModifiers modifiers)
{
    quint16 mask = 0;
    if (modifiers & Qt::ShiftModifier)
        mask |= XCB_MOD_MASK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        mask |= XCB_MOD_MASK_CONTROL;
    if (modifiers & Qt::AltModifier)
        mask |= XCB_MOD_MASK_1;
    if (modifiers & Qt::MetaModifier)
        mask |= XCB_MOD_MASK_4;
    return mask;
}

} // namespace

std::unique_ptr<GlobalHotkey> createGlobalHotkey()
{
    return std::make_unique<X11GlobalHotkey>();
}

bool globalHotkeysAvailable()
{
    // A Wayland session may offer an X connection as well, but a grab there does not see keys
    // typed into Wayland windows.
    return connection() != nullptr && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

X11GlobalHotkey::X11GlobalHotkey()
{
    if (qGuiApp)
        qGuiApp->installNativeEventFilter(this);
}

X11GlobalHotkey::~X11GlobalHotkey()
{
    release();
    if (qGuiApp)
        qGuiApp->removeNativeEventFilter(this);
}

// Returns an empty text on success and a message for the user otherwise. The keys are remembered
// even when the grab fails, so keys() gives the wanted combination, not proof of a grab.
QString X11GlobalHotkey::set(const QKeySequence &keys)
{
    if (keys == m_keys)
        return {}; // a combination that cannot be had is said once
    release();
    m_keys = keys;
    if (keys.isEmpty())
        return {};
    const QString text = keys.toString(QKeySequence::NativeText);
    if (!available())
        return QCoreApplication::translate(
                   "GlobalHotkey", "This desktop lets no program take the key %1 for itself; bind a "
                                   "shortcut to the command \"quilltray --launcher\" in the desktop's "
                                   "keyboard settings.")
            .arg(text);
    xcb_connection_t *c = connection();
    // Only the first combination of a multi-step sequence is used.
    const QKeyCombination combination = keys[0];
    const quint8 keycode = keycodeOf(c, keysymOf(combination.key()));
    if (keycode == 0)
        return QCoreApplication::translate("GlobalHotkey",
                                           "The keyboard has no key for %1; choose another hotkey.")
            .arg(text);
    const quint16 modifiers = modifierMask(combination.keyboardModifiers());
    bool taken = false;
    // Ctrl+Space has the modifier mask 0x4 and is grabbed with 0x4, 0x6, 0x14 and 0x16. Each check
    // waits for the server's answer, and one failure counts as taken.
    for (const quint16 lock : kLockMasks) {
        xcb_generic_error_t *error =
            xcb_request_check(c, xcb_grab_key_checked(c, 1, rootWindow(c), modifiers | lock, keycode,
                                                      XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        taken = taken || error != nullptr;
        std::free(error);
    }
    // Stored before the failure is handled, because release needs them to undo those of the four
    // grabs that succeeded.
    m_keycode = keycode;
    m_modifiers = modifiers;
    if (taken) {
        release();
        return QCoreApplication::translate("GlobalHotkey",
                                           "Another program already uses the key %1; choose another hotkey.")
            .arg(text);
    }
    return {};
}

void X11GlobalHotkey::release()
{
    if (m_keycode != 0) {
        if (xcb_connection_t *c = connection()) {
            for (const quint16 lock : kLockMasks)
                xcb_ungrab_key(c, m_keycode, rootWindow(c), m_modifiers | lock);
            // The ungrab requests are only queued until this sends them.
            xcb_flush(c);
        }
    }
    m_keycode = 0;
    m_modifiers = 0;
}

bool X11GlobalHotkey::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (m_keycode == 0 || eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit marks events sent by another client and is masked off before the type is
    // compared.
    if ((event->response_type & 0x7f) != XCB_KEY_PRESS)
        return false;
    const auto *press = static_cast<const xcb_key_press_event_t *>(message);
    // With Num Lock on, Ctrl+Space arrives with state 0x14; masked with 0x4d it is 0x4 and
    // matches.
    if (press->detail != m_keycode || (press->state & kRelevantMasks) != m_modifiers)
        return false;
    emit activated();
    // True ends the handling here, so the press does not reach the program's windows as well.
    return true;
}
