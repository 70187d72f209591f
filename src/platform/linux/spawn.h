#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace spawn {

// The path execv() would run for `program`: as given when it holds a "/",
// else the first executable match on PATH; empty when there is none.
QString resolveProgram(const QString &program);

// Starts `program` with `arguments` (no shell), in `workingFolder` when it
// is not empty. Detached programs live on after quillTray and are never left
// as zombies. Returns 0, or the errno of the failed start. With `wait`,
// returns once the program has ended.
// While waiting, `whileWaiting` (when set) is called every few milliseconds.
int start(const QString &program, const QStringList &arguments, const QString &workingFolder, bool wait,
          const std::function<void()> &whileWaiting = {});

} // namespace spawn
