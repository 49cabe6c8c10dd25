// BoardCommands.h: the headless host's commands over the game scene's board: set-up, taps, controls and prints.
#pragma once

#include "sim/CommandRegistry.h"

void AddBoardCommands(CommandRegistry& registry);
