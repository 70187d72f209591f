#include "gui/launchers/frmlaunch.h"

#include "core/app/fileimages.h"
#include "core/common/apperror.h"
#include "core/common/shellqueries.h"
#include "core/common/translation.h"
#include "core/config/configschema.h"
#include "core/config/inistore.h"
#include "core/dialogs/dialogservice.h"
#include "core/launch/dispatch.h"
#include "core/launch/shellactions.h"
#include "core/launchers/commonfolders.h"
#include "core/launchers/launchertree.h"
#include "gui/common/findbox.h"
#include "gui/common/placement.h"
#include "gui/common/traywindows.h"
#include "gui/launchers/dropdownbox.h"
#include "gui/launchers/launcherrow.h"
#include "gui/resources/itemicons.h"
#include "gui/resources/menuimages.h"
#include "platform/freedmemory.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>

namespace {

constexpr int kLineRole = Qt::UserRole;      // the node's position in ItemLines, -1 for a top-level node
constexpr int kImageRole = Qt::UserRole + 1; // picture when not selected
constexpr int kSelectedImageRole = Qt::UserRole + 2;
constexpr int kNodeRole = Qt::UserRole + 3; // a top-level node's position in the model

constexpr int kWidth = 394;
constexpr int kHeight = 376;
constexpr int kTreeWidth = 230;
constexpr int kTreeWideWidth = 370;

} // namespace

namespace {

// Puts a control at its place for a left-to-right language, mirrored inside
// its parent for a right-to-left one.
void place(QWidget *control, int x, int y, int width, int height)
{
    const QWidget *parent = control->parentWidget();
    control->setGeometry(
        QStyle::visualRect(parent->layoutDirection(), parent->rect(), QRect(x, y, width, height)));
}

} // namespace

