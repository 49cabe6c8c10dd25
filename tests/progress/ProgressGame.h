// ProgressGame.h: a game with only the progress store, started on a store that outlives it like a device's.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/KeyValueStore.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "progress/GameManager.h"

struct ProgressGame {
    std::unique_ptr<eng::World> world;
    GameManager* manager = nullptr;

    // Creates the store's object; with names, runs the start-up with those picture names instead of the
    // fixed ones, otherwise lets the first frame start it.
    void Open(eng::KeyValueStore& store, const std::optional<std::vector<std::string>>& names = std::nullopt) {
        Close();
        world = std::make_unique<eng::World>(store);
        manager = &world->CreateNode("GameManager").AddComponent<GameManager>();
        if (names) manager->StartUp(*names);
        Frames(1);
    }
    void Close() {
        world.reset();
        manager = nullptr;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Tick(1.0 / 60.0);
    }
    ~ProgressGame() { Close(); }
};
