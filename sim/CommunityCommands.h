// CommunityCommands.h: the headless host's commands over the community links: the review's answer, the apps counted
// as installed, the bridge's link operations, and prints of what was opened and of the reviews.
#pragma once

#include "sim/CommandRegistry.h"

void AddCommunityCommands(CommandRegistry& registry);
