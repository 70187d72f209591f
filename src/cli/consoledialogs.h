#pragma once

#include "core/dialogs/dialogservice.h"

#include <cstdio>

// Dialogs of the console runner: printed on standard error; the run goes on.
class ConsoleDialogs final : public DialogService {
public:
    explicit ConsoleDialogs(FILE *err) : m_err(err) {}
    void showMessage(const QString &text) override;
    void showWarning(const QString &title, const QString &message) override;
    int askYesNo(const QString &question) override;
    void showError(const QString &message) override;

private:
    FILE *m_err;
};
