// PlayLayout.cpp: the two arrangements of the play screen and the board's area between their controls.
#include "scenes/PlayLayout.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/Node.h"
#include "services/BridgeController.h"

namespace {

constexpr float kMargin = 24;       // between the board and the controls around it
constexpr float kSideMargin = 40;   // landscape: between the board and its side columns
constexpr float kSideColumn = 760;  // landscape: the width of each column beside the board
constexpr float kButtonGap = 190;   // landscape: from one play button to the next, down the right column
constexpr float kWinBand = 640;     // portrait: the height of the win panel's band at the foot of the screen
constexpr float kButtonsFoot = 55;  // portrait: the play buttons' lower edge, without a banner
constexpr float kBannerGap = 12;    // portrait: between a banner and the buttons above it

void Place(eng::RectTransform* rect, eng::Vec2 anchor, eng::Vec2 size, eng::Vec2 position) {
    if (!rect) return;
    rect->AnchorAt(anchor);
    rect->sizeDelta = size;
    rect->anchoredPosition = position;
}

void PlaceStretched(eng::RectTransform* rect, eng::Vec2 anchorMin, eng::Vec2 anchorMax, eng::Vec2 pivot,
                    eng::Vec2 sizeDelta) {
    if (!rect) return;
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->pivot = pivot;
    rect->sizeDelta = sizeDelta;
    rect->anchoredPosition = {0, 0};
}

}  // namespace

void PlayLayout::PlacePortrait() {
    Place(buttonHome, {0, 1}, {150, 130}, {24, -40});
    Place(buttonStage, {1, 1}, {150, 130}, {-24, -40});
    Place(info, {0.5f, 1}, {690, 140}, {0, -36});
    Place(countDown, {0.5f, 1}, {900, 64}, {0, -200});
    // Lifted over a banner at the foot of the screen when one shows there.
    const float lift = std::max(0.0f, reserve + kBannerGap - kButtonsFoot);
    for (std::size_t k = 0; k < buttons.size(); ++k)
        Place(buttons[k], {0.5f, 0}, {230, 150}, {-375 + 250.0f * static_cast<float>(k), 130 + lift});
    // The win panel's band grows by a banner's height and the panel stands above the banner, so that the banner
    // never covers the next level's button.
    PlaceStretched(winBackdrop, {0, 0}, {1, 0}, {0.5f, 0}, {0, kWinBand + reserve});
    if (winPanel) winPanel->anchoredPosition = {0, reserve / 2};
    // Wide enough to cover the top bar's buttons at its sides.
    for (eng::RectTransform* card : tutorialCards) Place(card, {0.5f, 1}, {1060, 250}, {0, -16});
}

void PlayLayout::PlaceLandscape() {
    Place(buttonHome, {0, 1}, {330, 130}, {40, -40});
    Place(buttonStage, {0, 1}, {330, 130}, {400, -40});
    Place(info, {0, 1}, {690, 140}, {40, -210});
    Place(countDown, {0, 1}, {690, 64}, {40, -390});
    const float top = kButtonGap * (static_cast<float>(buttons.size()) - 1) / 2;
    for (std::size_t k = 0; k < buttons.size(); ++k)
        Place(buttons[k], {1, 0.5f}, {500, 150}, {-130, top - kButtonGap * static_cast<float>(k)});
    PlaceStretched(winBackdrop, {1, 0}, {1, 1}, {1, 0.5f}, {kSideColumn, 0});
    if (winPanel) winPanel->anchoredPosition = {0, 0};
    // Over the information frame and the count-down, which the tutorial's mask keeps from the player meanwhile.
    for (eng::RectTransform* card : tutorialCards) Place(card, {0, 1}, {690, 560}, {40, -200});
}

eng::Rect PlayLayout::FreeArea(eng::Vec2 canvas, bool isLandscape) const {
    const eng::RectTransform* top[] = {buttonHome, buttonStage, info, countDown};
    if (isLandscape) {
        float left = kSideMargin, right = canvas.x - kSideMargin;
        for (const eng::RectTransform* rect : top)
            if (rect) left = std::max(left, rect->CanvasRect().Max().x + kSideMargin);
        for (const eng::RectTransform* rect : buttons)
            if (rect) right = std::min(right, rect->CanvasRect().x - kSideMargin);
        // The banner sits at the foot of the screen between the columns: the board stands above it.
        const float bottom = kSideMargin + reserve;
        return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, canvas.y - kSideMargin - bottom)};
    }
    float bottom = kMargin, ceiling = canvas.y - kMargin;
    for (const eng::RectTransform* rect : top)
        if (rect) ceiling = std::min(ceiling, rect->CanvasRect().y - kMargin);
    for (const eng::RectTransform* rect : buttons)
        if (rect) bottom = std::max(bottom, rect->CanvasRect().Max().y + kMargin);
    return {kMargin, bottom, canvas.x - 2 * kMargin, std::max(0.0f, ceiling - bottom)};
}

float PlayLayout::BannerReserve(const eng::Canvas& canvas) {
    const BridgeController* bridge = BridgeController::instance;
    const float scale = canvas.ScaleFactor();
    return bridge && scale > 0 ? bridge->BannerOnScreenPixels() / scale : 0;
}

void PlayLayout::Update() {
    const eng::Canvas* canvas = boardArea ? boardArea->GetCanvas() : nullptr;
    if (!canvas) return;
    const eng::Vec2 size = canvas->Size();
    const bool isLandscape = IsLandscape(size);
    reserve = BannerReserve(*canvas);
    if (footPixels && canvas->ScaleFactor() > 0) reserve += footPixels() / canvas->ScaleFactor();
    if (placed != static_cast<int>(isLandscape) || reserve != placedReserve) {
        isLandscape ? PlaceLandscape() : PlacePortrait();
        placed = static_cast<int>(isLandscape);
        placedReserve = reserve;
    }
    const eng::Rect area = FreeArea(size, isLandscape);
    boardArea->AnchorAt({0, 0});
    boardArea->anchoredPosition = area.Min();
    boardArea->sizeDelta = area.Size();
    // A portrait card fills the band above the board, down to the board's area.
    if (!isLandscape)
        for (eng::RectTransform* card : tutorialCards)
            if (card) card->sizeDelta.y = std::max(160.0f, size.y - area.Max().y - 16 - 8);
}
