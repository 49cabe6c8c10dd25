// InstallationId.cpp: making the installation identifier once and keeping it.
#include "services/InstallationId.h"

#include <chrono>
#include <cstdint>
#include <random>

#include "engine/KeyValueStore.h"

namespace {

constexpr const char* kKey = "InstallationId";
constexpr std::size_t kDigits = 32;

bool IsIdentifier(const std::string& text) {
    if (text.size() != kDigits) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// Not the game's seeded generator: two installations started with the same seed must still differ.
std::string RandomIdentifier() {
    std::uint32_t entropy[4] = {};
    try {
        std::random_device device;
        for (auto& word : entropy) word = device();
    } catch (...) {
        // Without a random device, the moment of the first start is what tells installations apart.
        const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
        entropy[0] = std::uint32_t(now);
        entropy[1] = std::uint32_t(std::uint64_t(now) >> 32);
    }
    std::seed_seq seed(std::begin(entropy), std::end(entropy));
    std::mt19937_64 generator(seed);
    static const char* digits = "0123456789abcdef";
    std::string id;
    while (id.size() < kDigits) {
        std::uint64_t bits = generator();
        for (int i = 0; i < 16 && id.size() < kDigits; ++i, bits >>= 4) id += digits[bits & 15];
    }
    return id;
}

}  // namespace

std::string InstallationId(eng::KeyValueStore& store) {
    std::string id = store.GetString(kKey);
    if (IsIdentifier(id)) return id;
    id = RandomIdentifier();
    store.SetString(kKey, id);
    return id;
}
