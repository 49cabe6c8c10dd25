// UiRenderer.h: draws the UI canvases over the world: images (with fill amount), texts, masks as clip rects.
#pragma once

#include <cstddef>
#include <vector>

#include "desktop/RenderContext.h"
#include "engine/UiTree.h"

namespace eng {
class World;
}

namespace desktop {

// Elements draw in the canvases' order (see eng::CollectUi): a node before its children, a child
// before its later siblings. A mask clips its descendants; a mask whose graphic is hidden draws
// nothing itself.
void DrawUi(RenderContext& context, const eng::World& world);
// The same for elements collected before, from the element `from` on.
void DrawUi(RenderContext& context, const std::vector<eng::UiElement>& ui, std::size_t from);
// Where the topmost canvas that covers the whole screen opaquely begins among the elements: what comes before it,
// and the world, cannot show. 0 when no canvas covers the screen.
std::size_t CoverStart(const std::vector<eng::UiElement>& ui);

}  // namespace desktop
