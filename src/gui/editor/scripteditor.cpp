#include "gui/editor/scripteditor.h"

#include "gui/editor/frmdlgqtxeditor.h"

#include <QFileInfo>

void *NewScriptEditor(const void *servicesPointer)
{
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
