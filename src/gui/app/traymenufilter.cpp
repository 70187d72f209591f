#include "gui/app/traymenufilter.h"

#include "gui/common/placement.h"
#include "platform/freedmemory.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionFrame>
#include <QStyleOptionMenuItem>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <chrono>

namespace {

constexpr int kCategoryRole = Qt::UserRole;
constexpr int kListRows = 10;
constexpr int kIconSize = 22;
// The list is never narrower, so that short captions do not make it jump.
constexpr int kMinimumListWidth = 320;
// Room around the picture and between the caption and its category.
constexpr int kRowPadding = 4 * 6;
constexpr int kCategoryGap = 24;

// The room a row gives its caption once its category is drawn at the right.
int captionRoom(int rowWidth, int categoryWidth)
{
    return rowWidth - kIconSize - kRowPadding - (categoryWidth > 0 ? categoryWidth + kCategoryGap : 0);
}

// A found entry: its caption, cut in the middle when it does not fit, and
// its category in grey at the right.
class FoundEntryDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const QString category = index.data(kCategoryRole).toString();
        const int categoryWidth = category.isEmpty() ? 0 : opt.fontMetrics.horizontalAdvance(category);
        opt.text = opt.fontMetrics.elidedText(opt.text, Qt::ElideMiddle,
                                              captionRoom(opt.rect.width(), categoryWidth));
        const QWidget *widget = opt.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        if (category.isEmpty())
            return;
        const bool selected = opt.state & QStyle::State_Selected;
        painter->save();
        painter->setPen(selected ? opt.palette.color(QPalette::HighlightedText)
                                 : opt.palette.color(QPalette::Disabled, QPalette::Text));
        painter->drawText(opt.rect.adjusted(0, 0, -8, 0), Qt::AlignRight | Qt::AlignVCenter, category);
        painter->restore();
    }
};

// The window of found entries, drawn as a menu is.
class FoundPanel final : public QFrame {
public:
    FoundPanel() : QFrame(nullptr, Qt::ToolTip | Qt::FramelessWindowHint) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QStyleOptionMenuItem panel;
        panel.initFrom(this);
        panel.rect = rect();
        panel.state = QStyle::State_None;
        panel.menuItemType = QStyleOptionMenuItem::EmptyArea;
        panel.checkType = QStyleOptionMenuItem::NotCheckable;
        style()->drawPrimitive(QStyle::PE_PanelMenu, &panel, &painter, this);
        QStyleOptionFrame frame;
        frame.initFrom(this);
        frame.rect = rect();
        frame.lineWidth = style()->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, this);
        style()->drawPrimitive(QStyle::PE_FrameMenu, &frame, &painter, this);
    }
};

bool isTypedText(const QKeyEvent *key, bool searching)
{
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = key->text();
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (!c.isPrint())
            return false;
    }
    // Until something is typed, a space chooses the highlighted entry.
    return searching || text != u" ";
}

} // namespace

TrayMenuFilter::TrayMenuFilter(QMenu *menu, Entries entries, Resolve resolve, Icon icon, Choose choose)
    : QObject(menu), m_menu(menu), m_entries(std::move(entries)), m_resolve(std::move(resolve)),
      m_icon(std::move(icon)), m_choose(std::move(choose))
{
    m_menu->installEventFilter(this);
    // Every opening starts without a filter, and lists the scan folder as
    // it is then; what the search made is let go while the menu is closed.
    connect(m_menu, &QMenu::aboutToHide, this, [this] {
        setText(QString());
        menuChanged();
    });
    connect(m_menu, &QMenu::aboutToShow, this, [this] {
        menuChanged();
        startMaking();
    });
}

void TrayMenuFilter::watchSubmenu(QMenu *submenu)
{
    submenu->installEventFilter(this);
}

void TrayMenuFilter::menuChanged()
{
    m_listed = false;
    const bool made = !m_findable.entries.empty() || m_making.valid();
    // One being made read the entries as they were: it is waited for and
    // let go.
    m_making = {};
    if (!made)
        return;
    m_findable = FindableEntries();
    returnFreedMemory();
}

// Reading ten thousand held lines takes longer than a keystroke may: it is
// done on another thread from the moment the menu opens, while the menu is
// laid out and painted, so that a letter typed the instant the menu shows
// finds it made or nearly. The thread reads a copy: the menu's own entries
// change while it is open (a category is filled when first opened).
void TrayMenuFilter::startMaking()
{
    m_making = std::async(std::launch::async,
                          [entries = m_entries()] { return FindableEntries::fromMenu(entries); });
}

void TrayMenuFilter::takeFindable()
{
    if (m_listed)
        return;
    m_findable = m_making.valid() ? m_making.get() : FindableEntries::fromMenu(m_entries());
    m_listed = true;
}

