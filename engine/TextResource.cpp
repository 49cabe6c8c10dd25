// TextResource.cpp: the lookup over the table that the build generates from assets/text/.
#include "engine/TextResource.h"

#include <cstddef>

namespace eng {

namespace {
struct Entry {
    std::string_view name;
    const unsigned char* bytes;
    std::size_t size;
};

#include "engine/TextResources.inc"  // defines kTextResources
}  // namespace

std::optional<std::string_view> LoadTextResource(std::string_view name) {
    for (const Entry& entry : kTextResources)
        if (entry.name == name) return std::string_view(reinterpret_cast<const char*>(entry.bytes), entry.size);
    return std::nullopt;
}

}  // namespace eng
