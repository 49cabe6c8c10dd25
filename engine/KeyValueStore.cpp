// KeyValueStore.cpp: the in-memory store.
#include "engine/KeyValueStore.h"

namespace eng {

namespace {
// Looks a key up in the map of variants and gives back the stored value only if its type is the
// one asked for; the type of the default picks T for each getter.
template <class T, class Map>
T Get(const Map& values, const std::string& key, const T& defaultValue) {
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    // No conversion takes place: an int 3 read through GetFloat gives the default, not 3.0.
    if (const T* value = std::get_if<T>(&it->second)) return *value;
    return defaultValue;
}
}  // namespace

int MemoryStore::GetInt(const std::string& key, int defaultValue) const { return Get(values, key, defaultValue); }

float MemoryStore::GetFloat(const std::string& key, float defaultValue) const { return Get(values, key, defaultValue); }

std::string MemoryStore::GetString(const std::string& key, const std::string& defaultValue) const {
    return Get(values, key, defaultValue);
}

}  // namespace eng
