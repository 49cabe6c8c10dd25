// LayoutCheck.h: what a player sees laid out on the screen as it stands: the controls that take a press, the
// panels and displays that show, and the board through its camera; and what is out of the window or on top
// of something else.
#pragma once

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "board/GameCtrll.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/Render.h"
#include "engine/UiTree.h"
#include "engine/World.h"
#include "screens/OverTile.h"

namespace desktoptest {

struct Laid {
    std::string name;
    eng::Rect rect;  // screen pixels, origin bottom left
    const eng::Node* node = nullptr;
};

inline std::string Describe(const Laid& laid) {
    std::ostringstream text;
    text << laid.name << " (" << laid.rect.x << "," << laid.rect.y << " " << laid.rect.width << "x" << laid.rect.height
         << ")";
    return text.str();
}

// Every shown button that a press in its middle would reach (nothing covers it), with its rect cut to the
// masks above it (a list's page), and the named panels and displays that show; of them, those that show at
// least in part in the window (the pages of a menu beside the one in view do not).
inline std::vector<Laid> LaidOut(const eng::World& world, const std::vector<std::string>& displays) {
    std::vector<Laid> found;
    const eng::Rect window{0, 0, static_cast<float>(world.screenWidth), static_cast<float>(world.screenHeight)};
    for (const eng::UiElement& element : eng::CollectUi(world)) {
        const eng::Node& node = *element.node;
        const eng::Rect rect = element.clipped ? element.screenRect.Intersect(element.clip) : element.screenRect;
        if (rect.width < 1 || rect.height < 1) continue;
        const eng::Rect seen = rect.Intersect(window);
        if (seen.width < 1 || seen.height < 1) continue;
        bool isDisplay = false;
        for (const std::string& name : displays) isDisplay = isDisplay || node.name == name;
        const auto* button = node.GetComponent<eng::Button>();
        if (!isDisplay && !(button && button->IsEnabled())) continue;
        if (!isDisplay) {
            const eng::Vec2 middle{rect.x + rect.width / 2, rect.y + rect.height / 2};
            const eng::Node* hit = eng::RaycastUi(world, middle);
            if (!hit || (hit != &node && !hit->IsDescendantOf(&node))) continue;
        }
        found.push_back({node.name, rect, &node});
    }
    return found;
}

// The board's frame on the screen; none when no board shows.
inline std::optional<Laid> BoardOnScreen(const eng::World& world) {
    const GameCtrll* game = GameCtrll::instance;
    const eng::Camera* camera = eng::Camera::Main(world);
    if (!game || !camera || !game->sprR_Parent || !game->GetNode().ActiveInHierarchy()) return std::nullopt;
    const eng::Node& frame = game->sprR_Parent->GetNode();
    const eng::Vec3 centre = frame.WorldPosition(), scale = frame.WorldScale();
    const eng::Vec2 half{game->sprR_Parent->size.x * scale.x / 2, game->sprR_Parent->size.y * scale.y / 2};
    const eng::Vec2 low =
        camera->WorldToScreen(centre - eng::Vec3{half.x, half.y, 0}, world.screenWidth, world.screenHeight);
    const eng::Vec2 high =
        camera->WorldToScreen(centre + eng::Vec3{half.x, half.y, 0}, world.screenWidth, world.screenHeight);
    return Laid{"board", {low.x, low.y, high.x - low.x, high.y - low.y}, &frame};
}

// Each thing out of the window, and each pair that overlaps (a control inside its own panel does not count;
// nor does a tutorial control over the tile it presses).
inline std::vector<std::string> LayoutFaults(const eng::World& world, const std::vector<Laid>& laid) {
    std::vector<std::string> faults;
    const float slack = 0.5f;
    for (const Laid& a : laid) {
        const eng::Rect& r = a.rect;
        if (r.x < -slack || r.y < -slack || r.x + r.width > world.screenWidth + slack ||
            r.y + r.height > world.screenHeight + slack)
            faults.push_back(Describe(a) + " is not all in the window");
    }
    auto related = [](const Laid& a, const Laid& b) {
        if (a.node == b.node || a.node->IsDescendantOf(b.node) || b.node->IsDescendantOf(a.node)) return true;
        for (const Laid* over : {&a, &b})
            if (over->node->GetComponent<OverTile>() && (&a == over ? b : a).name == "board") return true;
        return false;
    };
    for (std::size_t i = 0; i < laid.size(); ++i)
        for (std::size_t j = i + 1; j < laid.size(); ++j) {
            const eng::Rect overlap = laid[i].rect.Intersect(laid[j].rect);
            if (overlap.width > 1 && overlap.height > 1 && !related(laid[i], laid[j]))
                faults.push_back(Describe(laid[i]) + " overlaps " + Describe(laid[j]));
        }
    return faults;
}

}  // namespace desktoptest
