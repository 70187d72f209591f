#pragma once

#include "core/script/scriptparser.h"

#include <span>

class ScriptRun;

using CommandHandler = void (*)(ScriptRun &run, const ScriptCommand &command);

// One row of the dispatch table: a command word, its sub-command ("*" for
// any), the least number of parameters and what it does.
struct CommandEntry {
    const char16_t *word;
    const char16_t *sub;
    int minParams;
    CommandHandler handler;
};

// The row for a parsed command, or null when none matches.
const CommandEntry *findCommand(const QString &word, const QString &sub);

// Every row, in the order they are matched: what the editor colours and the
// script-format description documents.
std::span<const CommandEntry> commandTable();
