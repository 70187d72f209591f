/*
 * Runs the configuration window: a tree of page names beside a stack of pages, all working on one
 * model. The pages reach the model through this class as their host, and nearly every change
 * passes through act(), which reports errors, redraws all pages and then shows any notice. The
 * window is kept between uses: showConfiguration() prepares it again on each opening, and closing
 * it saves the pages, lets the model drop its file and rebuilds the tray menu. The second half
 * holds the list actions the item pages share, told apart by their List value.
 */
#include "gui/configdlg/frmdlgconfig.h"

#include "core/app/fileimages.h"
#include "core/common/apperror.h"
#include "core/common/texthelpers.h"
#include "gui/common/dialogrows.h"
#include "gui/configdlg/frmdlgadddir.h"
#include "gui/configdlg/frmdlgentry.h"
#include "gui/configdlg/itemview.h"
#include "gui/configdlg/pagecontrols.h"
#include "gui/resources/menuimages.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QUrl>

TfrmDLGConfig::TfrmDLGConfig(Platform &platform, DialogService &dialogs, const MenuImageList &images,
                             const QString &configFile, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      m_platform(platform), m_dialogs(dialogs), m_images(images), m_model(platform, configFile)
{
    setObjectName(QStringLiteral("frmDLGConfig"));
    setWindowTitle(tr("quillTray Configuration"));
    setAcceptDrops(true);
    // addItem(), editItem() and addDirectory() run their dialogs through this function, so
    // replacing it changes how all three are answered.
    execDialog = [](QDialog &dialog) { return dialog.exec(); };

    createSelector();
    nbConfig = new QStackedWidget(this);
    nbConfig->setObjectName(QStringLiteral("nbConfig"));
    // The widest a launcher form may be is the screen's width.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        m_model.maxFormWidth = qMax(screen->geometry().width(), formlimits::kMinWidth);
    ConfigPageHost &host = *this;
    // The order of these calls fixes each page's index in the stack. It must match the page
    // constants of ConfigDialogModel, which are passed straight to setCurrentIndex().
    nbConfig->addWidget(createCategoriesPage(host));
    nbConfig->addWidget(createCategoryPage(host));
    nbConfig->addWidget(createOptionsPage(host));
    nbConfig->addWidget(createStartUpPage(host));
    nbConfig->addWidget(createShutDownPage(host));
    nbConfig->addWidget(createFormsPage(host));
    nbConfig->addWidget(createAutoFormsPage(host));
    nbConfig->addWidget(createHourlyPage(host));

    OKButton = new QPushButton(tr("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    connect(OKButton, &QPushButton::clicked, this, &TfrmDLGConfig::OKButtonClick);

    auto *main = new QHBoxLayout;
    main->addWidget(tvSelector);
    main->addWidget(nbConfig, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(main, 1);
    layout->addLayout(buttons);
    orderFormsPageTabs();
    setFixedSize(1083, 501);
    // Needs the fixed size set just above, as rect() is measured from it. On an available area of
    // 1920 by 1040 at the origin the centres are (959, 519) and (541, 250), so the window goes to
    // (418, 269).
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TfrmDLGConfig::createSelector()
{
    tvSelector = namedControl<QTreeWidget>(this, QStringLiteral("tvSelector"), tr("Pages"));
    tvSelector->setHeaderHidden(true);
    tvSelector->setIconSize(QSize(32, 32));
    tvSelector->setCursor(Qt::PointingHandCursor);
    tvSelector->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Node text, parent node, page index, picture.
    struct Node {
        const char *text;
        int parent;
        int page;
        int image;
    };
    // The parent is an index into this same table, or -1 for a top node. "Auto Run Hourly" has 3
    // and so hangs under "Auto Run/Open". A parent must stand before its children, and inserting a
    // row shifts the indexes after it.
    static constexpr Node kNodes[] = {
        {QT_TR_NOOP("Launcher Categories (Menu and Launcher)"), -1, ConfigDialogModel::CategoriesPage,
         images::OpenFolder},
        {QT_TR_NOOP("Edit Category Content"), 0, ConfigDialogModel::CategoryPage, images::Folder},
        {QT_TR_NOOP("Launcher Forms"), -1, ConfigDialogModel::LauncherFormsPage, images::LauncherForms},
        {QT_TR_NOOP("Auto Run/Open"), -1, ConfigDialogModel::StartUpPage, images::RebuildMenu},
        {QT_TR_NOOP("Auto Run on Start-Up"), 3, ConfigDialogModel::StartUpPage, images::ScanFolder},
        {QT_TR_NOOP("Auto Run on Shut-Down"), 3, ConfigDialogModel::ShutDownPage, images::Exit},
        {QT_TR_NOOP("Auto Open Launcher Forms"), 3, ConfigDialogModel::AutoOpenFormsPage,
         images::LauncherForm},
        {QT_TR_NOOP("Auto Run Hourly"), 3, ConfigDialogModel::HourlyPage, images::HelpContents},
        {QT_TR_NOOP("Options"), -1, ConfigDialogModel::OptionsPage, images::Configuration},
    };
    QList<QTreeWidgetItem *> made;
    for (const Node &node : kNodes) {
        auto *item =
            node.parent < 0 ? new QTreeWidgetItem(tvSelector) : new QTreeWidgetItem(made[node.parent]);
        item->setText(0, tr(node.text));
        // The page index travels with the node, and tvSelectorClick() reads it back; two nodes may
        // therefore lead to the same page.
        item->setData(0, Qt::UserRole, node.page);
        item->setIcon(0, drawnMenuImage(node.image));
        made << item;
    }
    // Expanded before the width is measured, because the tree's size hint covers only rows that
    // are laid out. The cast below is needed since QTreeView makes that method protected.
    tvSelector->expandAll();
    // As wide as its longest caption, in whatever font the desktop uses.
    tvSelector->setFixedWidth(static_cast<QAbstractItemView *>(tvSelector)->sizeHintForColumn(0) +
                              2 * tvSelector->frameWidth() + 8);
    keepSelectionVisible(tvSelector);
    connect(tvSelector, &QTreeWidget::itemClicked, this, &TfrmDLGConfig::tvSelectorClick);
    connect(tvSelector, &QTreeWidget::itemActivated, this, &TfrmDLGConfig::tvSelectorClick);
    // The arrows move through the pages as a click does: the page shown is
    // the one the list marks.
    connect(tvSelector, &QTreeWidget::currentItemChanged, this, [this] {
        // Without the focus test, selecting a node from code, as FormCreate() does, would act like
        // a click even when the user is elsewhere.
        if (tvSelector->hasFocus())
            tvSelectorClick();
    });
}

// --- loading, saving, page selection ---------------------------------------

void TfrmDLGConfig::act(const std::function<void()> &action)
{
    // Only AppError is handled here; any other exception passes on to the caller.
    try {
        action();
    } catch (const AppError &error) {
        m_dialogs.showError(error.message());
    }
    // Done after a failure too, since the action may have changed part of the model before it
    // stopped. Callers rely on the views being current when act() returns.
    showModel();
    // Taken after the refresh, so the message appears over pages that already show the result.
    const QString notice = m_model.takeNotice();
    if (!notice.isEmpty())
        m_dialogs.showMessage(notice);
}

QTableWidget *TfrmDLGConfig::view(List list) const
{
    switch (list) {
    case List::StartUp:
        return lvStartUp;
    case List::ShutDown:
        return lvShutDown;
    case List::Hourly:
        return lvHourly;
    case List::FormButtons:
        return lvForms;
    // Leaves the switch for the return below, which also gives the function a result on every
    // path.
    case List::Category:
        break;
    }
    return lvCategory;
}

void TfrmDLGConfig::showModel()
{
    showCategories(m_model);
    showCategoryContents(m_model);
    showRunLists(m_model);
    showOptions(m_model);
    showLauncherForms(m_model);
    showAutoForms(m_model);
}

void TfrmDLGConfig::FormCreate()
{
    // Cleared first, because showCategories() carries the current row over when it refills the
    // list.
    lbCats->setCurrentRow(-1);
    act([&] { m_model.FormCreate(); });
    pcForms->setCurrentIndex(0);
    tvSelector->setCurrentItem(tvSelector->topLevelItem(0));
    // Set explicitly, since selecting the node above changes the page only when the tree has the
    // focus.
    nbConfig->setCurrentIndex(ConfigDialogModel::CategoriesPage);
}

void TfrmDLGConfig::showConfiguration()
{
    show();
    // Needed on every opening, because closeEvent() made the model forget its file.
    FormCreate();
    // Removes the minimized state alone and keeps any other state bits.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

void TfrmDLGConfig::SaveAllPages()
{
    act([&] { m_model.SaveAllPages(); });
}

void TfrmDLGConfig::SaveCategoryList()
{
    act([&] { m_model.SaveCategoryList(); });
}

void TfrmDLGConfig::RefreshCategoryBoxes()
{
    m_model.RefreshCategoryBoxes();
    showModel();
}

void TfrmDLGConfig::tvSelectorClick()
{
    // There is no current node when the tree's selection is cleared. One mouse click can bring
    // control here twice, by the change of node and by the click itself, so the steps below must
    // bear repeating.
    const QTreeWidgetItem *node = tvSelector->currentItem();
    if (!node)
        return;
    const int pageIndex = node->data(0, Qt::UserRole).toInt();
    nbConfig->setCurrentIndex(pageIndex);
    act([&] { m_model.selectPage(pageIndex); });
}

void TfrmDLGConfig::OKButtonClick()
{
    // Both saves share one action: if the first fails, the second is skipped and a single error is
    // shown. The window closes either way, and closeEvent() saves the pages once more.
    act([&] {
        m_model.SaveAllPages();
        m_model.SaveCategoryList();
    });
    close();
}

void TfrmDLGConfig::keyPressEvent(QKeyEvent *event)
{
    // Every change is saved already: Escape closes as the close box does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TfrmDLGConfig::closeEvent(QCloseEvent *event)
{
    // Closing hides the window; it is kept for the next opening.
    SaveAllPages();
    // Follows the save, which still needs the file. The menu is rebuilt last, from what has been
    // saved.
    m_model.forgetFile();
    if (buildTrayMenu)
        buildTrayMenu();
    event->accept();
}

void TfrmDLGConfig::rebuildTrayMenu()
{
    // The callback is optional; with none set, nothing is rebuilt.
    if (buildTrayMenu)
        buildTrayMenu();
}

// --- dropped files ----------------------------------------------------------

void TfrmDLGConfig::FormDropFiles(const QStringList &files)
{
    // Files dropped while another page is shown are ignored, since only the category page takes
    // them.
    if (nbConfig->currentIndex() != ConfigDialogModel::CategoryPage)
        return;
    act([&] { m_model.addFileRows(List::Category, files); });
}

void TfrmDLGConfig::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TfrmDLGConfig::dropEvent(QDropEvent *event)
{
    QStringList files;
    for (const QUrl &url : event->mimeData()->urls()) {
        // The drag is accepted for any kind of URL, so those that are not local files are left out
        // here; the list may end up empty.
        if (url.isLocalFile())
            files << url.toLocalFile();
    }
    event->acceptProposedAction();
    FormDropFiles(files);
}

// --- the list actions shared by the list pages ------------------------------

void TfrmDLGConfig::deleteSelectedRows(List list)
{
    // Read before act(), whose refresh fills the table again.
    const QList<int> rows = selectedRows(view(list));
    view(list)->setFocus();
    act([&] { m_model.deleteRows(list, rows); });
}

void TfrmDLGConfig::moveSelectedRow(List list, int step)
{
    int row = firstOrNone(selectedRows(view(list)));
    view(list)->setFocus();
    // row goes in as the selected row, or -1 for none, and comes out as the row to select. After a
    // reported error it is unchanged, so the same item is selected again.
    act([&] { row = m_model.moveRow(list, row, step); });
    if (row >= 0)
        selectOnly(view(list), row);
}

void TfrmDLGConfig::addFiles(List list)
{
    const QStringList files = m_dialogs.chooseOpenFiles(dlgAdd);
    view(list)->setFocus();
    // The folder changes only after the rows were added without an error. The test for an empty
    // list guards first(), which needs at least one element.
    act([&] {
        m_model.addFileRows(list, files);
        if (!files.isEmpty())
            m_model.changeToFolderOf(files.first());
    });
}

void TfrmDLGConfig::removeMissing(List list)
{
    view(list)->setFocus();
    const QList<int> missing = m_model.missingRows(list);
    if (missing.isEmpty()) {
        m_dialogs.showMessage(tr("Every item of the list exists on disk."));
        return;
    }
    // The user sees what would go before anything goes.
    constexpr int kListed = 15;
    QStringList shown;
    // At most kListed commands are named: 18 missing items give 15 lines and "and 3 more", while
    // exactly 15 give no extra line. first() must not be asked for more than the list holds, hence
    // the qMin.
    for (int row : missing.first(qMin(missing.size(), kListed)))
        shown << QStringLiteral("  ") + m_model.rows(list)[size_t(row)].item.command;
    if (missing.size() > kListed)
        shown << tr("  and %n more", nullptr, int(missing.size() - kListed));
    const QString question = tr("These items name files or folders that do not exist:\n\n%1\n\n"
                                "Remove them from the list?")
                                 .arg(shown.join(u'\n'));
    // Any answer other than Yes leaves the list as it was.
    if (m_dialogs.askYesNo(question) == DialogService::Yes)
        act([&] { m_model.deleteRows(list, missing); });
}

// --- the add-item, edit-item and add-directory actions ----------------------

void TfrmDLGConfig::addItem(List list, bool focusAfter)
{
    TfrmDLGEntry entry(m_platform, m_dialogs, editScript, this);
    QStringList forms;
    // If the names cannot be loaded, the error is reported and the dialog still opens, with an
    // empty list of forms.
    act([&] { forms = m_model.LoadFormNames(); });
    entry.setItem({}, forms);
    if (execDialog(entry) != QDialog::Accepted)
        return;
    const LaunchItem item = entry.item();
    act([&] {
        m_model.appendRow(list, makeItemRow(item));
        m_model.changeToFolderOf(item.command);
    });
    if (focusAfter)
        view(list)->setFocus();
}

void TfrmDLGConfig::editItem(List list, bool opensScripts)
{
    const int row = firstOrNone(selectedRows(view(list)));
    if (row < 0)
        return;
    // A copy, not a reference, because the refreshes and the replacement below could change the
    // row while the item is still in use.
    const LaunchItem item = m_model.rows(list)[size_t(row)].item;
    if (item.isDivider())
        return;
    const QString extension = extractFileExt(item.command).toLower();
    // Lower-cased above, so "RUN.QTX" counts as a script too. Without a script editor set, scripts
    // are edited in the entry form like other items.
    if (opensScripts && editScript && (extension == u".qtx" || extension == u".pnsc")) {
        // The editor runs inside the action, so an AppError it raises is reported. Cancelling
        // gives no name and leaves the row alone; otherwise the command alone changes and the
        // item's other fields are kept.
        act([&] {
            if (const std::optional<QString> edited = editScript(this, item.command, ScriptEdit::SaveOnOk)) {
                LaunchItem changed = item;
                changed.command = *edited;
                m_model.replaceRow(list, row, makeItemRow(changed));
            }
        });
    } else {
        TfrmDLGEntry entry(m_platform, m_dialogs, editScript, this);
        QStringList forms;
        act([&] { forms = m_model.LoadFormNames(); });
        entry.setItem(item, forms);
        if (execDialog(entry) == QDialog::Accepted)
            act([&] { m_model.replaceRow(list, row, makeItemRow(entry.item())); });
    }
    // The refreshes above refill the table, so the row is selected again, after a cancelled edit
    // as well.
    selectOnly(view(list), row);
    view(list)->setFocus();
}

void TfrmDLGConfig::addDirectory(List list)
{
    TfrmDLGAddDir dialog(m_dialogs, this);
    // Offers the filter kept from before; if reading it fails, the error is shown and the field
    // stays empty.
    act([&] { dialog.txtFilter->setText(m_model.storedFilter()); });
    if (execDialog(dialog) != QDialog::Accepted)
        return;
    // The dialog is only hidden once accepted, so its fields can still be read here.
    act([&] { m_model.addDirectoryRows(list, dialog.deDirectory->text(), dialog.txtFilter->text()); });
    view(list)->setFocus();
}
