// AdBanner.h: the simulated networks' bottom banners, drawn over the game: a strip of 320 × 50 points that
// promotes one of the game's picture packs, and the collapsible one, whose control collapses it to a slim tab.
#pragma once

#include <string>

namespace eng {
class Node;
class UiText;
class World;
}  // namespace eng

namespace desktop {

class AdBanner {
public:
    static constexpr float kWidthPoints = 320;
    static constexpr float kHeightPoints = 50;
    static constexpr float kCollapsedHeightPoints = 18;  // a collapsible banner once the player collapsed it

    // Built hidden; `name` names its nodes ("BannerMediation", "BannerCollapsible").
    AdBanner(eng::World& world, const std::string& name, bool isCollapsible, int sortingOrder);
    ~AdBanner();
    AdBanner(const AdBanner&) = delete;
    AdBanner& operator=(const AdBanner&) = delete;

    // New content, as a refresh brings it.
    void Fill(int promotion);
    void SetShown(bool shown);
    bool IsShown() const { return isShown; }
    bool IsCollapsed() const { return isCollapsed; }
    void Collapse();
    // Keeps the strip at its size in window points whatever the window's shape; true when that moved it.
    bool Fit(float pixelsPerPoint);
    // The banner's height on screen, in window points (0 when hidden).
    float HeightPoints() const;

private:
    eng::World& world;
    eng::Node* canvas = nullptr;
    eng::Node* strip = nullptr;
    eng::Node* collapse = nullptr;
    eng::UiText* line = nullptr;
    bool isShown = false;
    bool isCollapsed = false;
    float fittedScale = -1;
};

}  // namespace desktop
