// AdBanner.cpp: building, filling, collapsing and fitting the simulated banners.
#include "desktop/AdBanner.h"

#include <cmath>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/UiGraphics.h"
#include "engine/World.h"
#include "scenes/WoodUi.h"

namespace desktop {

namespace {

// The strip is laid out at two canvas units a point and scaled to its size on screen.
constexpr float kUnitsPerPoint = 2;
const eng::Color kStripColor{0.45f, 0.28f, 0.13f, 1};

const char* const kLines[] = {
    "Nature pack: 20 new pictures",
    "Patterns pack: mosaics in wood",
    "Wonders pack: skies and cities",
};

}  // namespace

AdBanner::AdBanner(eng::World& w, const std::string& name, bool collapsible, int sortingOrder) : world(w) {
    eng::World::Batch batch(world);
    canvas = &world.CreateNode("Canvas" + name);
    canvas->AddComponent<eng::Canvas>().sortingOrder = sortingOrder;
    canvas->KeepOnSceneChange();
    const float width = kWidthPoints * kUnitsPerPoint;
    const float height = kHeightPoints * kUnitsPerPoint;
    // At the bottom centre, over the game's lowest strip: never over the board or the controls above it.
    eng::UiImage& face =
        wood::Panel(world, name, *canvas, {0.5f, 0}, {width, height}, {0, 0}, kStripColor, wood::kPanel);
    strip = &face.GetNode();
    wood::Caption(world, name + "Tag", *strip, {0, 1}, {60, 40}, {6, -4}, 22, "Ad", wood::kCream);
    // The collapsible strip's line keeps clear of its collapse control at the right.
    constexpr float kCollapseWidth = 64, kMargin = 6;
    const float lineLeft = collapsible ? 10 : 55;
    const float lineRight = collapsible ? width - kCollapseWidth - 2 * kMargin : width - 55;
    line = &wood::Caption(world, name + "Text", *strip, {0.5f, 0.5f}, {lineRight - lineLeft, 80},
                          {(lineLeft + lineRight - width) / 2, 0}, 27, "", wood::kCream);
    if (collapsible)
        collapse = &wood::WoodButton(world, name + "Collapse", *strip, {1, 1}, {kCollapseWidth, 48},
                                     {-kMargin, -kMargin}, "v", 30, [this] { Collapse(); })
                        .GetNode();
    canvas->SetActive(false);
}

// The canvas is a root of its own: an ending world destroys it itself, perhaps already.
AdBanner::~AdBanner() {
    if (canvas && !world.IsTearingDown()) world.Destroy(*canvas);
}

void AdBanner::Fill(int promotion) {
    const int count = static_cast<int>(std::size(kLines));
    line->text = kLines[((promotion % count) + count) % count];
}

void AdBanner::SetShown(bool shown) {
    isShown = shown;
    canvas->SetActive(shown);
}

void AdBanner::Collapse() {
    if (isCollapsed) return;
    isCollapsed = true;
    if (auto* rect = strip->GetComponent<eng::RectTransform>())
        rect->sizeDelta.y = kCollapsedHeightPoints * kUnitsPerPoint;
    if (collapse) collapse->SetActive(false);
    line->GetNode().SetActive(false);
}

bool AdBanner::Fit(float pixelsPerPoint) {
    const auto* screen = canvas->GetComponent<eng::Canvas>();
    const float factor = screen ? screen->ScaleFactor() : 1;
    const float scale = factor > 0 ? pixelsPerPoint / (kUnitsPerPoint * factor) : 1;
    if (std::fabs(scale - fittedScale) < 1e-6f) return false;
    fittedScale = scale;
    strip->localScale = {scale, scale, 1};
    return true;
}

float AdBanner::HeightPoints() const {
    if (!isShown) return 0;
    return isCollapsed ? kCollapsedHeightPoints : kHeightPoints;
}

}  // namespace desktop
