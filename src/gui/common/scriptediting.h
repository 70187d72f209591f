#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

// How the configuration dialog and the entry editor reach the script
// editor. It opens modally, owned by `owner`, on `file`, and gives the file
// name it holds when closed with OK (nothing when cancelled).
//  - SaveOnOk: the text is loaded from `file` (an error when it cannot be
//    read) and saved to the returned name when confirmed.
//  - CreateIfMissing: the text is loaded when `file` exists; otherwise the
//    editor asks at once where to save a new script. Nothing is saved on OK.
enum class ScriptEdit { SaveOnOk, CreateIfMissing };
using EditScript = std::function<std::optional<QString>(QWidget *owner, const QString &file, ScriptEdit how)>;
