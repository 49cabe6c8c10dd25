// BoardCommands.h: the headless host's commands over the game scene's board: set-up, taps, controls and prints.
#pragma once

#include "sim/CommandRegistry.h"

class Session;

void AddBoardCommands(CommandRegistry& registry);

// Builds the game scene unless it is the current one, and runs its first frame so that every controller has
// started.
void EnsureGameScene(Session& session);
