// QaCommands.h: the headless host's keys held and typed, as a player's, and the QA tool: its presence at a start,
// its picture folder, and a print of its state.
#pragma once

#include "sim/CommandRegistry.h"

void AddQaCommands(CommandRegistry& registry);
