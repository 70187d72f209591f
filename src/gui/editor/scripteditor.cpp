#include "gui/editor/scripteditor.h"

#include "gui/editor/frmdlgqtxeditor.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// QScintilla's own texts (its edit commands and the names of its key
// bindings) in the user's language, read when the editor is first needed.
void installEditorTranslation()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale::system(), QStringLiteral("qscintilla"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

void *newScriptEditor(const void *servicesPointer)
{
    installEditorTranslation();
    const ScriptEditorServices services = *static_cast<const ScriptEditorServices *>(servicesPointer);
    return new EditScript(
        [services](QWidget *owner, const QString &file, ScriptEdit how) -> std::optional<QString> {
            TfrmDLGQTXEditor editor(services.dialogs, services.windows, services.dataFolder, owner);
            editor.EditedFileName = file;
            editor.SaveOnOk = how == ScriptEdit::SaveOnOk;
            if (how == ScriptEdit::SaveOnOk || QFileInfo(file).isFile()) {
                if (!editor.LoadFromFile(file)) // it said why
                    return std::nullopt;
            } else {
                // A new script: where to keep it is asked at once.
                editor.dlgSave.fileName = file;
                editor.btnSaveAsClick();
            }
            if (editor.exec() != QDialog::Accepted)
                return std::nullopt;
            return editor.EditedFileName;
        });
}
