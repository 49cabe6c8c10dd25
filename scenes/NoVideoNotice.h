// NoVideoNotice.h: the word that no rewarded advertisement was there to show: for two seconds at the foot of the
// screen, over the game and without holding it up.
#pragma once

namespace eng {
class World;
}  // namespace eng

inline constexpr const char* kNoVideoText = "No video available \u2014 try again";
inline constexpr double kNoVideoSeconds = 2;

// Shows the word (again from the start when it already shows).
void ShowNoVideoNotice(eng::World& world);
