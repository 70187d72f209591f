#include "gui/configdlg/frmdlgconfig.h"

#include "core/app/fileimages.h"
#include "core/common/apperror.h"
#include "core/common/texthelpers.h"
#include "gui/configdlg/dialogrows.h"
#include "gui/configdlg/frmdlgadddir.h"
#include "gui/configdlg/frmdlgentry.h"
#include "gui/configdlg/itemview.h"
#include "gui/resources/menuimages.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>

namespace {

// The band across the top of every page: its title, navy on white.
QLabel *headerBand(const QString &title, QWidget *parent)
{
    auto *label = new QLabel(title, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setFixedHeight(35);
    label->setFrameShape(QFrame::Box);
    QFont font = label->font();
    font.setPixelSize(21);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("QLabel { color: navy; background: white; }"));
    label->setAutoFillBackground(true);
    return label;
}

QToolButton *toolButton(const QString &name, const QString &hint, int image, const MenuImageList &images,
                        QWidget *parent)
{
    auto *button = namedControl<QToolButton>(parent, name, hint);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    button->setIcon(images.icon(image));
    button->setIconSize(QSize(MenuImageList::kSize, MenuImageList::kSize));
    return button;
}

QVBoxLayout *pageLayout(QWidget *page, const QString &header)
{
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(headerBand(header, page));
    return layout;
}

QWidget *page(const QString &name)
{
    auto *widget = new QWidget;
    widget->setObjectName(name);
    return widget;
}

QCheckBox *checkBox(const QString &name, const QString &text, QWidget *parent)
{
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(name);
    box->setAccessibleName(text);
    return box;
}

// Refills a box only when its entries differ, so its selection stays.
void setItems(QComboBox *box, const QStringList &entries)
{
    QStringList shown;
    for (int i = 0; i < box->count(); ++i)
        shown << box->itemText(i);
    if (shown != entries) {
        box->clear();
        box->addItems(entries);
    }
}

int firstOrNone(const QList<int> &rows)
{
    return rows.isEmpty() ? -1 : rows.first();
}

} // namespace