void TrayMenuFilter::makeList()
{
    // A window of its own that never takes the focus or the pointer's grab
    // from the menu, drawn like the menu.
    pnlFind = new FoundPanel;
    pnlFind->setParent(m_menu, pnlFind->windowFlags());
    pnlFind->setObjectName(QStringLiteral("pnlFind"));
    pnlFind->setAccessibleName(tr("Find in the menu"));
    pnlFind->setAttribute(Qt::WA_ShowWithoutActivating);
    pnlFind->setPalette(m_menu->palette());
    lblFind = new QLabel(pnlFind);
    lblFind->setObjectName(QStringLiteral("lblFind"));
    lblFind->setEnabled(false);
    lblFind->setTextFormat(Qt::PlainText);
    lvFound = new QListWidget(pnlFind);
    lvFound->setObjectName(QStringLiteral("lvFound"));
    lvFound->setAccessibleName(tr("Found entries"));
    // The keys stay with the menu, which hands the arrows and Enter on.
    lvFound->setFocusPolicy(Qt::NoFocus);
    lvFound->setFrameShape(QFrame::NoFrame);
    lvFound->setIconSize(QSize(kIconSize, kIconSize));
    lvFound->setUniformItemSizes(true);
    lvFound->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lvFound->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lvFound->setItemDelegate(new FoundEntryDelegate(lvFound));
    lvFound->setAutoFillBackground(false);
    lvFound->viewport()->setAutoFillBackground(false);
    connect(lvFound, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { chooseRow(lvFound->row(item)); });
    auto *layout = new QVBoxLayout(pnlFind);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    layout->addWidget(lblFind);
    layout->addWidget(lvFound);
    fitList(0, 0, 1);
}

// What the first letter needs is ready once the menu shows, while the user
// reads it, not when the letter comes.
void TrayMenuFilter::prepare()
{
    if (!m_menu->isVisible())
        return;
    if (!pnlFind)
        makeList();
    // Its window is made now, so that showing it at the first letter only
    // maps it.
    pnlFind->winId();
    // Still being made: taken at a later paint or at the first letter,
    // rather than waited for here.
    if (m_making.valid() && m_making.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    takeFindable();
}

bool TrayMenuFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_menu && event->type() == QEvent::Paint && !m_listed && !m_preparing) {
        m_preparing = true;
        QTimer::singleShot(0, this, [this] {
            m_preparing = false;
            prepare();
        });
    }
    if (!m_text.isEmpty() && qobject_cast<QMenu *>(watched) && mouseOnList(event))
        return true;
    if (event->type() != QEvent::KeyPress || !qobject_cast<QMenu *>(watched))
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Alt pressed on its own would close the menu, as it leaves a menu bar's
    // menu; here it is held for an "&" letter, the way people type Alt+A.
    if (key->key() == Qt::Key_Alt)
        return true;
    if (isTypedText(key, !m_text.isEmpty())) {
        if (m_text.isEmpty())
            closeSubmenus();
        setText(m_text + key->text());
        return true;
    }
    if (m_text.isEmpty())
        return false;
    switch (key->key()) {
    case Qt::Key_Backspace:
        setText(m_text.chopped(1));
        return true;
    case Qt::Key_Escape:
        setText(QString());
        return true;
    case Qt::Key_Up:
        moveBy(-1);
        return true;
    case Qt::Key_Down:
        moveBy(1);
        return true;
    case Qt::Key_PageUp:
        moveBy(-kListRows);
        return true;
    case Qt::Key_PageDown:
        moveBy(kListRows);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        chooseRow(lvFound->currentRow());
        return true;
    default:
        return false;
    }
}

// The search takes the keyboard: an open submenu would keep it.
void TrayMenuFilter::closeSubmenus()
{
    for (QMenu *submenu : m_menu->findChildren<QMenu *>()) {
        if (submenu->isVisible())
            submenu->hide();
    }
    m_menu->setActiveAction(nullptr);
}

void TrayMenuFilter::moveBy(int rows)
{
    if (lvFound->count() > 0)
        lvFound->setCurrentRow(std::clamp(lvFound->currentRow() + rows, 0, lvFound->count() - 1));
}

void TrayMenuFilter::chooseRow(int row)
{
    if (row < 0 || row >= int(m_rows.size()))
        return;
    // The menu closes first, as it does for a chosen entry; closing lets the
    // list go.
    const FindableEntry entry = m_findable.entries[size_t(m_rows[size_t(row)])];
    m_menu->hide();
    m_choose(entry);
}

