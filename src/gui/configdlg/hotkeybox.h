#pragma once

#include <QGroupBox>

#include <functional>

class DialogService;
class QKeySequenceEdit;
class QLabel;
class QPushButton;

// The options page's hotkey: the key combination that opens the launcher
// window from anywhere, and what to do where the desktop keeps keys to
// itself. It reads the setting each time it shows and writes it as soon as
// the user has pressed a combination or cleared it.
class HotkeyBox final : public QGroupBox {
    Q_OBJECT
public:
    // `grabAvailable`: whether the running program can take a key itself.
    // `saved` is called after each change written to the file.
    HotkeyBox(DialogService &dialogs, const QString &configFile, bool grabAvailable,
              std::function<void()> saved, QWidget *parent = nullptr);

    // Reads the setting afresh.
    void load();

    QKeySequenceEdit *txtHotkey = nullptr;
    QPushButton *btnClearHotkey = nullptr;
    QLabel *stHotkeyHelp = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void save();

    DialogService &m_dialogs;
    QString m_configFile;
    std::function<void()> m_saved;
};