TfrmDLGConfig::TfrmDLGConfig(Platform &platform, DialogService &dialogs, const MenuImageList &images,
                             const QString &configFile, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      m_platform(platform), m_dialogs(dialogs), m_images(images), m_model(platform, configFile)
{
    setObjectName(QStringLiteral("frmDLGConfig"));
    setWindowTitle(QStringLiteral("quillTray Configuration"));
    setAcceptDrops(true);
    execDialog = [](QDialog &dialog) { return dialog.exec(); };

    createSelector();
    nbConfig = new QStackedWidget(this);
    nbConfig->setObjectName(QStringLiteral("nbConfig"));
    lvStartUp = createItemView(QStringLiteral("lvStartUp"), 75, this);
    lvShutDown = createItemView(QStringLiteral("lvShutDown"), 150, this);
    lvHourly = createItemView(QStringLiteral("lvHourly"), 150, this);
    nbConfig->addWidget(createCategoriesPage());
    nbConfig->addWidget(createCategoryPage());
    nbConfig->addWidget(createOptionsPage());
    nbConfig->addWidget(createListPage(QStringLiteral("pgAutoRunStartup"),
                                       QStringLiteral("Auto Run on Start-Up"), lvStartUp));
    nbConfig->addWidget(createListPage(QStringLiteral("pgAutoRunShutDown"),
                                       QStringLiteral("Auto Run on Shut-Down"), lvShutDown));
    nbConfig->addWidget(createFormsPage());
    nbConfig->addWidget(createAutoFormsPage());
    nbConfig->addWidget(
        createListPage(QStringLiteral("pgHourly"), QStringLiteral("Auto Run - Hourly"), lvHourly));

    OKButton = new QPushButton(QStringLiteral("OK"), this);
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
    setFixedSize(1083, 501);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TfrmDLGConfig::createSelector()
{
    tvSelector = namedControl<QTreeWidget>(this, QStringLiteral("tvSelector"), QStringLiteral("Pages"));
    tvSelector->setFixedWidth(440);
    tvSelector->setHeaderHidden(true);
    tvSelector->setIconSize(QSize(32, 32));
    tvSelector->setCursor(Qt::PointingHandCursor);
    tvSelector->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QFont font = tvSelector->font();
    font.setPixelSize(21);
    tvSelector->setFont(font);
    // Node text, parent node, page index, picture.
    struct Node {
        const char *text;
        int parent;
        int page;
        int image;
    };
    static constexpr Node kNodes[] = {
        {"Launcher Categories (Menu and Launcher)", -1, ConfigDialogModel::CategoriesPage,
         images::OpenFolder},
        {"Edit Category Content", 0, ConfigDialogModel::CategoryPage, images::Folder},
        {"Launcher Forms", -1, ConfigDialogModel::LauncherFormsPage, images::LauncherForms},
        {"Auto Run/Open", -1, ConfigDialogModel::StartUpPage, images::RebuildMenu},
        {"Auto Run on Start-Up", 3, ConfigDialogModel::StartUpPage, images::ScanFolder},
        {"Auto Run on Shut-Down", 3, ConfigDialogModel::ShutDownPage, images::Exit},
        {"Auto Open Launcher Forms", 3, ConfigDialogModel::AutoOpenFormsPage, images::LauncherForm},
        {"Auto Run Hourly", 3, ConfigDialogModel::HourlyPage, images::HelpContents},
        {"Options", -1, ConfigDialogModel::OptionsPage, images::Configuration},
    };
    QList<QTreeWidgetItem *> made;
    for (const Node &node : kNodes) {
        auto *item =
            node.parent < 0 ? new QTreeWidgetItem(tvSelector) : new QTreeWidgetItem(made[node.parent]);
        item->setText(0, QString::fromLatin1(node.text));
        item->setData(0, Qt::UserRole, node.page);
        item->setIcon(0, drawnMenuImage(node.image));
        made << item;
    }
    tvSelector->expandAll();
    keepSelectionVisible(tvSelector);
    connect(tvSelector, &QTreeWidget::itemClicked, this, &TfrmDLGConfig::tvSelectorClick);
    connect(tvSelector, &QTreeWidget::itemActivated, this, &TfrmDLGConfig::tvSelectorClick);
}

QWidget *TfrmDLGConfig::createCategoriesPage()
{
    QWidget *pg = page(QStringLiteral("pgCategories"));
    QVBoxLayout *layout = pageLayout(pg, QStringLiteral("Categories"));

    txtCat = namedControl<QLineEdit>(pg, QStringLiteral("txtCat"), QStringLiteral("Category name"));
    txtCat->setPlaceholderText(
        QStringLiteral("Enter category name here and press either Add button, do not hit enter"));
    QAction *add = txtCat->addAction(m_images.icon(images::OpenFolder), QLineEdit::TrailingPosition);
    add->setObjectName(QStringLiteral("txtCatButton"));
    add->setToolTip(QStringLiteral("Add to categories"));
    connect(add, &QAction::triggered, this, &TfrmDLGConfig::txtCatButtonClick);
    connect(txtCat, &QLineEdit::returnPressed, this, &TfrmDLGConfig::txtCatKeyPress);
    layout->addWidget(txtCat);

    auto *bar = new QToolBar(pg);
    btnAddCategory = toolButton(QStringLiteral("btnAddCategory"), QStringLiteral("Add to categories"),
                                images::OpenFolder, m_images, bar);
    ToolButton1 = toolButton(QStringLiteral("ToolButton1"), QStringLiteral("Delete selected from categories"),
                             images::Exit, m_images, bar);
    ToolButton4 =
        toolButton(QStringLiteral("ToolButton4"), QStringLiteral("Sort category list (Removes dividers!)"),
                   images::RebuildMenu, m_images, bar);
    ToolButton13 = toolButton(QStringLiteral("ToolButton13"), QStringLiteral("Move selected entry Up"),
                              images::Generic, m_images, bar);
    ToolButton14 = toolButton(QStringLiteral("ToolButton14"), QStringLiteral("Move selected entry Down"),
                              images::Generic, m_images, bar);
    ToolButton16 = toolButton(QStringLiteral("ToolButton16"), QStringLiteral("Insert divider"),
                              images::Divider, m_images, bar);
    ToolButton13->setArrowType(Qt::UpArrow);
    ToolButton14->setArrowType(Qt::DownArrow);
    for (QToolButton *button :
         {btnAddCategory, ToolButton1, ToolButton4, ToolButton13, ToolButton14, ToolButton16})
        bar->addWidget(button);
    connect(btnAddCategory, &QToolButton::clicked, this, &TfrmDLGConfig::txtCatButtonClick);
    connect(ToolButton1, &QToolButton::clicked, this, &TfrmDLGConfig::ToolButton1Click);
    connect(ToolButton4, &QToolButton::clicked, this, &TfrmDLGConfig::ToolButton4Click);
    connect(ToolButton13, &QToolButton::clicked, this, &TfrmDLGConfig::ToolButton13Click);
    connect(ToolButton14, &QToolButton::clicked, this, &TfrmDLGConfig::ToolButton14Click);
    connect(ToolButton16, &QToolButton::clicked, this, &TfrmDLGConfig::ToolButton16Click);
    layout->addWidget(bar);

    lbCats = namedControl<QListWidget>(pg, QStringLiteral("lbCats"), QStringLiteral("Categories"));
    layout->addWidget(lbCats, 1);
    return pg;
}

QWidget *TfrmDLGConfig::createCategoryPage()
{
    QWidget *pg = page(QStringLiteral("pgCategory"));
    QVBoxLayout *layout = pageLayout(pg, QStringLiteral("Categories Content"));

    cboCats = namedControl<QComboBox>(pg, QStringLiteral("cboCats"), QStringLiteral("Category"));
    connect(cboCats, &QComboBox::activated, this, &TfrmDLGConfig::cboCatsClick);
    layout->addWidget(cboCats);

    auto *bar = new QToolBar(pg);
    bar->setObjectName(QStringLiteral("ToolBar2"));
    struct Button {
        QToolButton **member;
        const char *name;
        const char *hint;
        int image;
        void (TfrmDLGConfig::*handler)();
    };
    const Button buttons[] = {
        {&btnAddItem, "btnAddItem", "Add Item", images::Generic, &TfrmDLGConfig::btnAddItemClick},
        {&btnEditItem, "btnEditItem", "Edit Item", images::Configuration, &TfrmDLGConfig::btnEditItemClick},
        {&btnAddFiles, "btnAddFiles", "Add items from file(s)", images::OpenFolder,
         &TfrmDLGConfig::btnAddFilesClick},
        {&btnAddDirectory, "btnAddDirectory", "Add items from a directory", images::Folder,
         &TfrmDLGConfig::btnAddDirectoryClick},
        {&btnAddApplication, "btnAddApplication", "Add Application...",
         FileTypeImageIndex(QStringLiteral("application.desktop")), &TfrmDLGConfig::btnAddApplicationClick},
        {&btnDivider, "btnDivider", "Insert seperator", images::Divider, &TfrmDLGConfig::btnDividerClick},
        {&btnCatMoveUp, "btnCatMoveUp", "Move Up", images::Generic, &TfrmDLGConfig::btnCatMoveUpClick},
        {&btnCatMoveDown, "btnCatMoveDown", "Move Down", images::Generic,
         &TfrmDLGConfig::btnCatMoveDownClick},
        {&btnCheckItems, "btnCheckItems", "Check all items exist on disk", images::ScanFolder,
         &TfrmDLGConfig::btnCheckItemsClick},
        {&btnDelete, "btnDelete", "Delete selected items", images::Exit, &TfrmDLGConfig::btnDeleteClick},
    };
    for (const Button &b : buttons) {
        *b.member =
            toolButton(QString::fromLatin1(b.name), QString::fromLatin1(b.hint), b.image, m_images, bar);
        bar->addWidget(*b.member);
        connect(*b.member, &QToolButton::clicked, this, b.handler);
    }
    btnCatMoveUp->setArrowType(Qt::UpArrow);
    btnCatMoveDown->setArrowType(Qt::DownArrow);
    cboMove = namedControl<QComboBox>(bar, QStringLiteral("cboMove"), QStringLiteral("Move to category"));
    cboMove->setToolTip(QStringLiteral("Move selected item to category"));
    cboMove->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    bar->addWidget(cboMove);
    // The move box ends a little before the tool bar's right end.
    bar->setContentsMargins(0, 0, 5, 0);
    connect(cboMove, &QComboBox::activated, this, &TfrmDLGConfig::cboMoveChange);
    layout->addWidget(bar);

    lvCategory = createItemView(QStringLiteral("lvCategory"), 150, pg);
    connect(lvCategory, &QTableWidget::cellDoubleClicked, this, &TfrmDLGConfig::lvCategoryDblClick);
    layout->addWidget(lvCategory, 1);
    return pg;
}

QWidget *TfrmDLGConfig::createOptionsPage()
{
    QWidget *pg = page(QStringLiteral("Page1"));
    QVBoxLayout *layout = pageLayout(pg, QStringLiteral("Options"));
    chkNotifications = checkBox(QStringLiteral("chkNotifications"),
                                QStringLiteral("Enable Notifications When Launching Items?"), pg);
    chkEnableStartUp =
        checkBox(QStringLiteral("chkEnableStartUp"), QStringLiteral("Enable Auto Run on Start-Up?"), pg);
    chkEnableShutDown =
        checkBox(QStringLiteral("chkEnableShutDown"), QStringLiteral("Enable Auto Run on Shut-Down?"), pg);
    chkEnableAutoForms = checkBox(QStringLiteral("chkEnableAutoForms"),
                                  QStringLiteral("Enable Opening of Launcher Forms at Start-Up?"), pg);
    cboLaunchOn = namedControl<QComboBox>(pg, QStringLiteral("cboLaunchOn"), QStringLiteral("Launch On"));
    cboLaunchOn->addItems({QStringLiteral("Double Click"), QStringLiteral("Single Click")});
    chkLauncherCommonFolders = checkBox(QStringLiteral("chkLauncherCommonFolders"),
                                        QStringLiteral("Show Buttons for Common User Folders?"), pg);

    const auto group = [pg](const QString &title, std::initializer_list<std::pair<QString, QWidget *>> rows) {
        auto *box = new QGroupBox(title, pg);
        auto *form = new QFormLayout(box);
        for (const auto &[label, control] : rows)
            form->addRow(rowLabel(label, 144, box), control);
        return box;
    };
    layout->addWidget(
        group(QStringLiteral("General"), {{QStringLiteral("Notifications : "), chkNotifications}}));
    layout->addWidget(
        group(QStringLiteral("Auto Run"), {{QStringLiteral("Enable Start-Up : "), chkEnableStartUp},
                                           {QStringLiteral("Enable Shut-Down : "), chkEnableShutDown},
                                           {QStringLiteral("Launcher Forms : "), chkEnableAutoForms}}));
    layout->addWidget(group(QStringLiteral("Launcher Form"),
                            {{QStringLiteral("Launch On : "), cboLaunchOn},
                             {QStringLiteral("Common Folders"), chkLauncherCommonFolders}}));
    layout->addStretch();

    for (QCheckBox *box : {chkNotifications, chkEnableStartUp, chkEnableShutDown, chkEnableAutoForms,
                           chkLauncherCommonFolders})
        connect(box, &QCheckBox::clicked, this, &TfrmDLGConfig::chkNotificationsClick);
    connect(cboLaunchOn, &QComboBox::activated, this, &TfrmDLGConfig::chkNotificationsClick);
    return pg;
}

QWidget *TfrmDLGConfig::createListPage(const QString &name, const QString &header, QTableWidget *view)
{
    QWidget *pg = page(name);
    QVBoxLayout *layout = pageLayout(pg, header);
    view->setParent(pg);
    layout->addWidget(view, 1);
    return pg;
}

QWidget *TfrmDLGConfig::createFormsPage()
{
    QWidget *pg = page(QStringLiteral("pgLauncherForms"));
    QVBoxLayout *layout = pageLayout(pg, QStringLiteral("Launcher Forms"));
    cboForms = namedControl<QComboBox>(pg, QStringLiteral("cboForms"), QStringLiteral("Launcher form"));
    layout->addWidget(cboForms);
    layout->addStretch();
    return pg;
}

QWidget *TfrmDLGConfig::createAutoFormsPage()
{
    QWidget *pg = page(QStringLiteral("pgAutoOpenForms"));
    QVBoxLayout *layout = pageLayout(pg, QStringLiteral("Auto Open Launcher Forms"));
    cboAutoFormSelect = namedControl<QComboBox>(pg, QStringLiteral("cboAutoFormSelect"),
                                                QStringLiteral("Launcher form to open"));
    lbAutoForms = namedControl<QListWidget>(pg, QStringLiteral("lbAutoForms"),
                                            QStringLiteral("Launcher forms opened at start-up"));
    layout->addWidget(cboAutoFormSelect);
    layout->addWidget(lbAutoForms, 1);
    return pg;
}

// --- loading, saving, page selection ---------------------------------------

void TfrmDLGConfig::act(const std::function<void()> &action)
{
    try {
        action();
    } catch (const AppError &error) {
        m_dialogs.showError(error.message());
    }
    showModel();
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
    case List::Category:
        break;
    }
    return lvCategory;
}

void TfrmDLGConfig::showModel()
{
    QStringList listed;
    for (int i = 0; i < lbCats->count(); ++i)
        listed << lbCats->item(i)->text();
    if (listed != m_model.categories) {
        const int selectedCategory = lbCats->currentRow();
        lbCats->clear();
        lbCats->addItems(m_model.categories);
        lbCats->setCurrentRow(qMin(selectedCategory, int(lbCats->count()) - 1));
    }
    setItems(cboCats, m_model.categoryBox);
    setItems(cboMove, m_model.categoryBox);
    cboCats->setCurrentIndex(m_model.shownCategory);
    cboMove->setCurrentIndex(-1);
    for (List list : {List::Category, List::StartUp, List::ShutDown, List::Hourly})
        fillItemView(view(list), m_model.rows(list), m_images);

    const ConfigDialogModel::Options &o = m_model.options;
    chkNotifications->setChecked(o.notifications);
    chkEnableStartUp->setChecked(o.enableStartUp);
    chkEnableShutDown->setChecked(o.enableShutDown);
    chkEnableAutoForms->setChecked(o.enableAutoForms);
    cboLaunchOn->setCurrentIndex(o.launchOnSingle ? 1 : 0);
    chkLauncherCommonFolders->setChecked(o.commonFolders);
    setItems(cboForms, m_model.forms);
    setItems(cboAutoFormSelect, m_model.forms);
    lbAutoForms->clear();
    lbAutoForms->addItems(m_model.autoForms);
}

void TfrmDLGConfig::FormCreate()
{
    lbCats->setCurrentRow(-1);
    cboForms->clear();
    act([&] { m_model.FormCreate(); });
    cboForms->setCurrentIndex(cboForms->count() ? 0 : -1);
    tvSelector->setCurrentItem(tvSelector->topLevelItem(0));
    nbConfig->setCurrentIndex(ConfigDialogModel::CategoriesPage);
}

void TfrmDLGConfig::showConfiguration()
{
    show();
    FormCreate();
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
    const QTreeWidgetItem *node = tvSelector->currentItem();
    if (!node)
        return;
    const int pageIndex = node->data(0, Qt::UserRole).toInt();
    nbConfig->setCurrentIndex(pageIndex);
    act([&] { m_model.selectPage(pageIndex); });
}

void TfrmDLGConfig::cboCatsClick()
{
    act([&] { m_model.cboCatsClick(cboCats->currentIndex()); });
}

void TfrmDLGConfig::OKButtonClick()
{
    act([&] {
        m_model.SaveAllPages();
        m_model.SaveCategoryList();
    });
    close();
}

void TfrmDLGConfig::closeEvent(QCloseEvent *event)
{
    // Closing hides the window; it is kept for the next opening.
    SaveAllPages();
    if (buildTrayMenu)
        buildTrayMenu();
    event->accept();
}

// --- categories page --------------------------------------------------------

void TfrmDLGConfig::txtCatButtonClick()
{
    act([&] {
        if (m_model.addCategory(txtCat->text()))
            txtCat->clear();
    });
}

void TfrmDLGConfig::txtCatKeyPress()
{
    txtCatButtonClick();
}

void TfrmDLGConfig::ToolButton1Click()
{
    const int row = lbCats->currentRow();
    if (row < 0 || !lbCats->currentItem()->isSelected())
        return;
    act([&] { txtCat->setText(m_model.deleteCategory(row)); });
    lbCats->setCurrentRow(-1);
}

void TfrmDLGConfig::ToolButton4Click()
{
    act([&] { m_model.sortCategories(); });
    lbCats->setCurrentRow(-1);
}

void TfrmDLGConfig::ToolButton13Click()
{
    int row = lbCats->currentItem() && lbCats->currentItem()->isSelected() ? lbCats->currentRow() : -1;
    act([&] { row = m_model.moveCategory(row, -1); });
    lbCats->setCurrentRow(row);
}

void TfrmDLGConfig::ToolButton14Click()
{
    int row = lbCats->currentItem() && lbCats->currentItem()->isSelected() ? lbCats->currentRow() : -1;
    act([&] { row = m_model.moveCategory(row, 1); });
    lbCats->setCurrentRow(row);
}

void TfrmDLGConfig::ToolButton16Click()
{
    const int row = lbCats->currentItem() && lbCats->currentItem()->isSelected() ? lbCats->currentRow() : -1;
    act([&] { m_model.insertCategoryDivider(row); });
    lbCats->setCurrentRow(-1);
}

// --- category contents page -------------------------------------------------

void TfrmDLGConfig::btnDeleteClick()
{
    const QList<int> rows = selectedRows(lvCategory);
    lvCategory->setFocus();
    act([&] { m_model.deleteRows(List::Category, rows); });
}

void TfrmDLGConfig::btnAddFilesClick()
{
    if (m_model.shownCategory < 0)
        return;
    const QStringList files = m_dialogs.chooseOpenFiles(dlgAdd);
    lvCategory->setFocus();
    act([&] {
        m_model.addFileRows(List::Category, files);
        if (!files.isEmpty())
            m_model.changeToFolderOf(files.first());
    });
}

void TfrmDLGConfig::btnCheckItemsClick()
{
    lvCategory->setFocus();
    act([&] { m_model.removeMissingRows(List::Category); });
}

void TfrmDLGConfig::btnDividerClick()
{
    int row = -1;
    act([&] { row = m_model.appendDivider(List::Category); });
    selectOnly(lvCategory, row);
    lvCategory->setFocus();
}

void TfrmDLGConfig::btnCatMoveUpClick()
{
    int row = firstOrNone(selectedRows(lvCategory));
    lvCategory->setFocus();
    act([&] { row = m_model.moveRow(List::Category, row, -1); });
    if (row >= 0)
        selectOnly(lvCategory, row);
}

void TfrmDLGConfig::btnCatMoveDownClick()
{
    int row = firstOrNone(selectedRows(lvCategory));
    lvCategory->setFocus();
    act([&] { row = m_model.moveRow(List::Category, row, 1); });
    if (row >= 0)
        selectOnly(lvCategory, row);
}

void TfrmDLGConfig::cboMoveChange()
{
    const int row = firstOrNone(selectedRows(lvCategory));
    if (row < 0)
        return;
    const QString target = cboMove->currentText();
    lvCategory->setFocus();
    act([&] { m_model.moveRowToCategory(row, target); });
}

void TfrmDLGConfig::btnEditItemClick()
{
    editItem(List::Category, true);
}

void TfrmDLGConfig::lvCategoryDblClick()
{
    editItem(List::Category, true);
}

void TfrmDLGConfig::btnAddItemClick()
{
    addItem(List::Category, false);
}

void TfrmDLGConfig::btnAddDirectoryClick()
{
    addDirectory(List::Category);
}

void TfrmDLGConfig::btnAddApplicationClick()
{
    // As files added from the file chooser: the ".desktop" files are the
    // commands, their names the captions.
    if (m_model.shownCategory < 0)
        return;
    const QStringList files = m_dialogs.chooseApplications(true);
    lvCategory->setFocus();
    act([&] { m_model.addFileRows(List::Category, files); });
}

void TfrmDLGConfig::FormDropFiles(const QStringList &files)
{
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
        if (url.isLocalFile())
            files << url.toLocalFile();
    }
    event->acceptProposedAction();
    FormDropFiles(files);
}