// The menu holds the pointer while it is open: what it is given over the
// list is the list's.
bool TrayMenuFilter::mouseOnList(QEvent *event)
{
    QPointF global;
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        global = static_cast<QMouseEvent *>(event)->globalPosition();
        break;
    case QEvent::Wheel:
        global = static_cast<QWheelEvent *>(event)->globalPosition();
        break;
    default:
        return false;
    }
    if (!pnlFind->isVisible() || !pnlFind->geometry().contains(global.toPoint()))
        return false;
    const QModelIndex index = lvFound->indexAt(lvFound->viewport()->mapFromGlobal(global.toPoint()));
    switch (event->type()) {
    case QEvent::MouseMove:
        if (index.isValid())
            lvFound->setCurrentRow(index.row());
        break;
    case QEvent::MouseButtonRelease:
        if (index.isValid() && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            chooseRow(index.row());
        break;
    case QEvent::Wheel: {
        QScrollBar *bar = lvFound->verticalScrollBar();
        const int steps = static_cast<QWheelEvent *>(event)->angleDelta().y() / 120;
        bar->setValue(bar->value() - steps * bar->singleStep() * 3);
        break;
    }
    default:
        break;
    }
    return true;
}

void TrayMenuFilter::setText(const QString &text)
{
    m_text = text;
    if (m_text.isEmpty()) {
        if (pnlFind && pnlFind->isVisible()) {
            pnlFind->hide();
            lvFound->clear();
            m_rows.clear();
        }
        return;
    }
    if (!pnlFind)
        makeList();
    takeFindable();
    const std::vector<int> found = TextFilter(m_text).matches(m_findable.texts);
    const int shown = std::min(int(found.size()), kShown);
    m_rows.assign(found.begin(), found.begin() + shown);

    const QFontMetrics metrics = lvFound->fontMetrics();
    int longestCaption = 0, longestCategory = 0;
    lvFound->setUpdatesEnabled(false);
    lvFound->clear();
    for (const int at : m_rows) {
        FindableEntry &entry = m_findable.entries[size_t(at)];
        m_resolve(entry);
        // The program's own captions carry "&" marks; the user's are shown as written.
        const QString caption =
            entry.action == MenuEntry::Action::Launch ? entry.caption : withoutAccelerators(entry.caption);
        auto *item = new QListWidgetItem(m_icon(entry), caption, lvFound);
        item->setData(kCategoryRole, entry.category);
        longestCaption = std::max(longestCaption, metrics.horizontalAdvance(item->text()));
        longestCategory = std::max(longestCategory, metrics.horizontalAdvance(entry.category));
    }
    fitList(longestCaption, longestCategory, std::max(shown, 1));
    // The whole caption as a tooltip where the row cuts it.
    for (int row = 0; row < lvFound->count(); ++row) {
        QListWidgetItem *item = lvFound->item(row);
        const QString category = item->data(kCategoryRole).toString();
        const int room = captionRoom(lvFound->viewport()->width(),
                                     category.isEmpty() ? 0 : metrics.horizontalAdvance(category));
        if (metrics.horizontalAdvance(item->text()) > room)
            item->setToolTip(item->text());
    }
    lvFound->setCurrentRow(shown > 0 ? 0 : -1);
    lvFound->setUpdatesEnabled(true);
    if (found.empty())
        lblFind->setText(tr("Find: %1 (no entry matches)").arg(m_text));
    else if (int(found.size()) > shown)
        lblFind->setText(tr("Find: %1 (the first %L2 of %L3)").arg(m_text).arg(shown).arg(found.size()));
    else
        lblFind->setText(tr("Find: %1").arg(m_text));
    placeList();
    if (!pnlFind->isVisible()) {
        pnlFind->show();
        m_menu->setActiveAction(nullptr);
    }
}

// As wide as the longest caption listed with its category, up to about half
// the screen; longer captions are cut in the middle. As tall as its rows, up
// to a page of them.
void TrayMenuFilter::fitList(int longestCaption, int longestCategory, int rows)
{
    const int scrollBar = lvFound->verticalScrollBar()->sizeHint().width();
    const int wanted = kIconSize + kRowPadding + longestCaption +
                       (longestCategory > 0 ? kCategoryGap + longestCategory : 0) + scrollBar;
    const int widest = std::max(kMinimumListWidth, screenArea().width() / 2);
    const int width = std::clamp(wanted, kMinimumListWidth, widest);
    const int rowHeight = std::max(lvFound->fontMetrics().height() + 6, kIconSize + 2);
    const QSize size(width, rowHeight * std::min(rows, kListRows) + 2 * lvFound->frameWidth());
    if (lvFound->size() == size)
        return;
    lvFound->setFixedSize(size);
    pnlFind->adjustSize();
}

// The menu opens at the pointer: the list belongs on the menu's screen.
// (Asking the display server where the pointer is would cost a round trip
// at every letter.)
QRect TrayMenuFilter::screenArea() const
{
    return availableAreaAt(m_menu->geometry().center());
}

// Beside the menu, inside the screen under the pointer.
void TrayMenuFilter::placeList()
{
    const QRect placed = placedBeside(pnlFind->size(), m_menu->geometry(), screenArea());
    if (placed.topLeft() != pnlFind->pos())
        pnlFind->move(placed.topLeft());
}
