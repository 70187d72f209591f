#pragma once

#include <QString>
#include <QStringList>

#include <array>

class Clock;
class Platform;

// How many text slots ("#0#" … "#10#") and lists ("#List0_1#" …) a run has.
inline constexpr int kScriptSlots = 11;
using ScriptSlots = std::array<QString, kScriptSlots>;
using ScriptSlotLists = std::array<QStringList, kScriptSlots>;

// What the script variables read: the clock, the system, and the runner's
// text slots and lists.
struct VariableContext {
    Clock &clock;
    Platform &platform;
    const ScriptSlots &scriptVars;
    const ScriptSlotLists &scriptLists;
};

// Replaces the "#…#" variables of a script line by their current values, in
// their fixed order, ignoring letter case. A value goes in as it is: the
// variables it names are not replaced, so the result is never longer than the
// text with each variable's value in its place. A text without "#" is
// returned as it is, and only the variables a text holds are looked up.
QString ExpandVariables(const QString &text, const VariableContext &context);
