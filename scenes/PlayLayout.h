// PlayLayout.h: where the play screen's controls stand at each shape of the screen, and the area they leave
// the board: a top bar and a row of buttons under the board on portrait and square screens, a column on each
// side of the board on landscape ones.
#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/RectTransform.h"

namespace eng {
class Canvas;
}

class PlayLayout : public eng::Component {
public:
    // Supplied by the builders of the play interface, the win panel and the tutorial.
    eng::RectTransform* buttonHome = nullptr;
    eng::RectTransform* buttonStage = nullptr;
    eng::RectTransform* info = nullptr;        // the information frame
    eng::RectTransform* countDown = nullptr;   // the count-down bar
    std::vector<eng::RectTransform*> buttons;  // refresh, skip, row hint, undo
    eng::RectTransform* boardArea = nullptr;   // set here: what the controls leave the board
    eng::RectTransform* winBackdrop = nullptr;
    eng::RectTransform* winPanel = nullptr;  // centred in its backdrop
    std::vector<eng::RectTransform*> tutorialCards;
    // Screen pixels kept free at the foot of the screen above any banner (the QA tool's strip); none without it.
    std::function<float()> footPixels;

    // Landscape from half as wide again as tall: below that, the board is larger under a top bar.
    static bool IsLandscape(eng::Vec2 canvasSize) { return canvasSize.x >= 1.5f * canvasSize.y; }

    // Before the board camera is fitted (in LateUpdate), every frame: the controls may have moved.
    void Update() override;

private:
    void PlacePortrait();
    void PlaceLandscape();

public:
    // The banner's height on the screen, in the units of `canvas` (0 without one).
    static float BannerReserve(const eng::Canvas& canvas);

private:
    // The board area between the controls as they stand now, in canvas units.
    eng::Rect FreeArea(eng::Vec2 canvasSize, bool isLandscape) const;

    int placed = -1;    // 0 portrait, 1 landscape, -1 not yet
    float reserve = 0;  // canvas units kept free at the foot of the screen for a banner and the QA strip
    float placedReserve = -1;
};
