/*
 * Shows one key combination from the configuration file and writes it back. Showing the box runs
 * load(), which fills the edit; finishing an entry or pressing the button runs save(), which cuts
 * the entry to one combination, stores it, reports trouble through the dialog service and then
 * tells the owner through the callback.
 */
#include "gui/configdlg/hotkeybox.h"

#include "core/common/apperror.h"
#include "core/config/configschema.h"
#include "core/config/inistore.h"
#include "core/config/modifyconfig.h"
#include "core/dialogs/dialogservice.h"
#include "gui/common/dialogrows.h"

#include <QHBoxLayout>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

HotkeyBox::HotkeyBox(DialogService &dialogs, const QString &configFile, bool grabAvailable,
                     std::function<void()> saved, QWidget *parent)
    : QGroupBox(tr("Hotkey"), parent), m_dialogs(dialogs), m_configFile(configFile), m_saved(std::move(saved))
{
    setObjectName(QStringLiteral("gbHotkey"));
    txtHotkey = namedControl<QKeySequenceEdit>(this, QStringLiteral("txtHotkey"),
                                               tr("Hotkey for the launcher window"));
    btnClearHotkey = namedControl<QPushButton>(this, QStringLiteral("btnClearHotkey"), tr("No hotkey"));
    btnClearHotkey->setText(tr("&None"));
    stHotkeyHelp = namedControl<QLabel>(this, QStringLiteral("stHotkeyHelp"), tr("About the hotkey"));
    stHotkeyHelp->setWordWrap(true);
    stHotkeyHelp->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The flag chooses the help text alone; the edit and the button work the same either way.
    stHotkeyHelp->setText(
        grabAvailable ? tr("Press the keys that open the launcher window from anywhere, for example "
                           "Meta+Space. The desktop's own shortcut settings can also run \"quilltray "
                           "--launcher\" or \"quilltray --menu\" (the tray menu).")
                      : tr("This desktop does not let quillTray take a key for itself: a hotkey set here "
                           "works only where the desktop offers global shortcuts to programs (it may ask "
                           "you to confirm the key). Otherwise add a custom shortcut in the desktop's "
                           "keyboard settings with the command \"quilltray --launcher\" (the launcher "
                           "window) or \"quilltray --menu\" (the tray menu)."));

    auto *row = new QHBoxLayout;
    row->addWidget(txtHotkey, 1);
    row->addWidget(btnClearHotkey);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(stHotkeyHelp);

    connect(txtHotkey, &QKeySequenceEdit::editingFinished, this, &HotkeyBox::save);
    // Clearing the edit from code does not emit editingFinished, so the button has to call save()
    // itself.
    connect(btnClearHotkey, &QPushButton::clicked, this, [this] {
        txtHotkey->clear();
        save();
    });
}

void HotkeyBox::showEvent(QShowEvent *event)
{
    load();
    QGroupBox::showEvent(event);
}

void HotkeyBox::load()
{
    try {
        TIniStore store(m_configFile);
        // Portable text does not vary with the user's language, and save() writes the same form;
        // both must change together. An empty setting gives an empty sequence, meaning no hotkey.
        txtHotkey->setKeySequence(
            QKeySequence::fromString(schema::read(store, schema::Hotkey), QKeySequence::PortableText));
    } catch (const AppError &) {
        txtHotkey->clear(); // the dialog has said why the file cannot be read
    }
}

void HotkeyBox::save()
{
    // One combination is a hotkey; the edit would take up to four in a row.
    const QKeySequence keys =
        txtHotkey->keySequence().isEmpty() ? QKeySequence() : QKeySequence(txtHotkey->keySequence()[0]);
    // Shows what will be stored: after Meta+Space, Ctrl+K the edit goes back to Meta+Space.
    // Setting the sequence does not emit editingFinished, so save() is not entered again.
    if (keys != txtHotkey->keySequence())
        txtHotkey->setKeySequence(keys);
    const QString text = keys.toString(QKeySequence::PortableText);
    try {
        const QString notice =
            modifyConfig(m_configFile, [&](TIniStore &store) { schema::write(store, schema::Hotkey, text); });
        // A notice is not a failure: it is shown and the callback below still runs.
        if (!notice.isEmpty())
            m_dialogs.showError(notice);
    } catch (const AppError &error) {
        m_dialogs.showError(error.message());
        // After a failed write the owner is not told of a change, and the edit keeps the new keys
        // until load() runs again.
        return;
    }
    // The callback may be empty. It also runs when the stored combination is the same as before,
    // since nothing compares the two.
    if (m_saved)
        m_saved();
}
