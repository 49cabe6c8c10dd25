// ProgressBench.cpp: what a save of the progress store costs, text and SQLite commit included, and the start-up load.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "backends/SqliteStore.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "progress/GameManager.h"
#include "progress/RecordText.h"
#include "tests/support/TempFolder.h"

namespace {

// A board of col x row cells with `moves` distinct layouts in its history.
DataSave Board(int level, int cells, int moves) {
    DataSave save{level, true, 300, 120, {}};
    std::vector<int> map(cells);
    for (int i = 0; i < cells; ++i) map[i] = i;
    for (int m = 0; m < moves; ++m) {
        std::swap(map[(m * 7) % (cells - 1)], map[cells - 1]);
        save.pathMoves.emplace_back(m % cells, map);
    }
    return save;
}

// Typical: three levels with short stored boards and the one in play, 5 x 5 with 200 moves. Extreme: ten 11 x 11
// boards with 1,000 moves each, about 4 MB of text.
std::vector<DataSave> Saves(bool extreme) {
    std::vector<DataSave> list;
    if (extreme) {
        for (int level = 1; level <= 10; ++level) list.push_back(Board(level, 121, 1000));
    } else {
        for (int level = 1; level <= 3; ++level) list.push_back(Board(level, 9, 12));
        list.push_back(Board(4, 25, 200));
    }
    return list;
}

struct Game {
    TempFolder folder;
    std::unique_ptr<eng::KeyValueStore> store;
    std::unique_ptr<eng::World> world;
    GameManager* manager = nullptr;

    // In SQLite unless `inMemory`; the start-up has run.
    explicit Game(bool inMemory) {
        std::string error;
        if (inMemory)
            store = std::make_unique<eng::MemoryStore>();
        else
            store = SqliteStore::Open(folder.File("store.db"), error);
        Start();
    }
    void Start() {
        manager = nullptr;
        world = std::make_unique<eng::World>(*store);
        manager = &world->CreateNode("GameManager").AddComponent<GameManager>();
        manager->StartUp({"1-3x3", "2-3x4", "3-4x4"});
    }
};

// A frame lasts 16.7 ms: the slowest save (an SQLite checkpoint) matters as much as the mean.
template <class Save>
void Measure(benchmark::State& state, Save save) {
    double slowest = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        save();
        std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        slowest = std::max(slowest, took.count());
    }
    state.counters["slowest_ms"] = slowest;
}

// SaveGame of the board in play, the whole list rewritten. Args: extreme, in memory.
void SaveGameBench(benchmark::State& state) {
    Game game(state.range(1) != 0);
    const std::vector<DataSave> list = Saves(state.range(0) != 0);
    for (const DataSave& save : list) game.manager->SaveGame(true, save);
    DataSave inPlay = list.back();
    std::size_t bytes = game.store->GetString("SaveClassic").size();
    Measure(state, [&] {
        ++inPlay.currentTime;
        game.manager->SaveGame(true, inPlay);
    });
    state.counters["text_KB"] = bytes / 1024.0;
}

// A win of a classic level: the whole record of 120 levels rewritten. Arg: in memory.
void SaveDataPlayerClassicBench(benchmark::State& state) {
    Game game(state.range(0) != 0);
    ChildDataClassic* entry = game.manager->GetChildDataClassic(1);
    Measure(state, [&] {
        ++entry->bestTime;
        game.manager->SaveDataPlayerClassic(*entry, 1, nullptr);
    });
}

// The text alone, without a store.
void StoredTextBench(benchmark::State& state) {
    const std::vector<DataSave> list = Saves(state.range(0) != 0);
    for (auto _ : state) benchmark::DoNotOptimize(ToStoredText(list));
}

// The start-up of a game whose store holds the extreme lists in both modes.
void StartUpBench(benchmark::State& state) {
    Game game(false);
    for (const DataSave& save : Saves(true)) {
        game.manager->SaveGame(true, save);
        game.manager->SaveGame(false, save);
    }
    for (auto _ : state) {
        game.Start();
        benchmark::DoNotOptimize(game.manager->listDataSaveClassic.size());
    }
    if (game.manager->listDataSaveClassic.size() != 10 || game.manager->listDataSavePicture.size() != 10)
        state.SkipWithError("the stored lists did not load");
}

}  // namespace

BENCHMARK(SaveGameBench)
    ->ArgNames({"extreme", "memory"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(SaveDataPlayerClassicBench)->ArgName("memory")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(StoredTextBench)->ArgName("extreme")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(StartUpBench)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
