// AdCommands.h: the headless host's commands over the advertising fakes and the ad policy's state.
#pragma once

#include "sim/CommandRegistry.h"

void AddAdCommands(CommandRegistry& registry);
