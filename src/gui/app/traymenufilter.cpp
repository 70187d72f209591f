#include "gui/app/traymenufilter.h"

#include "gui/common/freedmemory.h"
#include "gui/common/placement.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidgetAction>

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
    connect(m_menu, &QMenu::aboutToShow, this, &TrayMenuFilter::menuChanged);
}

void TrayMenuFilter::watchSubmenu(QMenu *submenu)
{
    submenu->installEventFilter(this);
}

void TrayMenuFilter::menuChanged()
{
    m_listed = false;
    if (m_findable.entries.empty())
        return;
    m_findable = FindableEntries();
    ReturnFreedMemory();
}

void TrayMenuFilter::makeList()
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("pnlFind"));
    lblFind = new QLabel(panel);
    lblFind->setObjectName(QStringLiteral("lblFind"));
    lblFind->setEnabled(false);
    lblFind->setTextFormat(Qt::PlainText);
    lvFound = new QListWidget(panel);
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
    lvFound->setMouseTracking(true);
    connect(lvFound, &QListWidget::itemEntered, lvFound,
            [this](QListWidgetItem *item) { lvFound->setCurrentItem(item); });
    connect(lvFound, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { chooseRow(lvFound->row(item)); });
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 0);
    layout->setSpacing(2);
    layout->addWidget(lblFind);
    layout->addWidget(lvFound);
    m_found = new QWidgetAction(this);
    m_found->setDefaultWidget(panel);
    m_divider = new QAction(this);
    m_divider->setSeparator(true);
}

// What the first letter needs is made once the menu shows, while the user
// reads it, not when the letter comes.
void TrayMenuFilter::prepare()
{
    if (!m_menu->isVisible())
        return;
    if (!m_found)
        makeList();
    m_found->defaultWidget()->ensurePolished();
    lvFound->ensurePolished();
    if (!m_listed) {
        m_findable = FindableEntries::fromMenu(m_entries());
        m_listed = true;
    }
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
    if (event->type() != QEvent::KeyPress || !qobject_cast<QMenu *>(watched))
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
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

void TrayMenuFilter::setText(const QString &text)
{
    m_text = text;
    if (m_text.isEmpty()) {
        if (m_found && m_menu->actions().contains(m_found)) {
            m_menu->removeAction(m_found);
            m_menu->removeAction(m_divider);
            lvFound->clear();
            m_rows.clear();
            m_menu->adjustSize();
        }
        return;
    }
    if (!m_found)
        makeList();
    if (!m_listed) {
        m_findable = FindableEntries::fromMenu(m_entries());
        m_listed = true;
    }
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
            entry.action == MenuEntry::Action::Launch ? entry.caption : WithoutAccelerators(entry.caption);
        auto *item = new QListWidgetItem(m_icon(entry), caption, lvFound);
        item->setData(kCategoryRole, entry.category);
        longestCaption = std::max(longestCaption, metrics.horizontalAdvance(item->text()));
        longestCategory = std::max(longestCategory, metrics.horizontalAdvance(entry.category));
    }
    fitList(longestCaption, longestCategory);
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
        lblFind->setText(tr("Find: %1 (the first %2 of %3)").arg(m_text).arg(shown).arg(found.size()));
    else
        lblFind->setText(tr("Find: %1").arg(m_text));
    if (!m_menu->actions().contains(m_found)) {
        QAction *first = m_menu->actions().value(0);
        m_menu->insertActions(first, QList<QAction *>{m_found, m_divider});
        m_menu->setActiveAction(nullptr);
    }
    keepMenuOnScreen();
}

// As wide as the longest caption listed with its category, up to about half
// the screen; longer captions are cut in the middle.
void TrayMenuFilter::fitList(int longestCaption, int longestCategory)
{
    const int scrollBar = lvFound->verticalScrollBar()->sizeHint().width();
    const int wanted = kIconSize + kRowPadding + longestCaption +
                       (longestCategory > 0 ? kCategoryGap + longestCategory : 0) + scrollBar;
    const int widest = std::max(kMinimumListWidth, AvailableAreaUnderPointer().width() / 2);
    const int width = std::clamp(wanted, kMinimumListWidth, widest);
    const int rowHeight = std::max(lvFound->fontMetrics().height() + 6, kIconSize + 2);
    const QSize size(width, rowHeight * kListRows + 2 * lvFound->frameWidth());
    if (lvFound->size() == size)
        return;
    lvFound->setFixedSize(size);
    m_found->defaultWidget()->adjustSize();
    // The menu measures its entries again when one of them says it changed.
    m_found->setData(width);
}

// The menu grew with the list: it moves to stay inside the screen under the
// pointer rather than run off its edges.
void TrayMenuFilter::keepMenuOnScreen()
{
    m_menu->adjustSize();
    const QRect kept = KeptInside(m_menu->geometry(), AvailableAreaUnderPointer());
    if (kept.topLeft() != m_menu->pos())
        m_menu->move(kept.topLeft());
}
