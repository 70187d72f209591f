/*
 * Builds the page that edits the list of launcher forms opened at start-up, and passes its buttons
 * on to the dialog's model. Each handler reads the selection or the box, then changes the model
 * inside the host's act(), which ends by refreshing the pages from the model. The widgets
 * therefore follow the model and are not edited directly. createAutoFormsPage() must run first, as
 * it sets the host and the controls the other methods use.
 */
#include "gui/configdlg/autoformspage.h"

#include "core/app/fileimages.h"
#include "gui/common/dialogrows.h"
#include "gui/configdlg/pagecontrols.h"
#include "gui/resources/menuimages.h"

#include <QComboBox>
#include <QListWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

QWidget *AutoFormsPage::createAutoFormsPage(ConfigPageHost &host)
{
    // Stored for the handlers, which reach the model through it long after this call has returned.
    m_host = &host;
    QWidget *pg = configPage(QStringLiteral("pgAutoOpenForms"));
    QVBoxLayout *layout = pageLayout(pg, tr("Auto Open Launcher Forms"));
    // Each row gives the member that receives the button, its object name, its hint, its picture
    // and its handler.
    const ToolAction actions[] = {
        {&btnDeleteAutoForm, "btnDeleteAutoForm", QT_TRANSLATE_NOOP("ConfigToolBar", "Delete selected items"),
         images::Exit, [this] { btnDeleteAutoFormClick(); }},
        {&btnMoveAutoFormUp, "btnMoveAutoFormUp", QT_TRANSLATE_NOOP("ConfigToolBar", "Move Up"),
         images::Generic, [this] { btnMoveAutoFormUpClick(); }},
        {&btnMoveAutoFormDown, "btnMoveAutoFormDown", QT_TRANSLATE_NOOP("ConfigToolBar", "Move Down"),
         images::Generic, [this] { btnMoveAutoFormDownClick(); }},
        {&btnAddAutoForm, "btnAddAutoForm", QT_TRANSLATE_NOOP("ConfigToolBar", "Add Item"),
         images::LauncherForm, [this] { btnAddAutoFormClick(); }},
    };
    QToolBar *bar = toolBar(host.menuImages(), QStringLiteral("tbAutoForm"), actions);
    cboAutoFormSelect =
        namedControl<QComboBox>(bar, QStringLiteral("cboAutoFormSelect"), tr("Launcher form to open"));
    cboAutoFormSelect->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    bar->addWidget(cboAutoFormSelect);
    ToolButton35 = toolButton(QStringLiteral("ToolButton35"), tr("Remove forms that do not exist"),
                              images::ScanFolder, host.menuImages(), bar);
    bar->addWidget(ToolButton35);
    QObject::connect(ToolButton35, &QToolButton::clicked, pg, [this] { ToolButton35Click(); });
    // activated comes from a choice by the user, not from code changing the box, so refilling it
    // in showAutoForms() adds no form.
    QObject::connect(cboAutoFormSelect, &QComboBox::activated, pg, [this] { cboAutoFormSelectClick(); });
    layout->addWidget(bar);
    lbAutoForms =
        namedControl<QListWidget>(pg, QStringLiteral("lbAutoForms"), tr("Launcher forms opened at start-up"));
    layout->addWidget(lbAutoForms, 1);
    return pg;
}

void AutoFormsPage::showAutoForms(const ConfigDialogModel &model)
{
    setItems(cboAutoFormSelect, model.autoFormChoices);
    // The list is refilled only when it differs from the model, so a refresh caused by another
    // page leaves the selected row alone.
    QStringList autoForms;
    for (int i = 0; i < lbAutoForms->count(); ++i)
        autoForms << lbAutoForms->item(i)->text();
    if (autoForms != model.autoForms) {
        lbAutoForms->clear();
        lbAutoForms->addItems(model.autoForms);
    }
}

void AutoFormsPage::cboAutoFormSelectClick()
{
    btnAddAutoFormClick();
}

void AutoFormsPage::btnAddAutoFormClick()
{
    // With nothing chosen in the box, the model is handed an empty name.
    const QString name =
        cboAutoFormSelect->currentIndex() >= 0 ? cboAutoFormSelect->currentText() : QString();
    m_host->act([&] { m_host->model().addAutoForm(name); });
}

void AutoFormsPage::btnDeleteAutoFormClick()
{
    const int row = selectedEntry(lbAutoForms);
    m_host->act([&] { m_host->model().deleteAutoForm(row); });
}

void AutoFormsPage::btnMoveAutoFormUpClick()
{
    int row = selectedEntry(lbAutoForms);
    // The model returns the row to select. If it fails with an error that act() reports, row keeps
    // its old value and the same entry is selected again.
    m_host->act([&] { row = m_host->model().moveAutoForm(row, -1); });
    lbAutoForms->setCurrentRow(row);
}

void AutoFormsPage::btnMoveAutoFormDownClick()
{
    int row = selectedEntry(lbAutoForms);
    m_host->act([&] { row = m_host->model().moveAutoForm(row, 1); });
    // Set after act(), because the refresh inside it refills a changed list and loses the
    // selection.
    lbAutoForms->setCurrentRow(row);
}

void AutoFormsPage::ToolButton35Click()
{
    m_host->act([&] { m_host->model().removeUnknownAutoForms(); });
}
