// CrossPromotionPanels.h: the cross-promotion in the game scene: the catalogue on the services' node, wired to
// the remote settings, the clock and the community links, and the two video panels and the settings banner of
// its display class.
#pragma once

struct GameServices;
namespace eng {
class Node;
class World;
}  // namespace eng

// `services` is the node of the services kept across scene changes; the settings panel is already built.
void BuildCrossPromotion(eng::World& world, eng::Node& services, const GameServices& platform);
