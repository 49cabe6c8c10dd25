// MenuParts.cpp: the menu screen, its tab bar and its pages of scrolling lists.
#include "scenes/MenuParts.h"

#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/UiGraphics.h"
#include "engine/World.h"
#include "scenes/WoodUi.h"
#include "screens/HomeCtrll.h"
#include "screens/MenuSwipeArea.h"
#include "screens/MenuTabs.h"
#include "screens/ScrollRectNested.h"

namespace {

constexpr float kHeaderHeight = 420;  // title and tab bar above the pages

}  // namespace

MenuFrame BuildMenuFrame(eng::World& world, eng::Node& canvas, HomeCtrll& home, const std::string& name,
                         const std::vector<std::string>& tabNames, const std::function<void(int)>& onTab,
                         const std::vector<const char*>& tabIcons) {
    MenuFrame frame;
    eng::UiImage& screen = wood::Fill(world, name, canvas, wood::kTableColor, wood::kTable);
    frame.root = &screen.GetNode();
    frame.root->AddComponent<MenuSwipeArea>();
    wood::WoodButton(
        world, "ButtonBackHome", *frame.root, {0, 1}, {200, 120}, {40, -50}, "Home", 44,
        [&home] { home._click_BackHome(); }, wood::kPanelDark)
        .isBack = true;
    frame.title = &wood::Caption(world, "Title", *frame.root, {0.5f, 1}, {600, 140}, {0, -40}, 80,
                                 tabNames.empty() ? "" : tabNames[0]);

    const float tabWidth = 960.0f / static_cast<float>(tabNames.size());
    for (std::size_t i = 0; i < tabNames.size(); ++i) {
        const int index = static_cast<int>(i);
        eng::Button& tab = wood::WoodButton(world, "ButtonTab" + std::to_string(i), *frame.root, {0.5f, 1},
                                            {tabWidth - 16, 110}, {-480 + tabWidth * (index + 0.5f), -250}, tabNames[i],
                                            40, [onTab, index] { onTab(index); });
        frame.tabs.push_back(tab.GetNode().GetComponent<eng::UiImage>());
        if (i < tabIcons.size()) {
            eng::UiImage& icon =
                wood::Panel(world, "Icon", tab.GetNode(), {0, 0.5f}, {64, 64}, {18, 0}, wood::kCream, tabIcons[i]);
            icon.raycastTarget = false;
            icon.preserveAspect = true;
            auto* label = tab.GetNode().Find("Label")->GetComponent<eng::RectTransform>();
            label->sizeDelta = {-90, 0};
            label->anchoredPosition = {40, 0};
        }
    }

    // One page's width in the middle of the screen, masked: on a screen wider than a page, the pages beside the
    // one in view stay hidden (and take no press) until the strip brings them in.
    eng::Node& pages = world.CreateNode("Pages", frame.root);
    auto& pagesRect = pages.AddComponent<eng::RectTransform>();
    pagesRect.Stretch();
    pagesRect.anchorMin.x = pagesRect.anchorMax.x = 0.5f;
    pagesRect.sizeDelta = {MenuTabs::kTabWidth, -kHeaderHeight};
    pagesRect.anchoredPosition = {0, -kHeaderHeight / 2};
    pages.AddComponent<eng::Mask>().showMaskGraphic = false;
    eng::Node& strip = world.CreateNode("Tabs", &pages);
    strip.AddComponent<eng::RectTransform>().Stretch();
    frame.strip = &strip;
    for (std::size_t i = 0; i < tabNames.size(); ++i) {
        eng::Node& page = world.CreateNode("Page" + std::to_string(i), &strip);
        auto& pageRect = page.AddComponent<eng::RectTransform>();
        pageRect.Stretch();
        pageRect.anchoredPosition = {static_cast<float>(i) * MenuTabs::kTabWidth, 0};
        // The list's own transparent area takes its drags; the mask keeps it below the tab bar.
        page.AddComponent<eng::UiImage>().color = {1, 1, 1, 0};
        page.AddComponent<eng::Mask>().showMaskGraphic = false;
        auto& scroll = page.AddComponent<ScrollRectNested>();
        scroll.horizontal = false;
        eng::Node& content = wood::Rect(world, "Content", page, {0.5f, 1}, {kMenuListWidth, 100});
        scroll.content = &content;
        frame.contents.push_back(&content);
    }
    return frame;
}
