// MenuTabs.h: the tab strip both level menus share: sliding to a tab, then naming and colouring it.
#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"

namespace eng {
class Component;
class Node;
class UiImage;
class UiText;
}  // namespace eng

struct MenuTabs {
    static constexpr float kTabWidth = 1620;  // canvas units between the pages of the strip
    static constexpr double kSlideSeconds = 0.5;

    // Slides `strip` to page `index` (out-back); when it arrives the title takes the tab's name and the tab
    // buttons their colours.
    static void Slide(eng::Component& menu, eng::Node* strip, int index, eng::UiText* title,
                      const std::vector<std::string>& names, const std::vector<eng::UiImage*>& tabs, eng::Color on,
                      eng::Color off);
    // One tab to the right or the left of `current`, wrapping at both ends.
    static int Next(int current, int count, bool isRight);
};
