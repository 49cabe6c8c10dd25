// AppCommands.h: the headless host's commands for what the system does to the application: pause, focus, quit.
#pragma once

#include "sim/CommandRegistry.h"

void AddAppCommands(CommandRegistry& registry);
