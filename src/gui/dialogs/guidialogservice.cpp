/*
 * Answers the program's requests for messages, questions and choices with modal Qt windows, and
 * turns each outcome into a plain value. Every method of the service first asks
 * answeredWithoutWindow; once the program is ending, no window opens and the caller gets the value
 * that stands for a cancelled dialog. Refusal has one form per return type: Cancel for questions,
 * an empty string or list for files, folders and applications, and nullopt for text and colours.
 * The file choosers share runFileDialog and differ only in the modes they pass and in whether they
 * keep one name or all.
 */
#include "gui/dialogs/guidialogservice.h"

#include "core/app/fileimages.h"
#include "core/app/installedapps.h"
#include "gui/common/placement.h"
#include "gui/common/programend.h"
#include "gui/dialogs/applicationsdialog.h"
#include "gui/dialogs/frmask.h"
#include "gui/dialogs/frmdlgwarning.h"
#include "gui/resources/menuimages.h"
#include "platform/desktopentry.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>

#include <cstdio>

namespace {

// Once the program is ending nobody answers a window: what it would have
// said goes to the session's log, and every question gets its close box's
// answer.
bool answeredWithoutWindow(const QString &text = QString())
{
    if (!ProgramEnd::underway())
        return false;
    // Questions pass no text, so only messages, warnings and errors leave a line here.
    if (!text.isEmpty())
        std::fprintf(stderr, "quilltray: %s\n", qPrintable(text));
    return true;
}

// Runs one file dialog and returns the chosen paths, or an empty list when it is cancelled.
// Callers that want a single path take value(0), which gives an empty string for an empty list, so
// cancelling needs no check of its own.
QStringList runFileDialog(const FileChoice &choice, QFileDialog::AcceptMode mode, QFileDialog::FileMode files)
{
    QFileDialog dialog(nullptr, choice.title);
    dialog.setObjectName(choice.name);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(files);
    if (!choice.filter.isEmpty())
        dialog.setNameFilter(choice.filter);
    // Qt adds this suffix to a typed name that has none: with "txt", "notes" comes back as
    // "notes.txt". An empty suffix adds nothing.
    dialog.setDefaultSuffix(choice.defaultSuffix);
    if (!choice.fileName.isEmpty())
        dialog.selectFile(choice.fileName);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}

} // namespace

void GuiDialogService::showMessage(const QString &text)
{
    if (answeredWithoutWindow(text))
        return;
    QMessageBox::information(nullptr, QStringLiteral("quillTray"), text);
}

void GuiDialogService::showWarning(const QString &title, const QString &message)
{
    if (answeredWithoutWindow(title + QStringLiteral(": ") + message))
        return;
    ShowWarningDialog(title, message);
}

int GuiDialogService::askYesNo(const QString &question)
{
    if (answeredWithoutWindow())
        return Cancel;
    return AskYesNo(question);
}

namespace {

// A question of the program's own, asked with no window of it open (the
// first start's): centred on the screen the user is working on, whatever
// the window manager would choose. The place is set once the box knows its
// size, before it is mapped.
class CentredMessageBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override
    {
        // The base class goes first because it settles the box's size while being shown; centring
        // before that would work from an outdated size.
        QMessageBox::showEvent(event);
        move(centredIn(frameGeometry().size(), availableAreaUnderPointer()).topLeft());
    }
};

} // namespace

int GuiDialogService::askProgramQuestion(const QString &question)
{
    if (answeredWithoutWindow())
        return Cancel;
    CentredMessageBox box(QMessageBox::NoIcon, QStringLiteral("quillTray"), question,
                          QMessageBox::Yes | QMessageBox::No);
    box.setObjectName(QStringLiteral("frmProgramQuestion"));
    const QIcon picture = MenuImageList().icon(images::About);
    box.setWindowIcon(picture);
    const int side = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    // The pixmap is asked for in the style's message icon size together with the box's pixel
    // ratio, so it stays sharp on a scaled screen.
    box.setIconPixmap(picture.pixmap(QSize(side, side), box.devicePixelRatio()));
    box.setDefaultButton(QMessageBox::Yes);
    // Escape and the close box therefore count as No here, while a question put when the program
    // is ending gets Cancel. Callers have to cope with both.
    box.setEscapeButton(QMessageBox::No);
    box.button(QMessageBox::Yes)->setObjectName(QStringLiteral("btnYes"));
    box.button(QMessageBox::No)->setObjectName(QStringLiteral("btnNo"));
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Yes;
    case QMessageBox::No:
        return No;
    default:
        return Cancel;
    }
}

void GuiDialogService::showError(const QString &message)
{
    if (answeredWithoutWindow(message))
        return;
    QMessageBox::critical(nullptr, QStringLiteral("quillTray"), message);
}

QString GuiDialogService::chooseOpenFile(const FileChoice &choice)
{
    if (answeredWithoutWindow())
        return {};
    return runFileDialog(choice, QFileDialog::AcceptOpen, QFileDialog::ExistingFile).value(0);
}

QStringList GuiDialogService::chooseOpenFiles(const FileChoice &choice)
{
    if (answeredWithoutWindow())
        return {};
    return runFileDialog(choice, QFileDialog::AcceptOpen, QFileDialog::ExistingFiles);
}

QString GuiDialogService::chooseSaveFile(const FileChoice &choice)
{
    if (answeredWithoutWindow())
        return {};
    // AnyFile accepts a name that does not exist yet, which ExistingFile, used for opening, would
    // refuse.
    return runFileDialog(choice, QFileDialog::AcceptSave, QFileDialog::AnyFile).value(0);
}

QString GuiDialogService::chooseFolder(const QString &title)
{
    if (answeredWithoutWindow())
        return {};
    return QFileDialog::getExistingDirectory(nullptr, title);
}

std::optional<QString> GuiDialogService::inputText(const QString &title, const QString &label,
                                                   const QString &text)
{
    if (answeredWithoutWindow())
        return std::nullopt;
    // The flag is what tells an accepted empty text from a cancelled dialog, since getText returns
    // an empty string for both.
    bool ok = false;
    const QString answer = QInputDialog::getText(nullptr, title, label, QLineEdit::Normal, text, &ok);
    return ok ? std::optional<QString>(answer) : std::nullopt;
}

std::optional<quint32> GuiDialogService::chooseColor(quint32 initial)
{
    if (answeredWithoutWindow())
        return std::nullopt;
    // The number is read as 0xAARRGGBB, so 0xFF336699 is an opaque blue. Cancelling gives an
    // invalid QColor, which becomes nullopt; no number could serve as the mark, because even 0 is
    // a colour, transparent black.
    const QColor color = QColorDialog::getColor(QColor::fromRgba(initial));
    return color.isValid() ? std::optional<quint32>(color.rgba()) : std::nullopt;
}

// Save comes back as Yes and Discard as No. Anything else, including Escape and the close box, is
// Cancel, so an unanswered question is never taken as leave to discard the changes.
int GuiDialogService::askSaveChanges(const QString &question)
{
    if (answeredWithoutWindow())
        return Cancel;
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
    if (answeredWithoutWindow())
        return {};
    // Declared before the dialog it is handed to, so it is destroyed after it. The application
    // list is gathered anew on each call.
    const MenuImageList images;
    ApplicationsDialog dialog(ListInstalledApplications(m_system.applicationDataFolders(),
                                                        m_system.currentDesktops(), currentMessagesLocale()),
                              several, images);
    return dialog.exec() == QDialog::Accepted ? dialog.chosenFiles() : QStringList();
}
