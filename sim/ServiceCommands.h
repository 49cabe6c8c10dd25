// ServiceCommands.h: the headless host's commands over the services: the remote settings and their fetch, the
// network, the device's clock, and prints of the stored properties, analytics, connectivity and the game's clock.
#pragma once

#include "sim/CommandRegistry.h"

void AddServiceCommands(CommandRegistry& registry);
