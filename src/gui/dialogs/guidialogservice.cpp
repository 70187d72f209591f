#include "gui/dialogs/guidialogservice.h"

#include "core/app/installedapps.h"
#include "gui/dialogs/frmask.h"
#include "gui/dialogs/frmdlgapplications.h"
#include "gui/dialogs/frmdlgwarning.h"
#include "gui/resources/menuimages.h"
#include "platform/desktopentry.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace {

QStringList runFileDialog(const FileChoice &choice, QFileDialog::AcceptMode mode, QFileDialog::FileMode files)
{
    QFileDialog dialog(nullptr, choice.title);
    dialog.setObjectName(choice.name);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(files);
    if (!choice.filter.isEmpty())
        dialog.setNameFilter(choice.filter);
    dialog.setDefaultSuffix(choice.defaultSuffix);
    if (!choice.fileName.isEmpty())
        dialog.selectFile(choice.fileName);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}

} // namespace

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

void GuiDialogService::showError(const QString &message)
{
    QMessageBox::critical(nullptr, QStringLiteral("quillTray"), message);
}

QString GuiDialogService::chooseOpenFile(const FileChoice &choice)
{
    return runFileDialog(choice, QFileDialog::AcceptOpen, QFileDialog::ExistingFile).value(0);
}

QStringList GuiDialogService::chooseOpenFiles(const FileChoice &choice)
{
    return runFileDialog(choice, QFileDialog::AcceptOpen, QFileDialog::ExistingFiles);
}

QString GuiDialogService::chooseSaveFile(const FileChoice &choice)
{
    return runFileDialog(choice, QFileDialog::AcceptSave, QFileDialog::AnyFile).value(0);
}

QString GuiDialogService::chooseFolder(const QString &title)
{
    return QFileDialog::getExistingDirectory(nullptr, title);
}

std::optional<QString> GuiDialogService::inputText(const QString &title, const QString &label,
                                                   const QString &text)
{
    bool ok = false;
    const QString answer = QInputDialog::getText(nullptr, title, label, QLineEdit::Normal, text, &ok);
    return ok ? std::optional<QString>(answer) : std::nullopt;
}

std::optional<quint32> GuiDialogService::chooseColor(quint32 initial)
{
    const QColor color = QColorDialog::getColor(QColor::fromRgba(initial));
    return color.isValid() ? std::optional<quint32>(color.rgba()) : std::nullopt;
}

int GuiDialogService::askSaveChanges(const QString &question)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("quillTray"), question,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    box.setObjectName(QStringLiteral("frmAskSaveChanges"));
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        return Yes;
    case QMessageBox::Discard:
        return No;
    default:
        return Cancel;
    }
}

QStringList GuiDialogService::chooseApplications(bool several)
{
    const MenuImageList images;
    TfrmDLGApplications dialog(
        ListInstalledApplications(XdgDataFolders(), CurrentDesktops(), CurrentMessagesLocale()), several,
        images);
    return dialog.exec() == QDialog::Accepted ? dialog.chosenFiles() : QStringList();
}
