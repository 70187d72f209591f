#pragma once

#include "core/dialogs/dialogservice.h"

// The dialogs as windows, for everything that runs under the tray.
class GuiDialogService final : public DialogService {
public:
    void showMessage(const QString &text) override;
    void showWarning(const QString &title, const QString &message) override;
    int askYesNo(const QString &question) override;
};
