// PromotionCommands.h: the headless host's commands over the cross-promotion: what each address answers, and a
// print of the catalogue's switches, slots and pictures and of the panels.
#pragma once

#include "sim/CommandRegistry.h"

void AddPromotionCommands(CommandRegistry& registry);
