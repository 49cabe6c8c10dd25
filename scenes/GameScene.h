// GameScene.h: the game scene: its controllers, the play area and the play interface.
#pragma once

struct GameServices;
namespace eng {
class World;
}

// The index the game scene is registered under.
constexpr int kSceneGame = 1;

// Builds the game scene into the world (scene builders run inside the scene manager's load), its bridge and play
// controller on the platform's services; with the QA tool when the game is started for checks.
void BuildGameScene(eng::World& world, const GameServices& services, bool isQaTool);
