// BoardCommands.h: the headless host's commands over the game scene's board: set-up, taps, controls and prints.
#pragma once

#include <string>

#include "sim/CommandRegistry.h"

class Session;

void AddBoardCommands(CommandRegistry& registry);

// Starts the game afresh, as the application starts: the loading screen, then the game scene, whose first frame
// runs, so that every controller has started.
void LoadGameScene(Session& session);
// Builds the game scene unless it is the current one.
void EnsureGameScene(Session& session);
// True when a board is set up; otherwise sets `error` to say how to set one up.
bool NeedBoard(std::string& error);
