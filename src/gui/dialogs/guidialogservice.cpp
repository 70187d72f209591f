#include "gui/dialogs/guidialogservice.h"

#include "gui/dialogs/frmask.h"
#include "gui/dialogs/frmdlgwarning.h"

#include <QMessageBox>

void GuiDialogService::showMessage(const QString &text)
{
    QMessageBox::information(nullptr, QStringLiteral("quillTray"), text);
}

void GuiDialogService::showWarning(const QString &title, const QString &message)
{
    ShowWarningDialog(title, message);
}

int GuiDialogService::askYesNo(const QString &question)
{
    return AskYesNo(question);
}
