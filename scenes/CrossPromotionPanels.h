// CrossPromotionPanels.h: the cross-promotion: the catalogue on the services' node, wired to the remote settings,
// the clock and the community links, and in the game scene the two video panels and the settings banner of its
// display class.
#pragma once

struct GameServices;
namespace eng {
class Node;
class World;
}  // namespace eng

// `services` is the node of the services kept across scene changes, its remote settings and community links
// already on it.
void AddCrossPromotionCatalog(eng::Node& services, const GameServices& platform);
// The settings panel is already built.
void BuildCrossPromotion(eng::World& world, const GameServices& platform);
