#pragma once

#include <QString>
#include <QStringList>

#include <array>

class Clock;
class Platform;

// What the script variables read: the clock, the system, and the runner's
// eleven text slots and eleven lists.
struct VariableContext {
    Clock &clock;
    Platform &platform;
    const std::array<QString, 11> &scriptVars;
    const std::array<QStringList, 11> &scriptLists;
};

// Replaces the "#…#" variables of a script line by their current values, in
// their fixed order, ignoring letter case. A value goes in as it is: the
// variables it names are not replaced, so the result is never longer than the
// text with each variable's value in its place. A text without "#" is
// returned as it is, and only the variables a text holds are looked up.
QString ExpandVariables(const QString &text, const VariableContext &context);
