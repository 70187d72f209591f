#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <span>
#include <utility>

class MenuImageList;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QListWidget;
class QScrollBar;
class QSpinBox;
class QToolBar;
class QToolButton;
class QVBoxLayout;
class QWidget;

// The controls every page of the configuration dialog is made of, so the
// pages look alike.

// The band across the top of every page: its title, navy on white, in the
// desktop's font made bold.
QLabel *headerBand(const QString &title, QWidget *parent);
// A page (or tab), named for tests and the page selector.
QWidget *configPage(const QString &name);
// The page's column: its header band, then what the page adds.
QVBoxLayout *pageLayout(QWidget *page, const QString &header);
// A flat tool button with a menu picture; its hint is its accessible name.
QToolButton *toolButton(const QString &name, const QString &hint, int image, const MenuImageList &images,
                        QWidget *parent);
// A check box named for tests, its caption its accessible name.
QCheckBox *checkBox(const QString &name, const QString &text, QWidget *parent);

// A tool button of a page's tool bar: where it is kept, its name, hint
// (marked with QT_TRANSLATE_NOOP("ConfigToolBar", …), shown translated),
// picture and what a click does.
struct ToolAction {
    QToolButton **member;
    const char *name;
    const char *hint;
    int image;
    std::function<void()> handler;
};
// A tool bar of such buttons, "Move Up" and "Move Down" drawn as arrows.
QToolBar *toolBar(const MenuImageList &images, const QString &name, std::span<const ToolAction> actions);

// A group of the options and form pages: rows of a bold right-aligned label
// and a control.
QFormLayout *labelledGroup(QBoxLayout *layout, const QString &title, int labelWidth,
                           std::initializer_list<std::pair<QString, QWidget *>> rows);
// A spin box beside the scroll bar it mirrors.
QWidget *pairedControls(QSpinBox *spin, QScrollBar *bar);

// Tab visits `controls` one after the other. Set once every control sits
// in its window for good: a new parent puts a control last again.
void chainTabOrder(std::initializer_list<QWidget *> controls);

// Refills a box only when its entries differ, so its selection stays.
void setItems(QComboBox *box, const QStringList &entries);
// The selected entry of a list box, -1 when none is.
int selectedEntry(const QListWidget *list);
int firstOrNone(const QList<int> &rows);
