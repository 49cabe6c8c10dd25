// LevelCommands.h: the headless host's commands that open a stored level and leave it, as the menus do.
#pragma once

#include "sim/CommandRegistry.h"

void AddLevelCommands(CommandRegistry& registry);
