// QaTool.h: the QA tool of a game started for checks: its wooden panel of fields, its picture browser and the
// nodes of the play screen its keys move.
#pragma once

struct GameServices;
class PlayLayout;
namespace eng {
class Node;
class World;
}  // namespace eng

// Builds the tool on a canvas of its own above the screens and panels (below the cropper, which its browser
// opens); the play screen keeps its controls above the tool's strip.
void BuildQaTool(eng::World& world, const GameServices& services, PlayLayout& layout);
