/*
 * Lets the user edit one launch item in a modal window whose controls hold the values: setItem()
 * spreads an item over them and item() builds a new one from them. The command line drives the
 * rest. A change of its text, typed or set by code, runs the caption handler, while a repeating
 * timer reads it to enable or disable buttons. Both choosers and the script editor hand back their
 * result by setting that same text.
 */
#include "gui/configdlg/frmdlgentry.h"

#include "core/app/fileimages.h"
#include "core/common/apperror.h"
#include "core/common/texthelpers.h"
#include "core/configdlg/itemrow.h"
#include "gui/common/dialogrows.h"
#include "gui/resources/menuimages.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

namespace {

QToolButton *flatButton(const QString &name, const QString &hint, const QIcon &icon, QWidget *parent)
{
    auto *button = namedControl<QToolButton>(parent, name, hint);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    button->setFixedSize(23, 23);
    button->setIcon(icon);
    return button;
}

} // namespace

TfrmDLGEntry::TfrmDLGEntry(Platform &platform, DialogService &dialogs, EditScript editScript, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_platform(platform), m_dialogs(dialogs), m_editScript(std::move(editScript))
{
    setObjectName(QStringLiteral("frmDLGEntry"));
    setWindowTitle(tr("Entry Editor"));
    setModal(true);

    // Tab walks through the controls in the order they are created, so moving a creation changes
    // the keyboard path even when the layout stays the same.
    txtCaption = namedControl<QLineEdit>(this, QStringLiteral("txtCaption"), tr("Caption"));

    feCommandLine = namedControl<QLineEdit>(this, QStringLiteral("feCommandLine"), tr("Command Line"));
    feCommandLine->setToolTip(tr("Enter or select filename (Use first button on left to select)"));
    feCommandLineBrowse = flatButton(QStringLiteral("feCommandLineBrowse"), tr("Select Filename"),
                                     style()->standardIcon(QStyle::SP_DirOpenIcon), this);
    btnEditQTX = flatButton(QStringLiteral("btnEditQTX"), tr("Edit \".QTX\" File"),
                            drawnMenuImage(FileTypeImageIndex(QStringLiteral("script.qtx"))), this);
    btnEditQTX->setEnabled(false);
    btnAddApplication =
        flatButton(QStringLiteral("btnAddApplication"), tr("Add Application..."),
                   drawnMenuImage(FileTypeImageIndex(QStringLiteral("application.desktop"))), this);

    txtParam = namedControl<QLineEdit>(this, QStringLiteral("txtParam"), tr("Parameters"));

    cboForms = namedControl<QComboBox>(this, QStringLiteral("cboForms"), tr("Auto Form"));
    SpeedButton1 = flatButton(QStringLiteral("SpeedButton1"), tr("No launcher form"),
                              style()->standardIcon(QStyle::SP_DialogResetButton), this);

    QDialogButtonBox *buttons = okCancelButtons(this, OKButton, CancelButton);

    auto *commandRow = new QHBoxLayout;
    commandRow->addWidget(feCommandLine, 1);
    commandRow->addWidget(feCommandLineBrowse);
    commandRow->addWidget(btnEditQTX);
    commandRow->addWidget(btnAddApplication);
    auto *formRow = new QHBoxLayout;
    formRow->addWidget(cboForms, 1);
    formRow->addWidget(SpeedButton1);
    auto *form = new QFormLayout;
    form->addRow(rowLabel(tr("Caption : "), 113, this), txtCaption);
    form->addRow(rowLabel(tr("Command Line : "), 113, this), commandRow);
    form->addRow(rowLabel(tr("Parameters :  "), 113, this), txtParam);
    form->addRow(rowLabel(tr("Auto Form : "), 113, this), formRow);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // Needs the finished layout, from which sizeHint() is computed. The larger value wins in each
    // direction: a hint of 520 by 130 gives 520 by 139.
    setFixedSize(QSize(499, 139).expandedTo(sizeHint()));

    connect(feCommandLine, &QLineEdit::textChanged, this, &TfrmDLGEntry::feCommandLineChange);
    // Catches a caption emptied after the command was entered: it is derived again when editing of
    // the command next finishes, for example with Enter.
    connect(feCommandLine, &QLineEdit::editingFinished, this, &TfrmDLGEntry::feCommandLineChange);
    connect(feCommandLineBrowse, &QToolButton::clicked, this, &TfrmDLGEntry::feCommandLineBrowseClick);
    connect(btnEditQTX, &QToolButton::clicked, this, &TfrmDLGEntry::btnEditQTXClick);
    connect(btnAddApplication, &QToolButton::clicked, this, &TfrmDLGEntry::btnAddApplicationClick);
    connect(SpeedButton1, &QToolButton::clicked, this, &TfrmDLGEntry::SpeedButton1Click);

    tmrUpdate = new QTimer(this);
    tmrUpdate->setObjectName(QStringLiteral("tmrUpdate"));
    tmrUpdate->setInterval(150);
    connect(tmrUpdate, &QTimer::timeout, this, &TfrmDLGEntry::tmrUpdateTimer);
    tmrUpdate->start();
    // The first tick comes 150 ms later; until then OK would be enabled with an empty command.
    tmrUpdateTimer();
    feCommandLine->setFocus();
}

void TfrmDLGEntry::setItem(const LaunchItem &item, const QStringList &formNames)
{
    cboForms->clear();
    cboForms->addItems(formNames);
    // With forms A and B, an item with B selects index 1. An empty or unlisted form gives -1:
    // nothing is selected, and item() returns an empty form.
    cboForms->setCurrentIndex(item.form.isEmpty() ? -1 : int(formNames.indexOf(item.form)));
    // The caption first: a caption given is never replaced by the command's.
    txtCaption->setText(item.caption);
    // A changed text runs feCommandLineChange() at once, so an item without a caption gets one
    // here if its command is an existing file.
    feCommandLine->setText(item.command);
    txtParam->setText(item.parameters);
    tmrUpdateTimer();
}

LaunchItem TfrmDLGEntry::item() const
{
    return LaunchItem{feCommandLine->text(), txtParam->text(), txtCaption->text(),
                      cboForms->currentIndex() >= 0 ? cboForms->currentText() : QString()};
}

void TfrmDLGEntry::feCommandLineChange()
{
    const QString command = feCommandLine->text();
    // Text that names no existing file, such as a half-typed path or a directory, leaves the
    // caption empty.
    if (txtCaption->text().isEmpty() && QFileInfo(command).isFile())
        txtCaption->setText(derivedCaption(m_platform, command));
}

void TfrmDLGEntry::feCommandLineBrowseClick()
{
    const QString file = m_dialogs.chooseOpenFile(dlgCommandLine);
    if (!file.isEmpty())
        feCommandLine->setText(file);
}

void TfrmDLGEntry::tmrUpdateTimer()
{
    const QString command = feCommandLine->text();
    // The extension is compared with its dot and in lower case, so Menu.QTX matches. The file need
    // not exist, as btnEditQTXClick() passes CreateIfMissing.
    btnEditQTX->setEnabled(m_editScript && extractFileExt(command).toLower() == u".qtx");
    OKButton->setEnabled(!command.isEmpty());
}

void TfrmDLGEntry::SpeedButton1Click()
{
    cboForms->setCurrentIndex(-1);
}

void TfrmDLGEntry::btnEditQTXClick()
{
    const QString command = feCommandLine->text();
    // The button's state can lag the text by one tick, so an emptied command is caught here.
    if (command.isEmpty() || !m_editScript)
        return;
    try {
        // No value leaves the command as it was. An AppError must be caught in this slot, because
        // Qt does not support exceptions passing through its event loop.
        if (const std::optional<QString> edited = m_editScript(this, command, ScriptEdit::CreateIfMissing))
            feCommandLine->setText(*edited);
    } catch (const AppError &error) {
        m_dialogs.showError(error.message());
    }
}

void TfrmDLGEntry::btnAddApplicationClick()
{
    // The entry editor holds one item: one application, whose name becomes
    // the caption unless one was typed.
    const QStringList files = m_dialogs.chooseApplications(false);
    // An empty list changes nothing.
    if (!files.isEmpty())
        feCommandLine->setText(files.first());
}
