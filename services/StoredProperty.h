// StoredProperty.h: a typed view on one entry of the key-value store, read and written there at once.
#pragma once

#include <string>
#include <type_traits>

#include "engine/Component.h"
#include "engine/KeyValueStore.h"
#include "engine/World.h"

// What the headless host and the logs show of any stored property.
class StoredPropertyBase {
public:
    StoredPropertyBase(const char* name, const char* key) : name(name), key(key) {}
    virtual ~StoredPropertyBase() = default;
    StoredPropertyBase(const StoredPropertyBase&) = delete;
    StoredPropertyBase& operator=(const StoredPropertyBase&) = delete;

    const char* Name() const { return name; }
    const char* Key() const { return key; }
    // The value read now: "true" or "false" for a flag, a number in its shortest exact form, a text as stored.
    virtual std::string Text() const = 0;

private:
    const char* name;
    const char* key;
};

// No copy is cached: a value written by anyone is the one the next read gives. A flag is stored as the integer
// 1 or 0 and reads true only for 1; an absent key, or one holding another type, reads the default.
template <class T>
class StoredProperty : public StoredPropertyBase {
    static_assert(std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                  std::is_same_v<T, std::string>);

public:
    StoredProperty(const eng::Component& owner, const char* name, const char* key, T defaultValue)
        : StoredPropertyBase(name, key), owner(owner), defaultValue(std::move(defaultValue)) {}

    T Get() const {
        const eng::KeyValueStore& store = owner.GetWorld().store;
        if constexpr (std::is_same_v<T, bool>) {
            if (!HasInt(store)) return defaultValue;
            return store.GetInt(Key()) == 1;
        } else if constexpr (std::is_same_v<T, int>) {
            return store.GetInt(Key(), defaultValue);
        } else if constexpr (std::is_same_v<T, float>) {
            return store.GetFloat(Key(), defaultValue);
        } else {
            return store.GetString(Key(), defaultValue);
        }
    }
    void Set(const T& value) const {
        eng::KeyValueStore& store = owner.GetWorld().store;
        if constexpr (std::is_same_v<T, bool>) {
            store.SetInt(Key(), value ? 1 : 0);
        } else if constexpr (std::is_same_v<T, int>) {
            store.SetInt(Key(), value);
        } else if constexpr (std::is_same_v<T, float>) {
            store.SetFloat(Key(), value);
        } else {
            store.SetString(Key(), value);
        }
    }
    const T& Default() const { return defaultValue; }
    std::string Text() const override;

private:
    // The store does not tell a key's type, but a getter of the right type ignores its default.
    bool HasInt(const eng::KeyValueStore& store) const { return store.GetInt(Key(), 0) == store.GetInt(Key(), 1); }

    const eng::Component& owner;
    T defaultValue;
};

template <>
std::string StoredProperty<bool>::Text() const;
template <>
std::string StoredProperty<int>::Text() const;
template <>
std::string StoredProperty<float>::Text() const;
template <>
std::string StoredProperty<std::string>::Text() const;

using StoredFlag = StoredProperty<bool>;
using StoredInt = StoredProperty<int>;
using StoredFloat = StoredProperty<float>;
using StoredText = StoredProperty<std::string>;
