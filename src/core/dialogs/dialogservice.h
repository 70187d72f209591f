#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// A file chooser as a window asks for it: the chooser's name (its
// objectName), title, filter ("Log Files (*.log)"), the suffix given to a
// name typed without one, and the file it starts on (none when empty).
struct FileChoice {
    QString name;
    QString title;
    QString filter;
    QString defaultSuffix;
    QString fileName = {};
};

// The program's dialogs: messages, warnings, questions, errors, and the file,
// folder, text and colour choosers. Under the tray they are windows; the
// console runner prints them; tests answer them in advance.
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
    // A question about the program itself (the first start's offer), in a
    // message box titled with the program's name and picture; answered as
    // askYesNo.
    virtual int askProgramQuestion(const QString &question) { return askYesNo(question); }
    // An error the user must hear about: what failed and why.
    virtual void showError(const QString &message) = 0;

    // The choosers: nothing (empty) when the user cancels. Where no one can
    // be asked (the console), every chooser is cancelled.
    virtual QString chooseOpenFile(const FileChoice &) { return {}; }
    virtual QStringList chooseOpenFiles(const FileChoice &) { return {}; }
    virtual QString chooseSaveFile(const FileChoice &) { return {}; }
    virtual QString chooseFolder(const QString &title)
    {
        Q_UNUSED(title);
        return {};
    }
    virtual std::optional<QString> inputText(const QString &title, const QString &label, const QString &text)
    {
        Q_UNUSED(title);
        Q_UNUSED(label);
        Q_UNUSED(text);
        return std::nullopt;
    }
    // A colour as 0xAARRGGBB.
    virtual std::optional<quint32> chooseColor(quint32 initial)
    {
        Q_UNUSED(initial);
        return std::nullopt;
    }
    // The installed applications to add as items: the ".desktop" files
    // chosen, one or (with `several`) more; nothing when cancelled.
    virtual QStringList chooseApplications(bool several)
    {
        Q_UNUSED(several);
        return {};
    }
    // Changed text is about to go: Yes saves it first, No discards it,
    // Cancel keeps it where it is. Asked as a yes/no question where no
    // Save / Discard / Cancel window can be shown.
    virtual int askSaveChanges(const QString &question) { return askYesNo(question); }
};
