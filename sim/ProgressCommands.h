// ProgressCommands.h: the headless host's commands over the player's progress: reset, restart, set and print.
#pragma once

#include "sim/CommandRegistry.h"

void AddProgressCommands(CommandRegistry& registry);
