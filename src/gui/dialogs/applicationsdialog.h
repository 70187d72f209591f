#pragma once

#include "core/app/installedapps.h"
#include "core/common/textfilter.h"

#include <QDialog>

#include <vector>

class MenuImageList;
class QLineEdit;
class QListWidget;
class QPushButton;

// The installed applications to choose from, sorted by name, with their
// icons and a find-as-you-type box above them (focused when the window
// opens). The arrows move in the list, Enter or a double click chooses.
class ApplicationsDialog final : public QDialog {
    Q_OBJECT
public:
    ApplicationsDialog(std::vector<InstalledApplication> applications, bool several,
                       const MenuImageList &images, QWidget *parent = nullptr);

    // The ".desktop" files of the chosen applications, in list order.
    QStringList chosenFiles() const;

    QLineEdit *txtFilter = nullptr;
    QListWidget *lvApplications = nullptr;
    QPushButton *OKButton = nullptr;
    QPushButton *CancelButton = nullptr;

    void txtFilterChange(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateButtons();

    std::vector<InstalledApplication> m_applications;
    std::vector<FilterText> m_texts;
};
