#include "gui/app/traymenufilter.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace {

// Draws what follows a tab in an entry's text (a found entry's category) in
// the palette's grey instead of as a shortcut.
class FoundEntryStyle final : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        const qsizetype tab = item ? item->text.indexOf(u'\t') : -1;
        if (element != CE_MenuItem || tab < 0) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        QStyleOptionMenuItem plain = *item;
        plain.text = item->text.left(tab);
        QProxyStyle::drawControl(element, &plain, painter, widget);
        const bool selected = item->state & State_Selected;
        painter->save();
        QColor grey = item->palette.color(QPalette::Disabled, QPalette::Text);
        if (selected)
            grey = item->palette.color(QPalette::HighlightedText);
        painter->setPen(grey);
        const int margin = pixelMetric(PM_MenuHMargin, option, widget) + 8;
        const QRect box = item->rect.adjusted(0, 0, -margin, 0);
        painter->drawText(box, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, item->text.mid(tab + 1));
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
    auto *style = new FoundEntryStyle;
    style->setParent(this);
    m_menu->setStyle(style);
    m_menu->installEventFilter(this);
    // Every opening starts without a filter; the scan folder has changed.
    connect(m_menu, &QMenu::aboutToHide, this, [this] {
        m_text.clear();
        removeResults();
    });
    connect(m_menu, &QMenu::aboutToShow, this, &TrayMenuFilter::menuChanged);
}

bool TrayMenuFilter::isAccelerator(const QString &letter) const
{
    const QString lower = letter.toLower();
    for (const QAction *action : m_menu->actions()) {
        if (!action->isVisible() || !action->isEnabled())
            continue;
        const QString text = action->text();
        for (qsizetype at = text.indexOf(u'&'); at >= 0 && at + 1 < text.size(); at = text.indexOf(u'&', at + 2)) {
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
    if (key->key() == Qt::Key_Backspace) {
        setText(m_text.chopped(1));
        return true;
    }
    if (key->key() == Qt::Key_Escape) {
        setText(QString());
        return true;
    }
    return false;
}

void TrayMenuFilter::removeResults()
{
    // Removed, not deleted at once: the entry being triggered may be one.
    for (QAction *action : std::as_const(m_results)) {
        m_menu->removeAction(action);
        action->deleteLater();
    }
    m_results.clear();
}

void TrayMenuFilter::setText(const QString &text)
{
    m_text = text;
    removeResults();
    if (m_text.isEmpty()) {
        m_menu->setActiveAction(nullptr);
        return;
    }
    if (!m_listed) {
        m_findable = FindableEntries::fromMenu(m_entries());
        m_listed = true;
    }
    const std::vector<int> found = TextFilter(m_text).matches(m_findable.texts);

    QAction *before = m_menu->actions().value(0);
    const auto add = [&](QAction *action) {
        m_menu->insertAction(before, action);
        m_results.append(action);
        return action;
    };
    QAction *header = add(new QAction(tr("Find: %1").arg(m_text), this));
    header->setObjectName(QStringLiteral("mnuFindText"));
    header->setEnabled(false);
    QAction *first = nullptr;
    const int shown = std::min(int(found.size()), kShown);
    for (int i = 0; i < shown; ++i) {
        const FindableEntry &entry = m_findable.entries[size_t(found[size_t(i)])];
        QAction *action = add(new QAction(m_icon(entry), entry.caption + u'\t' + entry.category, this));
        action->setData(entry.hint);
        const QString hint = entry.hint;
        connect(action, &QAction::triggered, this, [this, hint] { m_launch(hint); });
        if (!first)
            first = action;
    }
    if (found.empty()) {
        add(new QAction(tr("No entry matches"), this))->setEnabled(false);
    } else if (int(found.size()) > shown) {
        add(new QAction(tr("%1 more: type more letters").arg(int(found.size()) - shown), this))
            ->setEnabled(false);
    }
    QAction *divider = add(new QAction(this));
    divider->setSeparator(true);
    m_menu->setActiveAction(first);
}
