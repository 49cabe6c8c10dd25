// UiTree.cpp: walking the canvases in drawing order, and hit-testing their elements.
#include "engine/UiTree.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/UiGraphics.h"
#include "engine/World.h"

namespace eng {

namespace {

// Finds the outermost canvases in hierarchy order. An inactive node ends the search of its whole
// subtree.
void FindCanvases(Node& node, std::vector<Canvas*>& found) {
    if (!node.ActiveInHierarchy()) return;
    if (auto* canvas = node.GetComponent<Canvas>()) {
        // A disabled canvas hides its tree; a canvas below another is an element of the outer one.
        if (canvas->IsEnabled()) found.push_back(canvas);
        return;
    }
    for (Node* child : node.Children()) FindCanvases(*child, found);
}

struct Walk {
    Canvas* canvas;
    float scale;
    std::vector<UiElement>& out;

    // `frame` is the node's own: a node without a rect transform has its parent's.
    void Visit(Node& node, const RectFrame& frame, const Rect& clip, bool clipped) {
        // From canvas units to screen pixels, the unit in which clips and hit points are compared.
        Rect screen = frame.CanvasRect().Scaled(scale);
        out.push_back({&node, canvas, screen, clip, clipped});
        Rect childClip = clip;
        bool childClipped = clipped;
        if (auto* mask = node.GetComponent<Mask>(); mask && mask->IsEnabled()) {
            // A mask cuts its children, not its own node, which was added above with the outer
            // clip. Nested masks narrow the area: one spanning x 50 to 200 inside one spanning 0
            // to 100 leaves 50 to 100.
            childClip = clipped ? clip.Intersect(screen) : screen;
            childClipped = true;
        }
        for (Node* child : node.Children()) {
            if (!child->ActiveInHierarchy()) continue;
            auto* rect = child->GetComponent<RectTransform>();
            Visit(*child, rect ? rect->FrameIn(frame) : frame, childClip, childClipped);
        }
    }
};

// Looks only at the component's switches, not at its colour, so a fully transparent image still
// takes the pointer.
bool TakesPointer(const Node& node) {
    if (auto* image = node.GetComponent<UiImage>(); image && image->IsEnabled() && image->raycastTarget) return true;
    if (auto* text = node.GetComponent<UiText>(); text && text->IsEnabled() && text->raycastTarget) return true;
    return false;
}

}  // namespace

std::vector<UiElement> CollectUi(const World& world) {
    std::vector<Canvas*> canvases;
    for (Node* root : world.Roots()) FindCanvases(*root, canvases);
    // Stable, so canvases of equal order keep their hierarchy order: orders 0, 5, 0 draw as first,
    // third, second.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<UiElement> elements;
    for (Canvas* canvas : canvases) {
        Walk walk{canvas, canvas->ScaleFactor(), elements};
        walk.Visit(canvas->GetNode(), FrameForChildrenOf(&canvas->GetNode()), {}, false);
    }
    return elements;
}

// Goes from the topmost element down. One that is out of view, or covered at its middle, is passed
// over, and the next of the same name is tried.
std::optional<Vec2> PressPointOf(const World& world, const std::string& name) {
    const std::vector<UiElement> elements = CollectUi(world);
    const Rect screen{0, 0, static_cast<float>(world.screenWidth), static_cast<float>(world.screenHeight)};
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        if (it->node->name != name || !it->node->GetComponent<Button>()) continue;
        // The part left by the masks and the screen's edges: a button from x -40 to 60 shows 0 to
        // 60, so its middle is pressed at 30, not 10.
        const Rect seen = (it->clipped ? it->screenRect.Intersect(it->clip) : it->screenRect).Intersect(screen);
        if (seen.width <= 0 || seen.height <= 0) continue;
        const Vec2 middle{seen.x + seen.width / 2, seen.y + seen.height / 2};
        const Node* hit = RaycastUi(world, middle);
        // The hit may be the button's node or something inside it, such as its label; a hit
        // elsewhere means it is covered. Each RaycastUi call walks the whole tree again.
        if (hit && (hit == it->node || hit->IsDescendantOf(it->node))) return middle;
    }
    return std::nullopt;
}

Button* BackButtonInView(const World& world) {
    const std::vector<UiElement> elements = CollectUi(world);
    const Rect screen{0, 0, static_cast<float>(world.screenWidth), static_cast<float>(world.screenHeight)};
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        auto* button = it->node->GetComponent<Button>();
        // Unlike PressPointOf, this also passes over buttons that are disabled or not
        // interactable, then applies the same test of view and cover.
        if (!button || !button->isBack || !button->IsEnabled() || !button->IsInteractable()) continue;
        const Rect seen = (it->clipped ? it->screenRect.Intersect(it->clip) : it->screenRect).Intersect(screen);
        if (seen.width <= 0 || seen.height <= 0) continue;
        const Node* hit = RaycastUi(world, {seen.x + seen.width / 2, seen.y + seen.height / 2});
        if (hit && (hit == it->node || hit->IsDescendantOf(it->node))) return button;
    }
    return nullptr;
}

// Walks the drawing order backwards, so the first taker found is the one drawn last. Elements that
// do not take the pointer let it through to those below.
Node* RaycastUi(const World& world, Vec2 screenPoint) {
    std::vector<UiElement> elements = CollectUi(world);
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        // The clip counts only when clipped is set; otherwise it is an empty rect that would
        // reject hits.
        if (!it->screenRect.Contains(screenPoint) || (it->clipped && !it->clip.Contains(screenPoint))) continue;
        if (TakesPointer(*it->node)) return it->node;
    }
    return nullptr;
}

}  // namespace eng
