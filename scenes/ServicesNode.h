// ServicesNode.h: the node of the game's services (the bridge, the remote settings, the clock, both advertising
// controllers and the cross-promotion), built on the platform's services and kept across scene changes. Both
// scenes hold one: the loading scene's is the one that lives; the copies of a later scene remove themselves.
#pragma once

struct GameServices;
namespace eng {
class Node;
class World;
}  // namespace eng

// Built inactive, the services wake when the node is first activated.
eng::Node& BuildServices(eng::World& world, const GameServices& services, bool isActive);
// Ends the services of a run: every node they keep across scene changes.
void EndServices(eng::World& world);
