// OverTile.cpp: from the tile's place in the world to the element's place on its canvas.
#include "screens/OverTile.h"

#include "board/CubeCtrll.h"
#include "board/GameCtrll.h"
#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/Render.h"
#include "engine/World.h"

// Projects the tile's centre and its upper right corner through the main camera, then converts the
// screen pixels to canvas units for the element's position and size. Doing this anew each frame,
// after the updates, lets it follow both tile and camera.
void OverTile::LateUpdate() {
    GameCtrll* game = GameCtrll::instance;
    CubeCtrll* cube = game ? game->GetCubeCtrll(tileIndex) : nullptr;
    auto* rect = GetNode().GetComponent<eng::RectTransform>();
    eng::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
    eng::Camera* camera = eng::Camera::Main(GetWorld());
    if (!cube || !canvas || !camera || !game->trsfParentCube) return;
    const eng::World& world = GetWorld();
    const eng::Vec3 centre = cube->GetNode().WorldPosition();
    const float cell = game->trsfParentCube->WorldScale().x;  // a cell is one unit of the board node
    const eng::Vec2 middle = camera->WorldToScreen(centre, world.screenWidth, world.screenHeight);
    const eng::Vec2 corner =
        camera->WorldToScreen(centre + eng::Vec3{cell / 2, cell / 2, 0}, world.screenWidth, world.screenHeight);
    const float scale = canvas->ScaleFactor();
    // Anchoring to the canvas's lower left corner makes anchoredPosition count from the screen's
    // origin.
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->pivot = {0.5f, 0.5f};
    rect->anchoredPosition = middle * (1 / scale);
    // The corner is half a cell away, hence the 2: 50 pixels at scale 2 give 50 units, which is
    // 100 pixels.
    rect->sizeDelta = (corner - middle) * (2 / scale);
}