// --- options page -----------------------------------------------------------

void TfrmDLGConfig::chkNotificationsClick()
{
    ConfigDialogModel::Options &o = m_model.options;
    o.notifications = chkNotifications->isChecked();
    o.enableStartUp = chkEnableStartUp->isChecked();
    o.enableShutDown = chkEnableShutDown->isChecked();
    o.enableAutoForms = chkEnableAutoForms->isChecked();
    o.launchOnSingle = cboLaunchOn->currentIndex() == 1;
    o.commonFolders = chkLauncherCommonFolders->isChecked();
    SaveAllPages();
}

// --- the add-item, edit-item and add-directory actions ----------------------

void TfrmDLGConfig::addItem(List list, bool focusAfter)
{
    TfrmDLGEntry entry(m_platform, m_dialogs, editScript, this);
    QStringList forms;
    act([&] { forms = m_model.LoadFormNames(); });
    entry.setItem({}, forms);
    if (execDialog(entry) != QDialog::Accepted)
        return;
    const LaunchItem item = entry.item();
    act([&] {
        m_model.appendRow(list, MakeItemRow(item));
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
    const LaunchItem item = m_model.rows(list)[size_t(row)].item;
    if (item.isDivider())
        return;
    const QString extension = ExtractFileExt(item.command).toLower();
    if (opensScripts && editScript && (extension == u".qtx" || extension == u".pnsc")) {
        act([&] {
            if (const std::optional<QString> edited = editScript(this, item.command, ScriptEdit::SaveOnOk)) {
                LaunchItem changed = item;
                changed.command = *edited;
                m_model.replaceRow(list, row, MakeItemRow(changed));
            }
        });
    } else {
        TfrmDLGEntry entry(m_platform, m_dialogs, editScript, this);
        QStringList forms;
        act([&] { forms = m_model.LoadFormNames(); });
        entry.setItem(item, forms);
        if (execDialog(entry) == QDialog::Accepted)
            act([&] { m_model.replaceRow(list, row, MakeItemRow(entry.item())); });
    }
    selectOnly(view(list), row);
    view(list)->setFocus();
}

void TfrmDLGConfig::addDirectory(List list)
{
    TfrmDLGAddDir dialog(m_dialogs, this);
    act([&] { dialog.txtFilter->setText(m_model.storedFilter()); });
    if (execDialog(dialog) != QDialog::Accepted)
        return;
    act([&] { m_model.addDirectoryRows(list, dialog.deDirectory->text(), dialog.txtFilter->text()); });
    view(list)->setFocus();
}
