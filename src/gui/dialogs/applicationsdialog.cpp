/*
 * Lets the user pick one or several installed applications from a filtered list. The constructor
 * fills the list and a search text for each row; typing in the box then hides the rows that don't
 * match, and chosenFiles turns the selected rows back into file names. List rows, m_applications
 * and m_texts share one index, so the list must not be sorted or changed on its own.
 */
#include "gui/dialogs/applicationsdialog.h"

#include "core/app/fileimages.h"
#include "gui/common/dialogrows.h"
#include "gui/common/findbox.h"
#include "gui/resources/itemicons.h"
#include "gui/resources/menuimages.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

ApplicationsDialog::ApplicationsDialog(std::vector<InstalledApplication> applications, bool several,
                                       const MenuImageList &images, QWidget *parent)
    : QDialog(parent), m_applications(std::move(applications))
{
    setObjectName(QStringLiteral("frmDLGApplications"));
    setWindowTitle(several ? tr("Add Applications") : tr("Choose Application"));
    setModal(true);
    resize(420, 480);

    txtFilter = namedControl<QLineEdit>(this, QStringLiteral("txtFilter"), tr("Find"));
    txtFilter->setPlaceholderText(tr("Type to find an application"));
    txtFilter->setClearButtonEnabled(true);
    // The box keeps the keyboard focus while eventFilter offers its keys to the list.
    txtFilter->installEventFilter(this);
    lvApplications =
        namedControl<QListWidget>(this, QStringLiteral("lvApplications"), tr("Installed applications"));
    lvApplications->setSelectionMode(several ? QAbstractItemView::ExtendedSelection
                                             : QAbstractItemView::SingleSelection);
    lvApplications->setIconSize(QSize(MenuImageList::kSize, MenuImageList::kSize));
    lvApplications->setUniformItemSizes(true);
    // Must come before updateButtons and the Enter handler, which both use OKButton.
    QDialogButtonBox *buttons = okCancelButtons(this, OKButton, CancelButton);

    const QIcon fallback = images.icon(FileTypeImageIndex(QStringLiteral("application.desktop")));
    m_texts.reserve(m_applications.size());
    for (const InstalledApplication &app : m_applications) {
        // Passing the list as parent appends the row, so row i belongs to m_applications[i].
        auto *item = new QListWidgetItem(applicationIcon(app.icon, fallback), app.name, lvApplications);
        item->setToolTip(app.fileName);
        // The file's own name: "firefox", not "/usr/share/applications/firefox.desktop".
        m_texts.push_back(makeFilterText(app.name, QFileInfo(app.fileName).completeBaseName()));
    }

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(txtFilter);
    layout->addWidget(lvApplications, 1);
    layout->addWidget(buttons);

    connect(txtFilter, &QLineEdit::textChanged, this, &ApplicationsDialog::txtFilterChange);
    // Enter in the box accepts only while something is chosen, the same condition that enables OK.
    connect(txtFilter, &QLineEdit::returnPressed, this, [this] {
        if (OKButton->isEnabled())
            accept();
    });
    connect(lvApplications, &QListWidget::itemSelectionChanged, this, &ApplicationsDialog::updateButtons);
    connect(lvApplications, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    updateButtons();
    txtFilter->setFocus();
}

// Rows that fail the filter are hidden and deselected. If no selected row is left and the filter
// isn't empty, the first match becomes current: with rows 0 and 1 hidden and 2 and 3 shown, that
// is row 2. A selected row that still matches is kept.
void ApplicationsDialog::txtFilterChange(const QString &text)
{
    const TextFilter filter(text);
    QListWidgetItem *first = nullptr;
    for (int i = 0; i < lvApplications->count(); ++i) {
        QListWidgetItem *item = lvApplications->item(i);
        const bool shown = filter.matches(m_texts[size_t(i)]);
        item->setHidden(!shown);
        // Hiding a row does not deselect it, and a leftover selection would keep the first match
        // from being offered.
        if (!shown)
            item->setSelected(false);
        if (shown && !first)
            first = item;
    }
    // The best guess is ready for Enter.
    if (!filter.isEmpty() && lvApplications->selectedItems().isEmpty() && first)
        lvApplications->setCurrentItem(first);
    updateButtons();
}

QStringList ApplicationsDialog::chosenFiles() const
{
    QStringList files;
    for (int i = 0; i < lvApplications->count(); ++i) {
        if (lvApplications->item(i)->isSelected() && !lvApplications->item(i)->isHidden())
            files << m_applications[size_t(i)].fileName;
    }
    return files;
}

void ApplicationsDialog::updateButtons()
{
    OKButton->setEnabled(!chosenFiles().isEmpty());
}

// Returning true stops a key the list has taken from also reaching the box.
bool ApplicationsDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtFilter && sendNavigationKeyTo(lvApplications, event))
        return true;
    return QDialog::eventFilter(watched, event);
}
