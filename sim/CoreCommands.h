// CoreCommands.h: the commands every script has: advancing the clock and reading the store.
#pragma once

#include <string>

#include "engine/KeyValueStore.h"
#include "sim/CommandRegistry.h"

void AddCoreCommands(CommandRegistry& registry);

// A stored value as `print key` shows it: the int, the float in its shortest exact form, the string
// (line breaks written as \n and \r so that the answer stays one line), or "absent".
std::string StoredValueText(const eng::KeyValueStore& store, const std::string& key);
