/*
 * Opens launcher form windows and keeps track of them with guarded pointers, so a window destroyed
 * elsewhere leaves a null entry instead of a dangling one. Each request to open by name or menu
 * item reads the configuration afresh for the position and then goes through createForm, which
 * lists a window only once it has been built.
 */
#include "gui/launchers/launcherforms.h"
#include "core/common/translation.h"

#include "core/common/apperror.h"
#include "core/config/configschema.h"
#include "core/config/inistore.h"
#include "core/dialogs/dialogservice.h"
#include "core/launchers/launcherform.h"

LauncherForms::~LauncherForms()
{
    // Entries of windows already destroyed are null, and deleting null does nothing.
    for (const QPointer<TfrmCustLauncher> &form : std::as_const(m_forms))
        delete form.data();
}

QList<TfrmCustLauncher *> LauncherForms::openForms() const
{
    QList<TfrmCustLauncher *> open;
    for (const QPointer<TfrmCustLauncher> &form : m_forms) {
        // A window on its way out may still exist. Skipping it makes OpenLauncherForm build a new
        // one rather than raise one about to vanish.
        if (form && !form->closing())
            open << form.data();
    }
    return open;
}

void LauncherForms::OpenLauncherForm(const QString &name)
{
    for (TfrmCustLauncher *form : openForms()) {
        if (form->LauncherName.compare(name, Qt::CaseInsensitive) == 0) {
            form->show();
            form->raise();
            form->activateWindow();
            return;
        }
    }
    TIniStore store(m_services.configFile);
    if (!launcherFormDefined(store, name))
        return; // no such form: nothing to open
    createForm(name, store.ReadInteger(schema::formSection(name), schema::form::Top.key, 0),
               store.ReadInteger(schema::formSection(name), schema::form::Left.key, 0));
}

void LauncherForms::mnuFormItemClick(const QString &hint)
{
    const QString name = hint.trimmed();
    if (name.isEmpty())
        return;
    TIniStore store(m_services.configFile);
    const QString section = schema::formSection(name);
    if (store.ReadInteger(section, schema::form::ButtonCount.key, schema::form::ButtonCount.defaultValue) ==
        -1) {
        m_services.dialogs.showMessage(Tr("LauncherForms", "Empty Form!"));
        return;
    }
    // Each choice opens a window of its own.
    createForm(name, store.ReadInteger(section, schema::form::Top.key, 0),
               store.ReadInteger(section, schema::form::Left.key, 0));
}

bool LauncherForms::openAutoForm(const QString &name, int top, int left)
{
    const TfrmCustLauncher *form = createForm(name, top, left);
    // Building can succeed and still leave the form closing, so a non-null pointer alone does not
    // prove that a window opened.
    return form && !form->closing();
}

TfrmCustLauncher *LauncherForms::createForm(const QString &name, int top, int left)
{
    // Drops the entries of destroyed windows, so the list does not grow with each form opened and
    // closed.
    m_forms.removeAll(nullptr);
    auto *form = new TfrmCustLauncher(m_services);
    form->LauncherName = name;
    form->move(left, top);
    try {
        form->BuildLauncherForm(name);
    } catch (const AppError &error) {
        // The form is not in m_forms yet, so the destructor would not free it.
        delete form;
        m_services.dialogs.showError(
            Tr("LauncherForms", "The launcher form \"%1\" cannot be opened: %2").arg(name, error.message()));
        return nullptr;
    }
    m_forms << form;
    return form;
}
