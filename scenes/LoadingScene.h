// LoadingScene.h: the loading scene: the wooden loading screen, its loader, and the service objects it wakes.
#pragma once

struct GameServices;
namespace eng {
class World;
}  // namespace eng

// The index the loading scene is registered under: the first scene of every start.
constexpr int kSceneLoading = 0;

void BuildLoadingScene(eng::World& world, const GameServices& services);
