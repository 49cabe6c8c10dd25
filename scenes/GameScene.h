// GameScene.h: the game scene: its controllers, the play area and the play interface.
#pragma once

namespace eng {
class World;
}

// The index the game scene is registered under.
constexpr int kSceneGame = 1;

// Builds the game scene into the world (scene builders run inside the scene manager's load).
void BuildGameScene(eng::World& world);
// Registers the game's scenes with the world's scene manager.
void RegisterScenes(eng::World& world);
