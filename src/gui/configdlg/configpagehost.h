#pragma once

#include "core/configdlg/configdialogmodel.h"

#include <functional>

class DialogService;
class MenuImageList;

// What the pages of the configuration dialog reach through the dialog: its
// model, the user's dialogs, the menu pictures, the one path every action
// takes, and the actions the item-list pages share. The dialog is the only
// host; a page keeps it from the moment it is built.
class ConfigPageHost {
public:
    using List = ConfigDialogModel::List;

    virtual ConfigDialogModel &model() = 0;
    virtual DialogService &dialogs() = 0;
    virtual const MenuImageList &menuImages() const = 0;

    // Runs an action of the model; an error of the store is reported and
    // the action stops there. The views show the model afterwards.
    virtual void act(const std::function<void()> &action) = 0;
    // Every page written to the configuration file.
    virtual void SaveAllPages() = 0;
    // The tray menu rebuilt, as after the dialog closes.
    virtual void rebuildTrayMenu() = 0;

    // The add-item, edit-item and add-directory actions of the list pages.
    virtual void addItem(List list, bool focusAfter) = 0;
    virtual void editItem(List list, bool opensScripts) = 0;
    virtual void addDirectory(List list) = 0;
    // The delete, move, add-files and existence-check actions of the list pages.
    virtual void deleteSelectedRows(List list) = 0;
    virtual void moveSelectedRow(List list, int step) = 0;
    virtual void addFiles(List list) = 0;
    virtual void removeMissing(List list) = 0;

protected:
    ~ConfigPageHost() = default;
};
