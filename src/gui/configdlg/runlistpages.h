/*
 * Declares the handlers and controls of three list pages with one tool bar each, in a class whose
 * page builders are protected and so are reached through a derived class. Each builder receives
 * the ConfigPageHost and returns a finished widget, and showRunLists takes the model by const
 * reference to put its contents on show.
 */
#pragma once

#include "gui/configdlg/configpagehost.h"

#include <QCoreApplication>

class QTableWidget;
class QToolButton;
class QWidget;

// The three run-list pages: what runs at start-up, at shut-down and every
// hour. Each is a tool bar over a list of items; the hourly list is also
// filled from files and folders and checked against the disk.
class RunListPages {
    // Gives the class a tr() that looks texts up in the TfrmDLGConfig context, without making it a
    // QObject. Translations are filed under that name, so changing it would lose them.
    Q_DECLARE_TR_FUNCTIONS(TfrmDLGConfig)
public:
    // The control pointers start out null, so a handler that uses one depends on the page having
    // been built first.
    QTableWidget *lvStartUp = nullptr;
    QToolButton *btnDeleteStartupItem = nullptr;
    QToolButton *btnMoveStartUpItemUp = nullptr;
    QToolButton *btnMoveStartupItemDown = nullptr;
    QToolButton *btnEditStartupItem = nullptr;
    QToolButton *btnAddStartUpItem = nullptr;
    QTableWidget *lvShutDown = nullptr;
    QToolButton *btnDelete2 = nullptr;
    QToolButton *btnCatMoveUp2 = nullptr;
    QToolButton *btnCatMoveDown2 = nullptr;
    QToolButton *btnEditItem2 = nullptr;
    QToolButton *btnAddItem2 = nullptr;
    QTableWidget *lvHourly = nullptr;
    QToolButton *btnDeleteHourly = nullptr;
    QToolButton *btnCatMoveUpHourly = nullptr;
    QToolButton *btnCatMoveDown3 = nullptr;
    QToolButton *btnAddFilesHourly = nullptr;
    QToolButton *btnCheckItemsHourly = nullptr;
    QToolButton *btnEditItemHourly = nullptr;
    QToolButton *btnAddItemHourly = nullptr;
    QToolButton *btnAddDirectoryHourly = nullptr;

    void btnDeleteStartupItemClick();
    void btnMoveStartUpItemUpClick();
    void btnMoveStartupItemDownClick();
    void btnEditStartupItemClick();
    void btnAddStartUpItemClick();
    void btnDelete2Click();
    void btnCatMoveUp2Click();
    void btnCatMoveDown2Click();
    void btnEditItem2Click();
    void btnAddItem2Click();
    void btnDeleteHourlyClick();
    void btnCatMoveUpHourlyClick();
    void btnCatMoveDown3Click();
    void btnAddFilesHourlyClick();
    void btnCheckItemsHourlyClick();
    void btnEditItemHourlyClick();
    void lvHourlyDblClick();
    void btnAddItemHourlyClick();
    void btnAddDirectoryHourlyClick();

protected:
    QWidget *createStartUpPage(ConfigPageHost &host);
    QWidget *createShutDownPage(ConfigPageHost &host);
    QWidget *createHourlyPage(ConfigPageHost &host);
    void showRunLists(const ConfigDialogModel &model);

private:
    using List = ConfigDialogModel::List;
    // Null at first, and one pointer for all three pages, not one per page.
    ConfigPageHost *m_host = nullptr;
};
