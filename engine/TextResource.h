// TextResource.h: text resources built into the program (the files of assets/text/), found by name.
#pragma once

#include <optional>
#include <string_view>

namespace eng {

// The text of the resource named after its file without the extension ("DataClassic"), or none.
// Built in at compile time, so no host depends on its working folder to find the game's data.
std::optional<std::string_view> LoadTextResource(std::string_view name);

}  // namespace eng
