// AnalyticsVocabulary.h: the names of the game's analytics: its events, its user properties and the
// advertisement events.
#pragma once

#include <string>

// The game's own events; their value names are the event names.
enum class BigQuery_Event { win = 0, lose = 1, unlock_level = 2, skip_level = 3, hint_row = 4 };

// The game's user properties; their value names are the property names.
enum class BigQuery_Property { level_classic = 0, level_picture = 1, move_count = 2, make_level = 3 };

// Advertisement events, named through the facade's AdsKey.
enum class AdsEvent {
    RewardLoad = 0,
    RewardClick = 1,
    RewardShow = 2,
    RewardFail = 3,
    RewardComplete = 4,
    InterFail = 5,
    InterImpression = 6,
    InterLoad = 7,
    InterShow = 8,
    InterClick = 9,
    InterAdmobFail = 10,
    InterAdmobLoad = 11,
    InterAdmobShow = 12,
    InterAdmobClick = 13,
    AoaLoad = 14,
    AoaFail = 15,
    AoaShow = 16,
};

const char* Name(BigQuery_Event event);
const char* Name(BigQuery_Property property);
// The value's own name ("AoaFail"), or its number for a value outside the list.
std::string Name(AdsEvent event);