TfrmLaunch::TfrmLaunch(Platform &platform, LaunchHost &host, DialogService &dialogs, TrayWindows &windows,
                       const MenuImageList &images, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_platform(platform),
      m_host(host), m_dialogs(dialogs), m_windows(windows), m_images(images)
{
    setObjectName(QStringLiteral("frmLaunch"));
    setWindowTitle(QStringLiteral("quillTray"));
    setAccessibleName(tr("quillTray launcher"));
    setFixedSize(kWidth, kHeight);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);

    lblTitle = new QLabel(QStringLiteral("quillTray"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setAccessibleName(tr("quillTray: Configure"));
    lblTitle->setToolTip(tr("Click to Configure"));
    lblTitle->setCursor(Qt::PointingHandCursor);
    QFont titleFont = lblTitle->font();
    titleFont.setPixelSize(15);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    // A palette, not a style sheet: one style sheet brings the whole style
    // sheet machinery into the tray's memory.
    QPalette titlePalette = lblTitle->palette();
    titlePalette.setColor(QPalette::WindowText, QColor(0, 0, 128)); // navy
    lblTitle->setPalette(titlePalette);
    place(lblTitle, 10, 4, 120, 19);
    lblTitle->installEventFilter(this);

    // In the title row, beside the title: the tree keeps its place and size.
    txtFilter = new QLineEdit(this);
    txtFilter->setObjectName(QStringLiteral("txtFilter"));
    txtFilter->setAccessibleName(tr("Find"));
    txtFilter->setPlaceholderText(tr("Type to find an item"));
    txtFilter->setClearButtonEnabled(true);
    place(txtFilter, 136, 3, kWidth - 136 - 13, 22);
    txtFilter->installEventFilter(this);
    connect(txtFilter, &QLineEdit::textChanged, this, &TfrmLaunch::txtFilterChange);
    connect(txtFilter, &QLineEdit::returnPressed, this, [this] {
        if (QTreeWidgetItem *node = tvLauncher->currentItem())
            tvLauncherDblClick(node);
    });

    tvLauncher = new QTreeWidget(this);
    tvLauncher->setObjectName(QStringLiteral("tvLauncher"));
    tvLauncher->setAccessibleName(tr("Categories"));
    tvLauncher->setHeaderHidden(true);
    tvLauncher->setIconSize(QSize(MenuImageList::kSize, MenuImageList::kSize));
    tvLauncher->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvLauncher->setSelectionBehavior(QAbstractItemView::SelectRows);
    tvLauncher->setAllColumnsShowFocus(true);
    tvLauncher->setRootIsDecorated(true);
    tvLauncher->setExpandsOnDoubleClick(false); // a click opens a category
    tvLauncher->setUniformRowHeights(true);
    // The selection is not shown while the tree has no focus.
    QPalette treePalette = tvLauncher->palette();
    treePalette.setColor(QPalette::Inactive, QPalette::Highlight, treePalette.color(QPalette::Base));
    treePalette.setColor(QPalette::Inactive, QPalette::HighlightedText, treePalette.color(QPalette::Text));
    tvLauncher->setPalette(treePalette);
    connect(tvLauncher, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *node) { tvLauncherClick(node); });
    connect(tvLauncher, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *node) { tvLauncherDblClick(node); });
    connect(tvLauncher, &QTreeWidget::currentItemChanged, this, &TfrmLaunch::showSelectedImage);
    connect(tvLauncher, &QTreeWidget::itemExpanded, this, &TfrmLaunch::fillCategory);

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("pnlCommonFolders"));
    panel->setAccessibleName(tr("Common folders"));
    panel->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    place(panel, 247, 27, 134, 310);
    pnlCommonFolders = panel;
    int y = 4;
    for (const CommonFolderRow &row : commonFolderRows()) {
        auto *widget = new LauncherRow(row.name, m_images.icon(row.image),
                                       Tr("CommonFolders", row.caption.toUtf8().constData()), panel);
        place(widget, 4, y, 126, 22);
        y += 24;
        connect(widget, &LauncherRow::clicked, this, [this, &row] {
            OpenDocument(m_platform, row.target(m_platform));
            if (row.closesWindow)
                hide();
        });
        folderRows.push_back(widget);
    }
    rowConfigure = new LauncherRow(QStringLiteral("rowConfigure"), m_images.icon(5), tr("Configure"), panel);
    place(rowConfigure, 4, 310 - 4 - 22, 126, 22);
    connect(rowConfigure, &LauncherRow::clicked, this, &TfrmLaunch::ConfigureClick);

    cboDrives = new DropDownBox(panel);
    cboDrives->setObjectName(QStringLiteral("cboDrives"));
    cboDrives->setAccessibleName(tr("Drives"));
    cboDrives->setCursor(Qt::PointingHandCursor);
    place(cboDrives, 4, 310 - 4 - 22 - 4 - 23, 126, 23);
    connect(cboDrives, &DropDownBox::droppingDown, this, &TfrmLaunch::cboDrivesDropDown);
    connect(cboDrives, &QComboBox::activated, this, &TfrmLaunch::cboDrivesChange);

    btnClose = new QPushButton(m_images.icon(59), tr("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setAccessibleName(tr("Close"));
    btnClose->setFlat(true);
    place(btnClose, 269, 344, 112, 22);
    // A flat button shows no focus: it stands up while it has it.
    btnClose->installEventFilter(this);
    connect(btnClose, &QPushButton::clicked, this, &QWidget::hide);

    // Tab goes as the eye does: the right-hand panel top to bottom (the
    // drives list sits above "Configure"), then Close.
    setTabOrder(folderRows.back(), cboDrives);
    setTabOrder(cboDrives, rowConfigure);
    setTabOrder(rowConfigure, btnClose);

    // The whole program losing the focus to another one closes the window.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive && isVisible())
            FormDeactivate();
    });
}

void TfrmLaunch::ShowLauncherWindow(const LauncherSettings &settings, const QPoint &pointerPosition,
                                    const QRect &iconArea)
{
    m_settings = settings;
    m_pointer = pointerPosition;
    m_iconArea = iconArea;
    txtFilter->clear();
    FormCreate();
    show();
    FormShow();
    raise();
    activateWindow();
    txtFilter->setFocus();
}

