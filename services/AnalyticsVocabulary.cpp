// AnalyticsVocabulary.cpp: the value names of the analytics enumerations.
#include "services/AnalyticsVocabulary.h"

#include <array>

// Gives enumeration values their names by using the value as an index into a table. Each table
// must therefore keep the order of its enumeration, which counts from 0 without gaps; a new value
// needs its name at the same position.
const char* Name(BigQuery_Event event) {
    static constexpr std::array<const char*, 5> names = {"win", "lose", "unlock_level", "skip_level", "hint_row"};
    const auto index = static_cast<std::size_t>(event);
    return index < names.size() ? names[index] : "?";
}

const char* Name(BigQuery_Property property) {
    static constexpr std::array<const char*, 4> names = {"level_classic", "level_picture", "move_count", "make_level"};
    const auto index = static_cast<std::size_t>(property);
    return index < names.size() ? names[index] : "?";
}

std::string Name(AdsEvent event) {
    static constexpr std::array<const char*, 17> names = {
        "RewardLoad",      "RewardClick",     "RewardShow", "RewardFail", "RewardComplete", "InterFail",
        "InterImpression", "InterLoad",       "InterShow",  "InterClick", "InterAdmobFail", "InterAdmobLoad",
        "InterAdmobShow",  "InterAdmobClick", "AoaLoad",    "AoaFail",    "AoaShow"};
    // A negative value turns into a huge index, so the one comparison below catches both ends; 17
    // gives "17".
    const auto index = static_cast<std::size_t>(event);
    return index < names.size() ? names[index] : std::to_string(static_cast<int>(event));
}
