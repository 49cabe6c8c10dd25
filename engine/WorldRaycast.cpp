// WorldRaycast.cpp: hit-testing the colliders of world nodes.
#include "engine/WorldRaycast.h"

#include <cmath>

#include "engine/Node.h"
#include "engine/Render.h"
#include "engine/World.h"

namespace eng {

namespace {

struct Search {
    Vec3 point;  // the screen point in the world, z aside
    Node* best = nullptr;
    float bestZ = 0;

    void Visit(Node& node) {
        if (!node.ActiveInHierarchy()) return;
        Vec3 at = node.WorldPosition(), scale = node.WorldScale();
        bool hit = false;
        for (const auto& component : node.Components()) {
            auto* box = dynamic_cast<BoxCollider*>(component.get());
            if (!box || !box->IsEnabled() || box->IsDestroyed()) continue;
            float cx = at.x + box->center.x * scale.x, cy = at.y + box->center.y * scale.y;
            float halfW = std::fabs(box->size.x * scale.x) / 2, halfH = std::fabs(box->size.y * scale.y) / 2;
            hit = hit || (std::fabs(point.x - cx) <= halfW && std::fabs(point.y - cy) <= halfH);
        }
        // Later in the walk is later in the hierarchy: it wins a tie.
        if (hit && (!best || at.z <= bestZ)) best = &node, bestZ = at.z;
        for (Node* child : node.Children()) Visit(*child);
    }
};

}  // namespace

Node* RaycastWorld(const World& world, const Camera* camera, Vec2 screenPoint) {
    if (!camera || world.screenWidth <= 0 || world.screenHeight <= 0) return nullptr;
    Search search{camera->ScreenToWorld(screenPoint, world.screenWidth, world.screenHeight)};
    for (Node* root : world.Roots()) search.Visit(*root);
    return search.best;
}

}  // namespace eng