void TfrmLaunch::FormCreate()
{
    BuildLauncherTree();
    tvLauncher->setToolTip(m_settings.launchOnSingle
                               ? tr("Click Folder to open, then click to launch item.")
                               : tr("Click Folder to open, then double click to launch item."));
    bool commonFolders = schema::CommonFolders.defaultValue;
    try {
        TIniStore store(m_settings.configFile);
        commonFolders = schema::read(store, schema::CommonFolders);
    } catch (const AppError &) {
        // A configuration that cannot be read was reported by the tree's build.
    }
    pnlCommonFolders->setVisible(commonFolders);
    place(tvLauncher, 10, 27, commonFolders ? kTreeWidth : kTreeWideWidth, 310);
}

void TfrmLaunch::BuildLauncherTree()
{
    m_tree = {};
    try {
        TIniStore store(m_settings.configFile);
        // Items get their captions and pictures when their category opens.
        m_tree = ::BuildLauncherTree(m_platform, store, nullptr, LauncherDetail::WhenOpened);
    } catch (const AppError &error) {
        m_dialogs.showError(error.message());
    }
    ItemLines = m_tree.itemLines;
    m_filterTexts.clear();
    txtFilterChange(txtFilter->text());
}

void TfrmLaunch::txtFilterChange(const QString &text)
{
    const TextFilter filter(text);
    if (!filter.isEmpty() && m_filterTexts.empty()) {
        // Finding looks at every caption: all are worked out now.
        for (LauncherNode &node : m_tree.nodes)
            resolveLauncherNode(m_platform, m_tree, node);
        m_filterTexts = launcherFilterTexts(m_tree);
    }
    m_shown = filterLauncherTree(m_tree, m_filterTexts, filter);
    showTree();
    if (filter.isEmpty())
        return;
    // The matches show open under their categories, the first one selected
    // for Enter.
    for (int i = 0; i < tvLauncher->topLevelItemCount(); ++i)
        tvLauncher->expandItem(tvLauncher->topLevelItem(i));
    if (QTreeWidgetItem *category = tvLauncher->topLevelItem(0))
        tvLauncher->setCurrentItem(category->child(0));
}

void TfrmLaunch::showTree()
{
    tvLauncher->clear();
    QList<QTreeWidgetItem *> top;
    top.reserve(qsizetype(m_shown.nodes.size()));
    for (int i = 0; i < int(m_shown.nodes.size()); ++i) {
        QTreeWidgetItem *item = makeNode(m_shown.nodes[size_t(i)]);
        item->setData(0, kNodeRole, i);
        // A category's items are made when it first opens: thousands of
        // items cost only what the user looks at.
        if (!m_shown.nodes[size_t(i)].children.empty())
            item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        top.append(item);
    }
    tvLauncher->addTopLevelItems(top);
}

QTreeWidgetItem *TfrmLaunch::makeNode(const LauncherNode &node) const
{
    // The scan folder's node is the program's own: its caption is translated.
    const bool scanned = node.line < 0 && node.image == images::ScanFolder;
    auto *item = new QTreeWidgetItem(
        QStringList{scanned ? Tr("LauncherTree", node.caption.toUtf8().constData()) : node.caption});
    item->setIcon(0, nodeIcon(node.line, node.image));
    item->setData(0, kLineRole, node.line);
    item->setData(0, kImageRole, node.image);
    item->setData(0, kSelectedImageRole, node.selectedImage);
    return item;
}

QIcon TfrmLaunch::nodeIcon(int line, int image) const
{
    // An item naming an application's ".desktop" file shows that application's icon.
    return line >= 0 && line < ItemLines.size() ? itemLineIcon(m_images, ItemLines[line], image)
                                                : m_images.icon(image);
}

void TfrmLaunch::fillCategory(QTreeWidgetItem *category)
{
    const size_t index = size_t(category->data(0, kNodeRole).toInt());
    if (category->parent() || category->childCount() > 0 || index >= m_shown.nodes.size())
        return;
    // Worked out on the items shown, when first opened.
    resolveLauncherNode(m_platform, m_shown, m_shown.nodes[index]);
    const std::vector<LauncherNode> &items = m_shown.nodes[index].children;
    QList<QTreeWidgetItem *> children;
    children.reserve(qsizetype(items.size()));
    for (const LauncherNode &child : items)
        children.append(makeNode(child));
    category->addChildren(children);
}

