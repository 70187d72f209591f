/*
 * Supplies the building blocks the configuration pages share: page and header, tool bars, labelled
 * groups, and small helpers for tab order and lists. A page usually starts with configPage, gets
 * its column from pageLayout and adds bars and groups to that. Nothing is remembered between
 * calls; what is created belongs to its Qt parent, or waits for the caller to give it one.
 */
#include "gui/configdlg/pagecontrols.h"

#include "gui/common/dialogrows.h"
#include "gui/resources/menuimages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

QLabel *headerBand(const QString &title, QWidget *parent)
{
    auto *label = new QLabel(title, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Box);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    // At least 35 pixels, more for a large font: a text height of 16 gives 28 and so 35, a height
    // of 30 gives 42.
    label->setFixedHeight(qMax(35, QFontMetrics(font).height() + 12));
    label->setStyleSheet(QStringLiteral("QLabel { color: navy; background: white; }"));
    label->setAutoFillBackground(true);
    return label;
}

QWidget *configPage(const QString &name)
{
    // Made without a parent; the layout, tab widget or window it is put into takes it over.
    auto *widget = new QWidget;
    widget->setObjectName(name);
    return widget;
}

QVBoxLayout *pageLayout(QWidget *page, const QString &header)
{
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(headerBand(header, page));
    return layout;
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

QCheckBox *checkBox(const QString &name, const QString &text, QWidget *parent)
{
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(name);
    box->setAccessibleName(text);
    return box;
}

// Turns each action into a button, in the order given, and stores it through `member`. The handler
// is copied into the connection, so `actions` may be a local array of the caller. The bar is
// returned without a parent.
QToolBar *toolBar(const MenuImageList &images, const QString &name, std::span<const ToolAction> actions)
{
    auto *bar = new QToolBar;
    bar->setObjectName(name);
    for (const ToolAction &a : actions) {
        const QString hint = QCoreApplication::translate("ConfigToolBar", a.hint);
        *a.member = toolButton(QString::fromLatin1(a.name), hint, a.image, images, bar);
        // Compares the untranslated hint, so the arrows appear in every language. Rewording the
        // hint on a page would lose the arrow; with an arrow type set, Qt draws the arrow in place
        // of the icon.
        if (qstrcmp(a.hint, "Move Up") == 0)
            (*a.member)->setArrowType(Qt::UpArrow);
        else if (qstrcmp(a.hint, "Move Down") == 0)
            (*a.member)->setArrowType(Qt::DownArrow);
        bar->addWidget(*a.member);
        QObject::connect(*a.member, &QToolButton::clicked, bar, a.handler);
    }
    return bar;
}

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

QWidget *pairedControls(QSpinBox *spin, QScrollBar *bar)
{
    auto *pair = new QWidget;
    auto *row = new QHBoxLayout(pair);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(spin);
    row->addWidget(bar, 1);
    return pair;
}

// Links neighbours: for a, b, c it sets a to b, then b to c. Fewer than two controls change
// nothing.
void chainTabOrder(std::initializer_list<QWidget *> controls)
{
    QWidget *previous = nullptr;
    for (QWidget *control : controls) {
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

void setItems(QComboBox *box, const QStringList &entries)
{
    QStringList shown;
    for (int i = 0; i < box->count(); ++i)
        shown << box->itemText(i);
    // Refilling loses the selection, so a caller that cares sets the index afterwards.
    if (shown != entries) {
        box->clear();
        box->addItems(entries);
    }
}

// Checks both, because a list's current item can be there without being selected.
int selectedEntry(const QListWidget *list)
{
    return list->currentItem() && list->currentItem()->isSelected() ? list->currentRow() : -1;
}

int firstOrNone(const QList<int> &rows)
{
    return rows.isEmpty() ? -1 : rows.first();
}
