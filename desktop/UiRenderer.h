// UiRenderer.h: draws the UI canvases over the world: images (with fill amount), texts, masks as clip rects.
#pragma once

#include "desktop/RenderContext.h"

namespace eng {
class World;
}

namespace desktop {

// Elements draw in the canvases' order (see eng::CollectUi): a node before its children, a child
// before its later siblings. A mask clips its descendants; a mask whose graphic is hidden draws
// nothing itself.
void DrawUi(RenderContext& context, const eng::World& world);

}  // namespace desktop
