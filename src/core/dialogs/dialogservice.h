#pragma once

#include <QString>

// The program's message, warning and question dialogs. Under the tray they
// are windows; the console runner prints them; tests answer them.
class DialogService {
public:
    static constexpr int Yes = 6;
    static constexpr int No = 7;
    static constexpr int Cancel = 2; // the question window's close box

    virtual ~DialogService() = default;
    // An information message box with an OK button.
    virtual void showMessage(const QString &text) = 0;
    // ShowWarningDialog: a titled warning with a Close button.
    virtual void showWarning(const QString &title, const QString &message) = 0;
    // AskYesNo: Yes (6), No (7) or Cancel (2). Only Yes is consent.
    virtual int askYesNo(const QString &question) = 0;
};
