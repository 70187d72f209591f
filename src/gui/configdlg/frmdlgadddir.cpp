#include "gui/configdlg/frmdlgadddir.h"

#include "core/dialogs/dialogservice.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace {

QLabel *rowLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setFixedWidth(152);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

TfrmDLGAddDir::TfrmDLGAddDir(DialogService &dialogs, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("frmDLGAddDir"));
    setWindowTitle(QStringLiteral("Add Directory Contents"));
    setModal(true);

    deDirectory = new QLineEdit(this);
    deDirectory->setObjectName(QStringLiteral("deDirectory"));
    deDirectory->setAccessibleName(QStringLiteral("Directory"));
    deDirectoryBrowse = new QToolButton(this);
    deDirectoryBrowse->setObjectName(QStringLiteral("deDirectoryBrowse"));
    deDirectoryBrowse->setAccessibleName(QStringLiteral("Select Directory"));
    deDirectoryBrowse->setToolTip(QStringLiteral("Select Directory"));
    deDirectoryBrowse->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    connect(deDirectoryBrowse, &QToolButton::clicked, this, &TfrmDLGAddDir::deDirectoryBrowseClick);

    txtFilter = new QLineEdit(this);
    txtFilter->setObjectName(QStringLiteral("txtFilter"));
    txtFilter->setAccessibleName(QStringLiteral("Filter"));
    txtFilter->setPlaceholderText(
        QStringLiteral("i.e. *.txt *.exe *.bat - use space to seperate, leave blank for all files"));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    OKButton = buttons->button(QDialogButtonBox::Ok);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    CancelButton = buttons->button(QDialogButtonBox::Cancel);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *directoryRow = new QHBoxLayout;
    directoryRow->addWidget(deDirectory, 1);
    directoryRow->addWidget(deDirectoryBrowse);
    auto *form = new QFormLayout;
    form->addRow(rowLabel(QStringLiteral("Directory : "), this), directoryRow);
    form->addRow(rowLabel(QStringLiteral("Filter : "), this), txtFilter);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    setFixedSize(QSize(517, 92).expandedTo(sizeHint()));
}

void TfrmDLGAddDir::deDirectoryBrowseClick()
{
    const QString folder = m_dialogs.chooseFolder(QStringLiteral("Select Directory"));
    if (!folder.isEmpty())
        deDirectory->setText(folder);
}
