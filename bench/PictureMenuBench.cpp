// PictureMenuBench.cpp: a start of the game on a store whose picture record holds many entries, up to the picture
// menu shown with its buttons set up, and the game closed again; the record's text is stored before timing.
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>

#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "progress/GameManager.h"
#include "progress/ProgressRecords.h"
#include "progress/RecordText.h"
#include "screens/MenuPicture.h"
#include "sim/Script.h"
#include "sim/Session.h"

namespace {

// A returning player's store with `entries` picture levels recorded, the first unlocked.
std::unique_ptr<eng::MemoryStore> StoreWithPictureEntries(int entries) {
    DataPlayerPicture record{1, {}};
    for (int level = 1; level <= entries; ++level)
        record.childDataPicture.push_back({level, 3, 3, 0, false, level == 1});
    auto store = std::make_unique<eng::MemoryStore>();
    store->SetString("DataPlayerPicture", ToStoredText(record));
    store->SetInt("vgfhrgs", 1);
    store->SetInt("Tutorial", 3);
    return store;
}

void BM_OpenPictureMenu(benchmark::State& state) {
    eng::LogCapture log;
    const CommandRegistry registry = AllCommands();
    const int entries = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto store = StoreWithPictureEntries(entries);
        std::ostringstream out, errors;
        state.ResumeTiming();
        {
            Session session(std::move(store), out);
            std::istringstream script("load game\nclick ButtonPicture\nrun 0.2\n");
            if (RunScript(session, registry, script, errors) != kExitOk) {
                state.SkipWithError(errors.str().c_str());
                return;
            }
            if (GameManager::instance->GetAllChildDataPicture().size() != static_cast<std::size_t>(entries) ||
                MenuPicture::instance->childLevelPicture.empty()) {
                state.SkipWithError("the entries did not load or the menu has no buttons");
                return;
            }
        }
    }
}
BENCHMARK(BM_OpenPictureMenu)->RangeMultiplier(10)->Range(100, 100000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
