// MenuParts.h: what both level menus' screens share: the screen with its back button, title and tab bar, and
// the strip of pages, each a scrolling list.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng {
class Node;
class UiImage;
class UiText;
class World;
}  // namespace eng
class HomeCtrll;

struct MenuFrame {
    eng::Node* root = nullptr;
    eng::UiText* title = nullptr;
    std::vector<eng::UiImage*> tabs;
    eng::Node* strip = nullptr;
    std::vector<eng::Node*> contents;  // each page's list content, anchored at its top
};

inline const float kMenuListWidth = 1040;

// A menu screen named `name` with one tab button and one page per tab name; tab i calls onTab(i).
// With `tabIcons` (one per tab, icon names), each tab button shows its icon before its name.
MenuFrame BuildMenuFrame(eng::World& world, eng::Node& canvas, HomeCtrll& home, const std::string& name,
                         const std::vector<std::string>& tabNames, const std::function<void(int)>& onTab,
                         const std::vector<const char*>& tabIcons = {});
