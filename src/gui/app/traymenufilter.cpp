#include "gui/app/traymenufilter.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace {

constexpr int kCategoryRole = Qt::UserRole;
constexpr int kHintRole = Qt::UserRole + 1;
// The list keeps one size whatever it holds, so that the menu around it is
// not laid out again for every letter.
constexpr int kListWidth = 400;
constexpr int kListRows = 10;

// A found entry: its caption, and its category in grey at the right.
class FoundEntryDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        const bool selected = option.state & QStyle::State_Selected;
        painter->save();
        painter->setPen(selected ? option.palette.color(QPalette::HighlightedText)
                                 : option.palette.color(QPalette::Disabled, QPalette::Text));
        painter->drawText(option.rect.adjusted(0, 0, -8, 0), Qt::AlignRight | Qt::AlignVCenter,
                          index.data(kCategoryRole).toString());
        painter->restore();
    }
};

bool isTypedText(const QKeyEvent *key)
{
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = key->text();
    return text.size() == 1 && text[0].isPrint();
}

} // namespace

TrayMenuFilter::TrayMenuFilter(QMenu *menu, Entries entries, Icon icon, Launch launch)
    : QObject(menu), m_menu(menu), m_entries(std::move(entries)), m_icon(std::move(icon)),
      m_launch(std::move(launch))
{
    m_menu->installEventFilter(this);
    // Every opening starts without a filter; the scan folder has changed.
    connect(m_menu, &QMenu::aboutToHide, this, [this] { setText(QString()); });
    connect(m_menu, &QMenu::aboutToShow, this, &TrayMenuFilter::menuChanged);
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
    lvFound->setAccessibleName(QStringLiteral("Found entries"));
    // The keys stay with the menu, which hands the arrows and Enter on.
    lvFound->setFocusPolicy(Qt::NoFocus);
    lvFound->setFrameShape(QFrame::NoFrame);
    lvFound->setIconSize(QSize(22, 22));
    lvFound->setUniformItemSizes(true);
    lvFound->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lvFound->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lvFound->setTextElideMode(Qt::ElideMiddle);
    lvFound->setItemDelegate(new FoundEntryDelegate(lvFound));
    lvFound->setAutoFillBackground(false);
    lvFound->viewport()->setAutoFillBackground(false);
    lvFound->setMouseTracking(true);
    connect(lvFound, &QListWidget::itemEntered, lvFound,
            [this](QListWidgetItem *item) { lvFound->setCurrentItem(item); });
    connect(lvFound, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { launchRow(lvFound->row(item)); });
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

bool TrayMenuFilter::isAccelerator(const QString &letter) const
{
    const QString lower = letter.toLower();
    for (const QAction *action : m_menu->actions()) {
        if (!action->isVisible() || !action->isEnabled())
            continue;
        const QString text = action->text();
        for (qsizetype at = text.indexOf(u'&'); at >= 0 && at + 1 < text.size();
             at = text.indexOf(u'&', at + 2)) {
            if (text[at + 1] != u'&' && QString(text[at + 1]).toLower() == lower)
                return true;
        }
    }
    return false;
}

bool TrayMenuFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_menu || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (isTypedText(key)) {
        // Until something is typed, a space and the accelerators keep their
        // meaning in the menu.
        if (m_text.isEmpty() && (key->text() == u" " || isAccelerator(key->text())))
            return false;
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
    case Qt::Key_Return:
    case Qt::Key_Enter:
        launchRow(lvFound->currentRow());
        return true;
    default:
        return false;
    }
}

void TrayMenuFilter::moveBy(int rows)
{
    if (lvFound->count() > 0)
        lvFound->setCurrentRow(std::clamp(lvFound->currentRow() + rows, 0, lvFound->count() - 1));
}

void TrayMenuFilter::launchRow(int row)
{
    if (row < 0 || row >= lvFound->count())
        return;
    const QString hint = lvFound->item(row)->data(kHintRole).toString();
    // The menu closes first, as it does for a chosen entry.
    m_menu->hide();
    m_launch(hint);
}

void TrayMenuFilter::setText(const QString &text)
{
    m_text = text;
    if (m_text.isEmpty()) {
        if (m_found) {
            m_menu->removeAction(m_found);
            m_menu->removeAction(m_divider);
            lvFound->clear();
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

    lvFound->setUpdatesEnabled(false);
    lvFound->clear();
    for (int i = 0; i < shown; ++i) {
        const FindableEntry &entry = m_findable.entries[size_t(found[size_t(i)])];
        auto *item = new QListWidgetItem(m_icon(entry), entry.caption, lvFound);
        item->setData(kCategoryRole, entry.category);
        item->setData(kHintRole, entry.hint);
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
        const int rowHeight = std::max(lvFound->fontMetrics().height() + 6, 24);
        lvFound->setFixedSize(kListWidth, rowHeight * kListRows + 2 * lvFound->frameWidth());
        QAction *first = m_menu->actions().value(0);
        m_menu->insertActions(first, QList<QAction *>{m_found, m_divider});
        m_menu->setActiveAction(nullptr);
    }
}
