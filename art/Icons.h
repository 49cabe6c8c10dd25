// Icons.h: the game's small pictograms (a padlock, the modes, the links, the picture themes), drawn in white on
// clear so that each element tints them with its own colour.
#pragma once

#include "engine/Render.h"

namespace art {

enum class Icon { Lock, Grid, Picture, Camera, Gear, Star, Share, More, Play, Leaf, Pattern, Pyramid };

// The names the scenes know them by ("icon_lock", …), in the order of Icon.
const char* IconName(Icon icon);
inline constexpr Icon kIcons[] = {Icon::Lock,  Icon::Grid, Icon::Picture, Icon::Camera, Icon::Gear,    Icon::Star,
                                  Icon::Share, Icon::More, Icon::Play,    Icon::Leaf,   Icon::Pattern, Icon::Pyramid};

// `size` pixels square, anti-aliased; deterministic.
eng::Texture GenerateIcon(Icon icon, int size);

}  // namespace art
