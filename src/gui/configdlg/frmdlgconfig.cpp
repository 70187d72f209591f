#include "gui/configdlg/frmdlgconfig.h"

#include "core/app/fileimages.h"
#include "core/common/apperror.h"
#include "core/common/texthelpers.h"
#include "core/config/colornames.h"
#include "gui/app/globalhotkey.h"
#include "gui/configdlg/dialogrows.h"
#include "gui/configdlg/frmdlgadddir.h"
#include "gui/configdlg/frmdlgentry.h"
#include "gui/configdlg/hotkeybox.h"
#include "gui/configdlg/itemview.h"
#include "gui/launchers/formcolors.h"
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
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>

#include <span>

namespace {

// The band across the top of every page: its title, navy on white, in the
// desktop's font made bold.
QLabel *headerBand(const QString &title, QWidget *parent)
{
    auto *label = new QLabel(title, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Box);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setFixedHeight(qMax(35, QFontMetrics(font).height() + 12));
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

// The selected entry of a list box, -1 when none is.
int selectedEntry(const QListWidget *list)
{
    return list->currentItem() && list->currentItem()->isSelected() ? list->currentRow() : -1;
}

// A tool button of a list page: its name, hint, picture and handler.
struct ToolAction {
    QToolButton **member;
    const char *name;
    const char *hint;
    int image;
    void (TfrmDLGConfig::*handler)();
};

QToolBar *toolBar(TfrmDLGConfig *frm, const MenuImageList &images, const QString &name,
                  std::span<const ToolAction> actions)
{
    auto *bar = new QToolBar;
    bar->setObjectName(name);
    for (const ToolAction &a : actions) {
        const QString hint = QString::fromLatin1(a.hint);
        *a.member = toolButton(QString::fromLatin1(a.name), hint, a.image, images, bar);
        if (hint == u"Move Up")
            (*a.member)->setArrowType(Qt::UpArrow);
        else if (hint == u"Move Down")
            (*a.member)->setArrowType(Qt::DownArrow);
        bar->addWidget(*a.member);
        QObject::connect(*a.member, &QToolButton::clicked, frm, a.handler);
    }
    return bar;
}

// A group of the options and form pages: rows of a bold right-aligned label
// and a control.
QFormLayout *labelledGroup(QBoxLayout *layout, const QString &title, int labelWidth,
                           std::initializer_list<std::pair<QString, QWidget *>> rows)
{
    auto *box = new QGroupBox(title);
    layout->addWidget(box);
    auto *form = new QFormLayout(box);
    for (const auto &[label, control] : rows)
        form->addRow(rowLabel(label, labelWidth, box), control);
    return form;
}

// A spin box beside the scroll bar it mirrors.
QWidget *pairedControls(QSpinBox *spin, QScrollBar *bar)
{
    auto *pair = new QWidget;
    auto *row = new QHBoxLayout(pair);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(spin);
    row->addWidget(bar, 1);
    return pair;
}

// The swatch a colour button shows.
QIcon colorSwatch(qint32 color, const QPalette &palette)
{
    QPixmap swatch(40, 16);
    const QColor shown = ColorFromNumber(color, palette);
    swatch.fill(shown.isValid() ? shown : palette.color(QPalette::Button));
    return QIcon(swatch);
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
    // The widest a launcher form may be is the screen's width.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        m_model.maxFormWidth = qMax(screen->geometry().width(), formlimits::kMinWidth);
    lvStartUp = createItemView(QStringLiteral("lvStartUp"), this);
    lvShutDown = createItemView(QStringLiteral("lvShutDown"), this);
    lvHourly = createItemView(QStringLiteral("lvHourly"), this);
    using C = TfrmDLGConfig;
    const ToolAction startUp[] = {
        {&btnAddStartUpItem, "btnAddStartUpItem", "Add Item", images::Generic, &C::btnAddStartUpItemClick},
        {&btnEditStartupItem, "btnEditStartupItem", "Edit Item", images::Configuration,
         &C::btnEditStartupItemClick},
        {&btnMoveStartUpItemUp, "btnMoveStartUpItemUp", "Move Up", images::Generic,
         &C::btnMoveStartUpItemUpClick},
        {&btnMoveStartupItemDown, "btnMoveStartupItemDown", "Move Down", images::Generic,
         &C::btnMoveStartupItemDownClick},
        {&btnDeleteStartupItem, "btnDeleteStartupItem", "Delete selected items", images::Exit,
         &C::btnDeleteStartupItemClick},
    };
    const ToolAction shutDown[] = {
        {&btnAddItem2, "btnAddItem2", "Add Item", images::Generic, &C::btnAddItem2Click},
        {&btnEditItem2, "btnEditItem2", "Edit Item", images::Configuration, &C::btnEditItem2Click},
        {&btnCatMoveUp2, "btnCatMoveUp2", "Move Up", images::Generic, &C::btnCatMoveUp2Click},
        {&btnCatMoveDown2, "btnCatMoveDown2", "Move Down", images::Generic, &C::btnCatMoveDown2Click},
        {&btnDelete2, "btnDelete2", "Delete selected items", images::Exit, &C::btnDelete2Click},
    };
    const ToolAction hourly[] = {
        {&btnAddItemHourly, "btnAddItemHourly", "Add Item", images::Generic, &C::btnAddItemHourlyClick},
        {&btnEditItemHourly, "btnEditItemHourly", "Edit Item", images::Configuration,
         &C::btnEditItemHourlyClick},
        {&btnAddFilesHourly, "btnAddFilesHourly", "Add items from file(s)", images::OpenFolder,
         &C::btnAddFilesHourlyClick},
        {&btnAddDirectoryHourly, "btnAddDirectoryHourly", "Add items from a directory", images::Folder,
         &C::btnAddDirectoryHourlyClick},
        {&btnCatMoveUpHourly, "btnCatMoveUpHourly", "Move Up", images::Generic, &C::btnCatMoveUpHourlyClick},
        {&btnCatMoveDown3, "btnCatMoveDown3", "Move Down", images::Generic, &C::btnCatMoveDown3Click},
        {&btnCheckItemsHourly, "btnCheckItemsHourly", "Check all items exist on disk", images::ScanFolder,
         &C::btnCheckItemsHourlyClick},
        {&btnDeleteHourly, "btnDeleteHourly", "Delete selected items", images::Exit,
         &C::btnDeleteHourlyClick},
    };
    connect(lvHourly, &QTableWidget::cellDoubleClicked, this, &TfrmDLGConfig::lvHourlyDblClick);
    nbConfig->addWidget(createCategoriesPage());
    nbConfig->addWidget(createCategoryPage());
    nbConfig->addWidget(createOptionsPage());
    nbConfig->addWidget(createListPage(QStringLiteral("pgAutoRunStartup"),
                                       QStringLiteral("Auto Run on Start-Up"), lvStartUp,
                                       toolBar(this, m_images, QStringLiteral("tbStartUp"), startUp)));
    nbConfig->addWidget(createListPage(QStringLiteral("pgAutoRunShutDown"),
                                       QStringLiteral("Auto Run on Shut-Down"), lvShutDown,
                                       toolBar(this, m_images, QStringLiteral("tbShutDown"), shutDown)));
    nbConfig->addWidget(createFormsPage());
    nbConfig->addWidget(createAutoFormsPage());
    nbConfig->addWidget(createListPage(QStringLiteral("pgHourly"), QStringLiteral("Auto Run - Hourly"),
                                       lvHourly,
                                       toolBar(this, m_images, QStringLiteral("tbHourly"), hourly)));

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
    // As wide as its longest caption, in whatever font the desktop uses.
    tvSelector->setFixedWidth(static_cast<QAbstractItemView *>(tvSelector)->sizeHintForColumn(0) +
                              2 * tvSelector->frameWidth() + 8);
    keepSelectionVisible(tvSelector);
    connect(tvSelector, &QTreeWidget::itemClicked, this, &TfrmDLGConfig::tvSelectorClick);
    connect(tvSelector, &QTreeWidget::itemActivated, this, &TfrmDLGConfig::tvSelectorClick);
}

QWidget *TfrmDLGConfig::createCategoriesPage()
{
    QWidget *pg = page(QStringLiteral("pgCategories"));
    QVBoxLayout *layout = pageLayout(pg, QStringLiteral("Categories"));

    txtCat = namedControl<QLineEdit>(pg, QStringLiteral("txtCat"), QStringLiteral("Category name"));
    txtCat->setPlaceholderText(QStringLiteral("Type a category name, then press Enter or an Add button"));
    QAction *add = txtCat->addAction(m_images.icon(images::OpenFolder), QLineEdit::TrailingPosition);
    add->setObjectName(QStringLiteral("txtCatButton"));
    add->setToolTip(QStringLiteral("Add to categories"));
    // The field draws the action as a button of its own: it gets the hint
    // and a name for the accessibility bus too.
    for (QToolButton *button : txtCat->findChildren<QToolButton *>()) {
        button->setToolTip(add->toolTip());
        button->setAccessibleName(add->toolTip());
    }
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
        {&btnDivider, "btnDivider", "Insert separator", images::Divider, &TfrmDLGConfig::btnDividerClick},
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

    lvCategory = createItemView(QStringLiteral("lvCategory"), pg);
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

    labelledGroup(layout, QStringLiteral("General"), 144,
                  {{QStringLiteral("Notifications : "), chkNotifications}});
    labelledGroup(layout, QStringLiteral("Auto Run"), 144,
                  {{QStringLiteral("Enable Start-Up : "), chkEnableStartUp},
                   {QStringLiteral("Enable Shut-Down : "), chkEnableShutDown},
                   {QStringLiteral("Launcher Forms : "), chkEnableAutoForms}});
    labelledGroup(layout, QStringLiteral("Launcher Form"), 144,
                  {{QStringLiteral("Launch On : "), cboLaunchOn},
                   {QStringLiteral("Common Folders"), chkLauncherCommonFolders}});
    layout->addWidget(new HotkeyBox(
        m_dialogs, m_model.configFile(), GlobalHotkey::available(),
        [this] {
            if (buildTrayMenu)
                buildTrayMenu();
        },
        pg));
    layout->addStretch();

    for (QCheckBox *box : {chkNotifications, chkEnableStartUp, chkEnableShutDown, chkEnableAutoForms,
                           chkLauncherCommonFolders})
        connect(box, &QCheckBox::clicked, this, &TfrmDLGConfig::chkNotificationsClick);
    connect(cboLaunchOn, &QComboBox::activated, this, &TfrmDLGConfig::chkNotificationsClick);
    return pg;
}

QWidget *TfrmDLGConfig::createListPage(const QString &name, const QString &header, QTableWidget *view,
                                       QWidget *toolBar)
{
    QWidget *pg = page(name);
    QVBoxLayout *layout = pageLayout(pg, header);
    toolBar->setParent(pg);
    layout->addWidget(toolBar);
    view->setParent(pg);
    layout->addWidget(view, 1);
    return pg;
}

QWidget *TfrmDLGConfig::createFormsPage()
{
    QWidget *pg = page(QStringLiteral("pgLauncherForms"));
    QVBoxLayout *layout = pageLayout(pg, QStringLiteral("Launcher Forms"));

    const ToolAction actions[] = {
        {&ToolButton23, "ToolButton23", "Save form", images::Configuration,
         &TfrmDLGConfig::ToolButton23Click},
        {&ToolButton31, "ToolButton31", "New form", images::LauncherForm, &TfrmDLGConfig::ToolButton31Click},
        {&ToolButton32, "ToolButton32", "Delete form", images::Exit, &TfrmDLGConfig::ToolButton32Click},
    };
    QToolBar *bar = toolBar(this, m_images, QStringLiteral("tbLauncherForms"), actions);
    cboForms = namedControl<QComboBox>(bar, QStringLiteral("cboForms"), QStringLiteral("Launcher form"));
    cboForms->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    bar->insertWidget(bar->actions().value(0), cboForms);
    // The form box ends a little before the tool bar's right end.
    bar->setContentsMargins(0, 0, 5, 0);
    connect(cboForms, &QComboBox::activated, this, &TfrmDLGConfig::cboFormsClick);
    layout->addWidget(bar);

    pcForms = namedControl<QTabWidget>(pg, QStringLiteral("pcForms"), QStringLiteral("Form pages"));
    pcForms->addTab(createFormContentTab(), QStringLiteral("Form Content"));
    pcForms->addTab(createFormSettingsTab(), QStringLiteral("Form Settings"));
    pcForms->addTab(createFormStyleTab(), QStringLiteral("Form Style"));
    layout->addWidget(pcForms, 1);

    stFormsNotice = new QLabel(
        QStringLiteral("Changes to existing and showing forms will not be reflected until form is closed and "
                       "re-opened!\nOr, experimentally you can click the \"Refresh\" button to reload the "
                       "launcher form.  This is an experimental feature!"),
        pg);
    stFormsNotice->setObjectName(QStringLiteral("stFormsNotice"));
    // As tall as its wrapped lines need: a fixed height cut them.
    stFormsNotice->setWordWrap(true);
    QFont font = stFormsNotice->font();
    font.setBold(true);
    font.setItalic(true);
    stFormsNotice->setFont(font);
    stFormsNotice->setStyleSheet(QStringLiteral("QLabel { color: red; }"));
    layout->addWidget(stFormsNotice);
    return pg;
}

QWidget *TfrmDLGConfig::createFormContentTab()
{
    auto *tab = page(QStringLiteral("tsFormContent"));
    auto *layout = new QVBoxLayout(tab);
    const ToolAction actions[] = {
        {&ToolButton10, "ToolButton10", "Add Button", images::Generic, &TfrmDLGConfig::ToolButton10Click},
        {&ToolButton15, "ToolButton15", "Edit Button", images::Configuration,
         &TfrmDLGConfig::ToolButton15Click},
        {&ToolButton21, "ToolButton21", "Delete selected buttons", images::Exit,
         &TfrmDLGConfig::ToolButton21Click},
    };
    layout->addWidget(toolBar(this, m_images, QStringLiteral("tbFormContent"), actions));
    lvForms = createItemView(QStringLiteral("lvForms"), tab);
    connect(lvForms, &QTableWidget::cellDoubleClicked, this, &TfrmDLGConfig::ToolButton15Click);
    layout->addWidget(lvForms, 1);
    return tab;
}

QWidget *TfrmDLGConfig::createFormSettingsTab()
{
    auto *tab = page(QStringLiteral("tsFormSettings"));
    auto *layout = new QVBoxLayout(tab);
    txtFormCaption =
        namedControl<QLineEdit>(tab, QStringLiteral("txtFormCaption"), QStringLiteral("Caption"));
    seWidth = namedControl<QSpinBox>(tab, QStringLiteral("seWidth"), QStringLiteral("Width"));
    seWidth->setFixedWidth(120);
    sbFormWidth = namedControl<QScrollBar>(tab, QStringLiteral("sbFormWidth"), QStringLiteral("Width"));
    sbFormWidth->setOrientation(Qt::Horizontal);
    seWidth->setRange(formlimits::kMinWidth, m_model.maxFormWidth);
    sbFormWidth->setRange(formlimits::kMinWidth, m_model.maxFormWidth);
    chkFormStayOnTop =
        checkBox(QStringLiteral("chkFormStayOnTop"), QStringLiteral("Stay On Top Of Other Windows ? "), tab);
    chkFormShowInTaskBar =
        checkBox(QStringLiteral("chkFormShowInTaskBar"), QStringLiteral("Show in Task Bar?"), tab);
    chkFormShowMenuButton =
        checkBox(QStringLiteral("chkFormShowMenuButton"), QStringLiteral("Show Menu Button ? "), tab);
    chkFormShowCloseButton =
        checkBox(QStringLiteral("chkFormShowCloseButton"), QStringLiteral("Show Close Button ? "), tab);
    chkFormShowReloadButton =
        checkBox(QStringLiteral("chkFormShowReloadButton"), QStringLiteral("Show Reload Button ? "), tab);
    chkFormHideCaptionBar = checkBox(QStringLiteral("chkFormHideCaptionBar"),
                                     QStringLiteral("Hide The Caption Bar Entirely ? "), tab);
    chkFormHideCaptionBar->setToolTip(QStringLiteral(
        "Hiding the caption bar means you will not be able to move the launcher form at all!"));

    labelledGroup(layout, QStringLiteral("General"), 160,
                  {{QStringLiteral("Caption : "), txtFormCaption},
                   {QStringLiteral("Width : "), pairedControls(seWidth, sbFormWidth)}});
    labelledGroup(layout, QStringLiteral("Options"), 160,
                  {{QStringLiteral("Stay On Top : "), chkFormStayOnTop},
                   {QStringLiteral("Taskbar : "), chkFormShowInTaskBar},
                   {QStringLiteral("Menu Button : "), chkFormShowMenuButton},
                   {QStringLiteral("Close Button : "), chkFormShowCloseButton},
                   {QStringLiteral("Reload Button : "), chkFormShowReloadButton},
                   {QStringLiteral("Caption Bar : "), chkFormHideCaptionBar}});
    layout->addStretch();

    connect(txtFormCaption, &QLineEdit::textChanged, this, &TfrmDLGConfig::txtFormCaptionChange);
    connect(sbFormWidth, &QScrollBar::valueChanged, this, &TfrmDLGConfig::sbFormWidthChange);
    connect(seWidth, &QSpinBox::valueChanged, this, &TfrmDLGConfig::seWidthEditingDone);
    for (QCheckBox *box : {chkFormStayOnTop, chkFormShowInTaskBar, chkFormShowMenuButton,
                           chkFormShowCloseButton, chkFormShowReloadButton})
        connect(box, &QCheckBox::clicked, this, &TfrmDLGConfig::chkFormStayOnTopClick);
    connect(chkFormHideCaptionBar, &QCheckBox::clicked, this, &TfrmDLGConfig::chkFormHideCaptionBarClick);
    return tab;
}

QWidget *TfrmDLGConfig::createFormStyleTab()
{
    auto *tab = page(QStringLiteral("tsFormStyle"));
    auto *layout = new QVBoxLayout(tab);
    chkFormFlatButtons =
        checkBox(QStringLiteral("chkFormFlatButtons"), QStringLiteral("Show Flat Buttons ? "), tab);
    seFormButtonHeight =
        namedControl<QSpinBox>(tab, QStringLiteral("seFormButtonHeight"), QStringLiteral("Button Height"));
    sbButtonHeight =
        namedControl<QScrollBar>(tab, QStringLiteral("sbButtonHeight"), QStringLiteral("Button Height"));
    sbButtonHeight->setOrientation(Qt::Horizontal);
    seFormButtonHeight->setRange(formlimits::kMinButtonHeight, formlimits::kMaxButtonHeight);
    sbButtonHeight->setRange(formlimits::kMinButtonHeight, formlimits::kMaxButtonHeight);
    const auto colorButton = [&](const char *name, const QString &accessibleName) {
        auto *button = namedControl<QToolButton>(tab, QString::fromLatin1(name), accessibleName);
        button->setIconSize(QSize(40, 16));
        connect(button, &QToolButton::clicked, this, [this, button] { colorButtonClick(button); });
        return button;
    };
    cbBackGround = colorButton("cbBackGround", QStringLiteral("Form BG Color"));
    cbForeColor = colorButton("cbForeColor", QStringLiteral("Form FG Color"));
    cbCaptionBackground = colorButton("cbCaptionBackground", QStringLiteral("Caption BG Color"));
    cbCaptionForeColor = colorButton("cbCaptionForeColor", QStringLiteral("Caption FG Color"));
    seFormFontSize =
        namedControl<QSpinBox>(tab, QStringLiteral("seFormFontSize"), QStringLiteral("Font Size"));
    seFormFontSize->setRange(formlimits::kMinFontSize, formlimits::kMaxFontSize);

    labelledGroup(layout, QStringLiteral("Buttons"), 160,
                  {{QStringLiteral("Button Style : "), chkFormFlatButtons},
                   {QStringLiteral("Button Height : "), pairedControls(seFormButtonHeight, sbButtonHeight)}});
    labelledGroup(layout, QStringLiteral("Color Scheme"), 160,
                  {{QStringLiteral("Form BG Color : "), cbBackGround},
                   {QStringLiteral("Form FG Color : "), cbForeColor},
                   {QStringLiteral("Caption BG Color : "), cbCaptionBackground},
                   {QStringLiteral("Caption FG Color : "), cbCaptionForeColor}});
    labelledGroup(layout, QStringLiteral("Other"), 160, {{QStringLiteral("Font Size : "), seFormFontSize}});
    layout->addStretch();

    connect(chkFormFlatButtons, &QCheckBox::clicked, this, &TfrmDLGConfig::chkFormStayOnTopClick);
    connect(sbButtonHeight, &QScrollBar::valueChanged, this, &TfrmDLGConfig::sbButtonHeightChange);
    connect(seFormButtonHeight, &QSpinBox::valueChanged, this, &TfrmDLGConfig::seFormButtonHeightEditingDone);
    connect(seFormFontSize, &QSpinBox::valueChanged, this, &TfrmDLGConfig::txtFormCaptionChange);
    return tab;
}

QWidget *TfrmDLGConfig::createAutoFormsPage()
{
    QWidget *pg = page(QStringLiteral("pgAutoOpenForms"));
    QVBoxLayout *layout = pageLayout(pg, QStringLiteral("Auto Open Launcher Forms"));
    using C = TfrmDLGConfig;
    const ToolAction actions[] = {
        {&btnDeleteAutoForm, "btnDeleteAutoForm", "Delete selected items", images::Exit,
         &C::btnDeleteAutoFormClick},
        {&btnMoveAutoFormUp, "btnMoveAutoFormUp", "Move Up", images::Generic, &C::btnMoveAutoFormUpClick},
        {&btnMoveAutoFormDown, "btnMoveAutoFormDown", "Move Down", images::Generic,
         &C::btnMoveAutoFormDownClick},
        {&btnAddAutoForm, "btnAddAutoForm", "Add Item", images::LauncherForm, &C::btnAddAutoFormClick},
    };
    QToolBar *bar = toolBar(this, m_images, QStringLiteral("tbAutoForm"), actions);
    cboAutoFormSelect = namedControl<QComboBox>(bar, QStringLiteral("cboAutoFormSelect"),
                                                QStringLiteral("Launcher form to open"));
    cboAutoFormSelect->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    bar->addWidget(cboAutoFormSelect);
    ToolButton35 =
        toolButton(QStringLiteral("ToolButton35"), QStringLiteral("Remove forms that do not exist"),
                   images::ScanFolder, m_images, bar);
    bar->addWidget(ToolButton35);
    connect(ToolButton35, &QToolButton::clicked, this, &TfrmDLGConfig::ToolButton35Click);
    connect(cboAutoFormSelect, &QComboBox::activated, this, &TfrmDLGConfig::cboAutoFormSelectClick);
    layout->addWidget(bar);
    lbAutoForms = namedControl<QListWidget>(pg, QStringLiteral("lbAutoForms"),
                                            QStringLiteral("Launcher forms opened at start-up"));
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
    case List::FormButtons:
        return lvForms;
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
    for (List list : {List::Category, List::StartUp, List::ShutDown, List::Hourly, List::FormButtons})
        fillItemView(view(list), m_model.rows(list), m_images);

    const ConfigDialogModel::Options &o = m_model.options;
    chkNotifications->setChecked(o.notifications);
    chkEnableStartUp->setChecked(o.enableStartUp);
    chkEnableShutDown->setChecked(o.enableShutDown);
    chkEnableAutoForms->setChecked(o.enableAutoForms);
    cboLaunchOn->setCurrentIndex(o.launchOnSingle ? 1 : 0);
    chkLauncherCommonFolders->setChecked(o.commonFolders);
    setItems(cboForms, m_model.forms);
    cboForms->setCurrentIndex(m_model.shownForm);
    setItems(cboAutoFormSelect, m_model.autoFormChoices);
    QStringList autoForms;
    for (int i = 0; i < lbAutoForms->count(); ++i)
        autoForms << lbAutoForms->item(i)->text();
    if (autoForms != m_model.autoForms) {
        lbAutoForms->clear();
        lbAutoForms->addItems(m_model.autoForms);
    }
    showForm();
}

void TfrmDLGConfig::showForm()
{
    m_showingForm = true;
    const FormSettings &f = m_model.form;
    // Text set only when it differs, so the cursor stays where the user types.
    if (txtFormCaption->text() != f.caption)
        txtFormCaption->setText(f.caption);
    seWidth->setValue(f.width);
    sbFormWidth->setValue(f.width);
    chkFormStayOnTop->setChecked(f.stayOnTop);
    chkFormShowInTaskBar->setChecked(f.showTaskBar);
    chkFormShowMenuButton->setChecked(f.showMenuButton);
    chkFormShowCloseButton->setChecked(f.showCloseButton);
    chkFormShowReloadButton->setChecked(f.showReloadButton);
    chkFormHideCaptionBar->setChecked(f.hideCaption);
    chkFormFlatButtons->setChecked(f.flatButtons);
    seFormButtonHeight->setValue(f.buttonHeight);
    sbButtonHeight->setValue(f.buttonHeight);
    for (QToolButton *button : {cbBackGround, cbForeColor, cbCaptionBackground, cbCaptionForeColor}) {
        const qint32 color = colorOf(button);
        button->setIcon(colorSwatch(color, palette()));
        button->setToolTip(colornames::toText(color));
    }
    seFormFontSize->setValue(f.fontSize);
    m_showingForm = false;
}

qint32 &TfrmDLGConfig::colorOf(QToolButton *button)
{
    FormSettings &f = m_model.form;
    if (button == cbForeColor)
        return f.color;
    if (button == cbCaptionBackground)
        return f.captionBgColor;
    if (button == cbCaptionForeColor)
        return f.captionFontColor;
    return f.bgColor;
}

void TfrmDLGConfig::FormCreate()
{
    lbCats->setCurrentRow(-1);
    act([&] { m_model.FormCreate(); });
    pcForms->setCurrentIndex(0);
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
    deleteSelectedRows(List::Category);
}

void TfrmDLGConfig::btnAddFilesClick()
{
    if (m_model.shownCategory < 0)
        return;
    addFiles(List::Category);
}

void TfrmDLGConfig::btnCheckItemsClick()
{
    removeMissing(List::Category);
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
    moveSelectedRow(List::Category, -1);
}

void TfrmDLGConfig::btnCatMoveDownClick()
{
    moveSelectedRow(List::Category, 1);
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

// --- run-list pages ---------------------------------------------------------

void TfrmDLGConfig::btnDeleteStartupItemClick()
{
    deleteSelectedRows(List::StartUp);
}

void TfrmDLGConfig::btnMoveStartUpItemUpClick()
{
    moveSelectedRow(List::StartUp, -1);
}

void TfrmDLGConfig::btnMoveStartupItemDownClick()
{
    moveSelectedRow(List::StartUp, 1);
}

void TfrmDLGConfig::btnEditStartupItemClick()
{
    editItem(List::StartUp, true);
}

void TfrmDLGConfig::btnAddStartUpItemClick()
{
    addItem(List::StartUp, true);
}

void TfrmDLGConfig::btnDelete2Click()
{
    deleteSelectedRows(List::ShutDown);
}

void TfrmDLGConfig::btnCatMoveUp2Click()
{
    moveSelectedRow(List::ShutDown, -1);
}

void TfrmDLGConfig::btnCatMoveDown2Click()
{
    moveSelectedRow(List::ShutDown, 1);
}

void TfrmDLGConfig::btnEditItem2Click()
{
    editItem(List::ShutDown, true);
}

void TfrmDLGConfig::btnAddItem2Click()
{
    addItem(List::ShutDown, true);
}

void TfrmDLGConfig::btnDeleteHourlyClick()
{
    deleteSelectedRows(List::Hourly);
}

void TfrmDLGConfig::btnCatMoveUpHourlyClick()
{
    moveSelectedRow(List::Hourly, -1);
}

void TfrmDLGConfig::btnCatMoveDown3Click()
{
    moveSelectedRow(List::Hourly, 1);
}

void TfrmDLGConfig::btnAddFilesHourlyClick()
{
    addFiles(List::Hourly);
}

void TfrmDLGConfig::btnCheckItemsHourlyClick()
{
    removeMissing(List::Hourly);
}

void TfrmDLGConfig::btnEditItemHourlyClick()
{
    editItem(List::Hourly, true);
}

void TfrmDLGConfig::lvHourlyDblClick()
{
    editItem(List::Hourly, true);
}

void TfrmDLGConfig::btnAddItemHourlyClick()
{
    addItem(List::Hourly, false);
}

void TfrmDLGConfig::btnAddDirectoryHourlyClick()
{
    addDirectory(List::Hourly);
}

// --- launcher-forms page ----------------------------------------------------

void TfrmDLGConfig::cboFormsClick()
{
    const int index = cboForms->currentIndex();
    if (index < 0)
        return;
    pcForms->setCurrentIndex(0);
    act([&] { m_model.cboFormsClick(index); });
}

void TfrmDLGConfig::ToolButton23Click()
{
    SaveAllPages();
}

void TfrmDLGConfig::ToolButton31Click()
{
    SaveAllPages();
    const std::optional<QString> typed = m_dialogs.inputText(
        QStringLiteral("quillTray"), QStringLiteral("Enter a name for the form:"), QString());
    if (!typed || typed->isEmpty())
        return;
    pcForms->setCurrentIndex(0);
    ConfigDialogModel::NewForm made = ConfigDialogModel::NewForm::Ignored;
    act([&] { made = m_model.newForm(*typed); });
    if (made == ConfigDialogModel::NewForm::Exists)
        m_dialogs.showWarning(QStringLiteral("quillTray"), QStringLiteral("That form already exists!"));
}

void TfrmDLGConfig::ToolButton32Click()
{
    const QString name = m_model.shownFormName();
    if (name.isEmpty())
        return;
    pcForms->setCurrentIndex(0);
    const bool yes = m_dialogs.askYesNo(QStringLiteral("Are you sure you want to delete ") + name +
                                        QStringLiteral(" ?")) == DialogService::Yes;
    act([&] {
        if (yes)
            m_model.deleteForm();
        else
            m_model.SaveAllPages();
    });
}

void TfrmDLGConfig::ToolButton10Click()
{
    addItem(List::FormButtons, true);
}

void TfrmDLGConfig::ToolButton15Click()
{
    editItem(List::FormButtons, false);
}

void TfrmDLGConfig::ToolButton21Click()
{
    if (!selectedRows(lvForms).isEmpty())
        deleteSelectedRows(List::FormButtons);
}

void TfrmDLGConfig::saveFormControls()
{
    if (m_showingForm)
        return;
    FormSettings &f = m_model.form;
    f.caption = txtFormCaption->text();
    f.width = sbFormWidth->value();
    f.stayOnTop = chkFormStayOnTop->isChecked();
    f.showTaskBar = chkFormShowInTaskBar->isChecked();
    f.showMenuButton = chkFormShowMenuButton->isChecked();
    f.showCloseButton = chkFormShowCloseButton->isChecked();
    f.showReloadButton = chkFormShowReloadButton->isChecked();
    f.hideCaption = chkFormHideCaptionBar->isChecked();
    f.flatButtons = chkFormFlatButtons->isChecked();
    f.buttonHeight = seFormButtonHeight->value();
    f.fontSize = seFormFontSize->value();
    SaveAllPages();
}

void TfrmDLGConfig::txtFormCaptionChange()
{
    saveFormControls();
}

void TfrmDLGConfig::chkFormStayOnTopClick()
{
    saveFormControls();
}

void TfrmDLGConfig::chkFormHideCaptionBarClick()
{
    saveFormControls();
    if (chkFormHideCaptionBar->isChecked())
        m_dialogs.showWarning(QStringLiteral("quillTray"),
                              QStringLiteral("Hiding the caption bar makes it so you cannot move the form!"));
}

void TfrmDLGConfig::sbFormWidthChange()
{
    const QSignalBlocker quiet(seWidth);
    seWidth->setValue(sbFormWidth->value());
    saveFormControls();
}

void TfrmDLGConfig::seWidthEditingDone()
{
    const QSignalBlocker quiet(sbFormWidth);
    sbFormWidth->setValue(seWidth->value());
    saveFormControls();
}

void TfrmDLGConfig::sbButtonHeightChange()
{
    const QSignalBlocker quiet(seFormButtonHeight);
    seFormButtonHeight->setValue(sbButtonHeight->value());
    saveFormControls();
}

void TfrmDLGConfig::seFormButtonHeightEditingDone()
{
    const QSignalBlocker quiet(sbButtonHeight);
    sbButtonHeight->setValue(seFormButtonHeight->value());
    saveFormControls();
}

void TfrmDLGConfig::colorButtonClick(QToolButton *button)
{
    const QColor shown = ColorFromNumber(colorOf(button), palette());
    if (const std::optional<quint32> chosen =
            m_dialogs.chooseColor(shown.isValid() ? shown.rgba() : 0xFF000000))
        colorOf(button) = ColorNumberFromRgb(*chosen);
    saveFormControls();
}

// --- auto-open page ---------------------------------------------------------

void TfrmDLGConfig::cboAutoFormSelectClick()
{
    btnAddAutoFormClick();
}

void TfrmDLGConfig::btnAddAutoFormClick()
{
    const QString name =
        cboAutoFormSelect->currentIndex() >= 0 ? cboAutoFormSelect->currentText() : QString();
    act([&] { m_model.addAutoForm(name); });
}

void TfrmDLGConfig::btnDeleteAutoFormClick()
{
    const int row = selectedEntry(lbAutoForms);
    act([&] { m_model.deleteAutoForm(row); });
}

void TfrmDLGConfig::btnMoveAutoFormUpClick()
{
    int row = selectedEntry(lbAutoForms);
    act([&] { row = m_model.moveAutoForm(row, -1); });
    lbAutoForms->setCurrentRow(row);
}

void TfrmDLGConfig::btnMoveAutoFormDownClick()
{
    int row = selectedEntry(lbAutoForms);
    act([&] { row = m_model.moveAutoForm(row, 1); });
    lbAutoForms->setCurrentRow(row);
}

void TfrmDLGConfig::ToolButton35Click()
{
    act([&] { m_model.removeUnknownAutoForms(); });
}

// --- the list actions shared by the list pages ------------------------------

void TfrmDLGConfig::deleteSelectedRows(List list)
{
    const QList<int> rows = selectedRows(view(list));
    view(list)->setFocus();
    act([&] { m_model.deleteRows(list, rows); });
}

void TfrmDLGConfig::moveSelectedRow(List list, int step)
{
    int row = firstOrNone(selectedRows(view(list)));
    view(list)->setFocus();
    act([&] { row = m_model.moveRow(list, row, step); });
    if (row >= 0)
        selectOnly(view(list), row);
}

void TfrmDLGConfig::addFiles(List list)
{
    const QStringList files = m_dialogs.chooseOpenFiles(dlgAdd);
    view(list)->setFocus();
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
    for (int row : missing.first(qMin(missing.size(), kListed)))
        shown << QStringLiteral("  ") + m_model.rows(list)[size_t(row)].item.command;
    if (missing.size() > kListed)
        shown << tr("  and %n more", nullptr, int(missing.size() - kListed));
    const QString question = tr("These items name files or folders that do not exist:\n\n%1\n\n"
                                "Remove them from the list?")
                                 .arg(shown.join(u'\n'));
    if (m_dialogs.askYesNo(question) == DialogService::Yes)
        act([&] { m_model.deleteRows(list, missing); });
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
