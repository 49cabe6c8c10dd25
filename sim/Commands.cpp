// Commands.cpp: the one place where each area's commands join the headless host's registry.
#include "sim/CommandRegistry.h"
#include "sim/CoreCommands.h"

CommandRegistry AllCommands() {
    CommandRegistry registry;
    AddCoreCommands(registry);
    return registry;
}
