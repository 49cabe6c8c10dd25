// StoreBench.cpp: how long the SQLite store takes to commit a string: a large saved board and a small flag.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "backends/SqliteStore.h"

namespace {

// The file lives in the system's temporary folder; point TMPDIR elsewhere to measure another disk.
std::filesystem::path BenchFile() {
    return std::filesystem::temp_directory_path() / ("store_bench_" + std::to_string(getpid()) + ".db");
}

void RemoveStore(const std::filesystem::path& file) {
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
}

void SqliteSetString(benchmark::State& state) {
    const auto file = BenchFile();
    RemoveStore(file);
    std::string error;
    auto store = SqliteStore::Open(file.string(), error);
    if (!store) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::string value(static_cast<std::size_t>(state.range(0)), 'x');
    std::size_t round = 0;
    double slowest = 0;  // a frame lasts 16.7 ms: the slowest write (a checkpoint) matters, not the mean
    for (auto _ : state) {
        value[round++ % value.size()] ^= 1;  // a changed value each time, as a board that moved
        auto start = std::chrono::steady_clock::now();
        store->SetString("SaveClassic", value);
        std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        slowest = std::max(slowest, took.count());
    }
    state.counters["slowest_ms"] = slowest;
    store.reset();
    RemoveStore(file);
}

}  // namespace

BENCHMARK(SqliteSetString)->Arg(500 * 1024)->Arg(16)->Unit(benchmark::kMicrosecond)->UseRealTime();

BENCHMARK_MAIN();