void TfrmLaunch::FormShow()
{
    // Next to the tray icon that was clicked; opened by a keyboard shortcut,
    // the bottom-right corner of the work area of the screen the pointer is on.
    if (!m_iconArea.isEmpty()) {
        move(placedNextTo(size(), m_iconArea, availableAreaAt(m_iconArea.center())).topLeft());
        return;
    }
    const QRect area = availableAreaAt(m_pointer);
    if (!area.isEmpty())
        move(area.x() + area.width() - width(), area.y() + area.height() - height());
}

void TfrmLaunch::FormDeactivate()
{
    hide();
}

void TfrmLaunch::showSelectedImage(QTreeWidgetItem *current, QTreeWidgetItem *previous)
{
    if (previous)
        previous->setIcon(
            0, nodeIcon(previous->data(0, kLineRole).toInt(), previous->data(0, kImageRole).toInt()));
    if (current)
        current->setIcon(
            0, nodeIcon(current->data(0, kLineRole).toInt(), current->data(0, kSelectedImageRole).toInt()));
}

void TfrmLaunch::tvLauncherClick(QTreeWidgetItem *node)
{
    if (!node)
        return;
    if (!node->parent()) {
        // One category open at a time.
        tvLauncher->collapseAll();
        tvLauncher->expandItem(node);
        return;
    }
    if (m_settings.launchOnSingle)
        launchNode(node, launchrules::LauncherSingleClick);
}

void TfrmLaunch::tvLauncherDblClick(QTreeWidgetItem *node)
{
    if (node && node->parent())
        launchNode(node, launchrules::LauncherDoubleClick);
}

void TfrmLaunch::launchNode(QTreeWidgetItem *node, const LaunchRules &rules)
{
    const int line = node->data(0, kLineRole).toInt();
    if (line < 0 || line >= ItemLines.size())
        return;
    // Hidden first: a program that starts takes the focus anyway, and an
    // error message must not sit behind a window that stays on top. Hiding
    // lets the tree go.
    const QString itemLine = ItemLines[line];
    hide();
    try {
        dispatchLaunchLine(rules, itemLine, m_platform, m_host);
    } catch (const AppError &error) {
        m_dialogs.showError(error.message());
    }
}

void TfrmLaunch::cboDrivesDropDown()
{
    QStringList drives;
    ListDrives(m_platform, drives);
    cboDrives->clear();
    cboDrives->addItems(drives);
}

void TfrmLaunch::cboDrivesChange(int index)
{
    const QString root = driveRootOf(cboDrives->itemText(index));
    if (index >= 0 && !root.isEmpty())
        OpenDocument(m_platform, root);
}

void TfrmLaunch::ConfigureClick()
{
    m_windows.showConfiguration();
    // Hidden meanwhile (the dialog took the focus), it is rebuilt when next shown.
    if (isVisible())
        BuildLauncherTree();
}

void TfrmLaunch::hideEvent(QHideEvent *event)
{
    // Rebuilt on every show: a hidden window keeps no tree. Assigned empty
    // ones, not cleared: clear() keeps the lists' room.
    tvLauncher->clear();
    m_tree = {};
    m_shown = {};
    m_filterTexts = std::vector<FilterText>();
    ItemLines = QStringList();
    // Once the hide is over, the native window and its paint buffer go too
    // (made again on the next show, in about a millisecond), and the view
    // lets go of some of its own memory.
    QTimer::singleShot(0, this, [this] {
        if (!isVisible())
            destroy();
        returnFreedMemory();
    });
    QWidget::hideEvent(event);
}

void TfrmLaunch::keyPressEvent(QKeyEvent *event)
{
    // Escape first empties the find box, then hides the window.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (txtFilter->text().isEmpty())
            hide();
        else
            txtFilter->clear();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TfrmLaunch::changeEvent(QEvent *event)
{
    // Another window of the program taking the focus closes this one.
    if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow())
        FormDeactivate();
    QWidget::changeEvent(event);
}

bool TfrmLaunch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lblTitle && event->type() == QEvent::MouseButtonRelease)
        ConfigureClick();
    if (watched == txtFilter && sendNavigationKeyTo(tvLauncher, event))
        return true;
    if (watched == btnClose && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        btnClose->setFlat(event->type() == QEvent::FocusOut);
    return QWidget::eventFilter(watched, event);
}
