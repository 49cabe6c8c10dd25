// CrossInfo.cpp: reading the remote lists and reading and writing the stored records, in JSON.
#include "services/CrossInfo.h"

#include <nlohmann/json.hpp>

#include "services/CommunityController.h"

namespace {

using Json = nlohmann::ordered_json;

}  // namespace

// Turns JSON text into a slot's list, and a slot's record into JSON text and back. ParseCrossList
// keeps what it can: it walks the object in the order of the text, because ordered_json does not
// sort keys, and that order becomes the rotation order. An app stays only with at least one
// accepted address, so code that uses the list may take an app's first address unchecked.
// ParseCrossInfo is strict instead: one bad member voids the whole record.
CrossList ParseCrossList(const std::string& text, const std::function<bool(const std::string&)>& isMediaAddress,
                         std::vector<std::string>& dropped) {
    const Json root = Json::parse(text, nullptr, false);
    CrossList list;
    if (root.is_discarded() || !root.is_object()) {
        if (!text.empty()) dropped.push_back("the list is not a JSON object: " + text.substr(0, 80));
        return list;
    }
    for (const auto& [app, addresses] : root.items()) {
        if (!CommunityController::IsPlainPackageName(app)) {
            dropped.push_back("the app \"" + app + "\" (not an app identifier)");
            continue;
        }
        std::vector<std::string> kept;
        if (addresses.is_array())
            for (const Json& address : addresses) {
                if (address.is_string() && isMediaAddress(address.get<std::string>()))
                    kept.push_back(address.get<std::string>());
                else
                    dropped.push_back("the address " + address.dump() + " of " + app);
            }
        if (kept.empty()) {
            dropped.push_back("the app " + app + " (no address to show)");
            continue;
        }
        list.emplace_back(app, std::move(kept));
    }
    return list;
}

// ordered_json writes the keys in the order they are set here. ParseCrossInfo finds them by name,
// so renaming a key makes records already stored unreadable.
std::string CrossInfoText(const CrossInfo& info) {
    Json object;
    object["crossApp"] = info.crossApp;
    object["indexContent"] = info.indexContent;
    object["indexCross"] = info.indexCross;
    object["contentUrl"] = info.contentUrl;
    object["countCross"] = info.countCross;
    object["countContent"] = info.countContent;
    return object.dump();
}

std::optional<CrossInfo> ParseCrossInfo(const std::string& text) {
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return std::nullopt;
    // Answers a pointer into root, not a copy, so it holds only while root lives; null for a
    // missing or non-string member.
    auto text_of = [&root](const char* name) -> const Json* {
        auto it = root.find(name);
        return it != root.end() && it->is_string() ? &*it : nullptr;
    };
    auto count_of = [&root](const char* name) -> std::optional<int> {
        auto it = root.find(name);
        if (it == root.end() || !it->is_number_integer()) return std::nullopt;
        // Read wide first, so that the range check comes before the narrowing to int: 3000000000
        // is refused here instead of being cut down.
        const auto value = it->get<long long>();
        if (value < 0 || value > 1'000'000) return std::nullopt;
        return static_cast<int>(value);
    };
    const Json* app = text_of("crossApp");
    const Json* url = text_of("contentUrl");
    const auto indexContent = count_of("indexContent"), indexCross = count_of("indexCross"),
               countCross = count_of("countCross"), countContent = count_of("countContent");
    if (!app || !url || !indexContent || !indexCross || !countCross || !countContent) return std::nullopt;
    return CrossInfo{app->get<std::string>(), *indexContent, *indexCross,
                     url->get<std::string>(), *countCross,   *countContent};
}
