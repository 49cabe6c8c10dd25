// PictureCommands.h: the headless host's commands for picture levels and photo puzzles.
#pragma once

#include "sim/CommandRegistry.h"

void AddPictureCommands(CommandRegistry& registry);
