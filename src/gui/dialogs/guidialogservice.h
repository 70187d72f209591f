/*
 * Declares the DialogService that puts up real windows. Callers work through the base interface
 * and get plain values back, so they need no Qt widget types; the only state is the SystemInfo
 * reference, which the choice of applications uses.
 */
#pragma once

#include "core/dialogs/dialogservice.h"
#include "platform/systeminfo.h"

// The dialogs as windows, for everything that runs under the tray.
class GuiDialogService final : public DialogService {
public:
    // `system` tells where the installed applications are described.
    explicit GuiDialogService(SystemInfo &system) : m_system(system) {}

    void showMessage(const QString &text) override;
    void showWarning(const QString &title, const QString &message) override;
    int askYesNo(const QString &question) override;
    int askProgramQuestion(const QString &question) override;
    void showError(const QString &message) override;
    QString chooseOpenFile(const FileChoice &choice) override;
    QStringList chooseOpenFiles(const FileChoice &choice) override;
    QString chooseSaveFile(const FileChoice &choice) override;
    QString chooseFolder(const QString &title) override;
    std::optional<QString> inputText(const QString &title, const QString &label,
                                     const QString &text) override;
    std::optional<quint32> chooseColor(quint32 initial) override;
    int askSaveChanges(const QString &question) override;
    QStringList chooseApplications(bool several) override;

private:
    // Not owned: the object given to the constructor must outlive this service, because
    // chooseApplications calls it each time.
    SystemInfo &m_system;
};
