// WorldRaycast.h: the world node under a screen point, seen through the board camera.
#pragma once

#include "engine/Math.h"

namespace eng {

class Camera;
class Node;
class World;

// The node with an enabled box collider, active in the hierarchy, whose box holds the point seen
// through the camera. A box is centred on the node's world position plus its centre, both in the
// node's world scale. Of several, the one nearest the camera (smallest world z) wins, and of those
// at one depth the one later in the hierarchy (drawn last). None without a camera.
Node* RaycastWorld(const World& world, const Camera* camera, Vec2 screenPoint);

}  // namespace eng
