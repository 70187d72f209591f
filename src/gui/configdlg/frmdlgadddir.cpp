/*
 * Lays out a small modal form that asks for a folder and a file filter. The folder can be typed or
 * picked with the browse button, which goes through the dialog service. Nothing is checked or
 * added here: the caller fills in the filter beforehand, runs the dialog and reads both fields
 * once it is accepted.
 */
#include "gui/configdlg/frmdlgadddir.h"

#include "core/dialogs/dialogservice.h"
#include "gui/common/dialogrows.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

TfrmDLGAddDir::TfrmDLGAddDir(DialogService &dialogs, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("frmDLGAddDir"));
    setWindowTitle(tr("Add Directory Contents"));
    setModal(true);

    deDirectory = namedControl<QLineEdit>(this, QStringLiteral("deDirectory"), tr("Directory"));
    deDirectoryBrowse =
        namedControl<QToolButton>(this, QStringLiteral("deDirectoryBrowse"), tr("Select Directory"));
    deDirectoryBrowse->setToolTip(tr("Select Directory"));
    deDirectoryBrowse->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    connect(deDirectoryBrowse, &QToolButton::clicked, this, &TfrmDLGAddDir::deDirectoryBrowseClick);

    txtFilter = namedControl<QLineEdit>(this, QStringLiteral("txtFilter"), tr("Filter"));
    txtFilter->setPlaceholderText(
        tr("i.e. *.txt *.exe *.bat - use space to seperate, leave blank for all files"));

    QDialogButtonBox *buttons = okCancelButtons(this, OKButton, CancelButton);

    auto *directoryRow = new QHBoxLayout;
    directoryRow->addWidget(deDirectory, 1);
    directoryRow->addWidget(deDirectoryBrowse);
    auto *form = new QFormLayout;
    form->addRow(rowLabel(tr("Directory : "), 152, this), directoryRow);
    form->addRow(rowLabel(tr("Filter : "), 152, this), txtFilter);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // The larger value is taken for width and height separately: a size hint of 540 by 80 gives
    // 540 by 92. Large fonts or long translations thus widen the window instead of being cut off.
    setFixedSize(QSize(517, 92).expandedTo(sizeHint()));
}

void TfrmDLGAddDir::deDirectoryBrowseClick()
{
    const QString folder = m_dialogs.chooseFolder(tr("Select Directory"));
    // An empty result means no folder was chosen, so a path already typed in the field is kept.
    if (!folder.isEmpty())
        deDirectory->setText(folder);
}
