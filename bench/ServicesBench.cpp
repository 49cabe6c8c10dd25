// ServicesBench.cpp: what the connectivity check costs the frame when its look-ups fail: each frame's work while a
// check with the system's real look-ups runs, against ten look-ups made one after another on the calling thread.
#include <benchmark/benchmark.h>

#include <netdb.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "desktop/DesktopNetwork.h"
#include "desktop/SystemNameLookup.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "services/ConnectInternetManager.h"
#include "sound_clock/MyTime.h"

namespace {

using Clock = std::chrono::steady_clock;

// Hosts that do not resolve here (without a network every one of them fails).
std::string Host(int index) {
    static const std::vector<std::string> urls = [] {
        std::vector<std::string> list = MyTime::DefaultUrls();
        list.push_back("https://no-such-host.invalid");
        return list;
    }();
    return HostOfAddress(urls[index % urls.size()]);
}

// One check from its start to its answer, frames 16 ms apart; the time measured is each frame's own work.
void BM_FramesOfAFailingCheck(benchmark::State& state) {
    eng::Log::Sink quiet = eng::Log::SetSink({});
    double longest = 0, frames = 0, resolved = 0;
    for (auto _ : state) {
        eng::MemoryStore store;
        eng::World world(store);
        desktop::SystemNameLookup lookup(world.mainThread);
        desktop::DesktopNetwork network;
        auto& checker = world.CreateNode("Checker").AddComponent<ConnectInternetManager>();
        checker.lookup = &lookup;
        checker.device = &network;
        checker.hostNameOrAddress = Host;
        double work = 0;
        bool started = false;
        while (!started || checker.IsChecking()) {
            const auto begin = Clock::now();
            world.Tick(1.0 / 60);
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
            work += ms / 1000;
            longest = std::max(longest, ms);
            frames += 1;
            started = started || checker.IsChecking();
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
        resolved += checker.isOnline;
        state.SetIterationTime(work);
    }
    state.counters["longest_frame_ms"] = longest;
    state.counters["frames_a_check"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["online"] = resolved;
    eng::Log::SetSink(std::move(quiet));
}
BENCHMARK(BM_FramesOfAFailingCheck)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// What a frame would be held for if the check looked its hosts up where it runs.
void BM_TenLookUpsInARow(benchmark::State& state) {
    for (auto _ : state) {
        int failed = 0;
        for (int index = 0; index < ConnectInternetManager::kMaxLookUps; ++index) {
            addrinfo hints{};
            hints.ai_socktype = SOCK_STREAM;
            addrinfo* found = nullptr;
            failed += getaddrinfo(Host(index).c_str(), nullptr, &hints, &found) != 0;
            if (found) freeaddrinfo(found);
        }
        benchmark::DoNotOptimize(failed);
    }
}
BENCHMARK(BM_TenLookUpsInARow)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
