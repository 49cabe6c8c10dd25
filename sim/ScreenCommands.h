// ScreenCommands.h: the headless host's commands over the screens: pressing buttons, swiping the menus, and
// printing the screens shown, the level buttons and the sounds played.
#pragma once

#include "sim/CommandRegistry.h"

void AddScreenCommands(CommandRegistry& registry);
