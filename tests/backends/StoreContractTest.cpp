// StoreContractTest.cpp: what every key-value store promises, checked on the in-memory, the SQLite and the game's
// guarded store (saving, and holding its changes).
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "backends/GuardedStore.h"
#include "backends/SqliteStore.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "tests/support/TempFolder.h"

using eng::KeyValueStore;

namespace {

// Runs one set of typed tests against four ways of opening a KeyValueStore, so that each is held
// to the same promises. A maker turns a temporary folder into an open store; the fixture calls its
// maker anew for every test, and gtest builds each test once per maker in the type list. The tests
// speak to the store through the KeyValueStore interface alone, so an expectation added here has
// to hold in memory, on file and for held changes alike. No store is closed and reopened here:
// what counts is its answers while it is open.
struct MemoryMaker {
    std::unique_ptr<KeyValueStore> Open(const TempFolder&) { return std::make_unique<eng::MemoryStore>(); }
};

struct SqliteMaker {
    std::unique_ptr<KeyValueStore> Open(const TempFolder& folder) {
        std::string error;
        auto store = SqliteStore::Open(folder.File("store.db"), error);
        EXPECT_TRUE(store) << error;
        return store;
    }
};

// The game's store, saving through to its file, and holding its changes in memory while the file cannot take them.
struct GuardedMaker {
    std::unique_ptr<KeyValueStore> Open(const TempFolder& folder) {
        const std::string path = folder.File("store.db");
        SqliteStore::Failure failure;
        auto file = SqliteStore::Open(path, failure);
        EXPECT_TRUE(file) << failure.error;
        // The open file is handed over to the guarded store, so `file` must not be used after this
        // line. The empty Values go with it because nothing has been set yet.
        return std::make_unique<desktop::GuardedStore>(path, std::move(file), SqliteStore::Values{});
    }
};

// Starts from a Full failure instead of an open file, and the path lies in a subfolder that this
// maker does not create, so what the tests set has to be answered from memory.
struct HeldMaker {
    std::unique_ptr<KeyValueStore> Open(const TempFolder& folder) {
        return std::make_unique<desktop::GuardedStore>(folder.File("no folder/store.db"), SqliteStore::Values{},
                                                       SqliteStore::Failure{SqliteStore::Problem::Full, "full"});
    }
};

template <class Maker>
struct StoreContract : ::testing::Test {
    eng::LogCapture log;  // the held store's lines that say it cannot save
    TempFolder folder;
    // The order of the members matters: the folder must exist before Open uses it, and since
    // members are destroyed in reverse, the store goes before its folder. The log capture stands
    // first, so it covers both the opening and the end of the store.
    std::unique_ptr<KeyValueStore> store = Maker().Open(folder);
};

using Makers = ::testing::Types<MemoryMaker, SqliteMaker, GuardedMaker, HeldMaker>;
class MakerNames {
public:
    template <class T>
    static std::string GetName(int) {
        // HeldMaker takes the last return, so a further maker needs a line of its own here or it
        // would run under the name GuardedHeld.
        if constexpr (std::is_same_v<T, MemoryMaker>) return "Memory";
        if constexpr (std::is_same_v<T, SqliteMaker>) return "Sqlite";
        if constexpr (std::is_same_v<T, GuardedMaker>) return "Guarded";
        return "GuardedHeld";
    }
};
TYPED_TEST_SUITE(StoreContract, Makers, MakerNames);

// Comparing floats with == would let 0.0f pass for -0.0f; their bit patterns differ in the sign.
std::uint32_t Bits(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Bytes of every value from 1 to 255, repeated: a value that a text conversion or a cut would change.
std::string LargeValue(std::size_t size) {
    std::string value(size, ' ');
    // 7 and 255 share no factor, so any 255 bytes in a row hold each value once and never a zero
    // byte: i = 0 gives 1, i = 1 gives 8, i = 36 gives 253, i = 37 wraps to 5.
    for (std::size_t i = 0; i < size; ++i) value[i] = static_cast<char>(1 + (i * 7) % 255);
    return value;
}

}  // namespace

TYPED_TEST(StoreContract, EachTypeReadsBackWhatWasSet) {
    KeyValueStore& store = *this->store;
    const std::vector<int> ints{0, 1, -1, 42, INT_MAX, INT_MIN};
    for (int value : ints) {
        store.SetInt("int", value);
        // The default 7 is not among the values, so a read that fell back to it could not pass.
        EXPECT_EQ(store.GetInt("int", 7), value);
    }
    store.SetFloat("float", 2.5f);
    store.SetString("string", "level 3");
    EXPECT_EQ(store.GetFloat("float", 7), 2.5f);
    EXPECT_EQ(store.GetString("string", "x"), "level 3");
    store.SetString("empty", "");
    // An empty string is a value, not an absence: the key exists and the default "x" must not be
    // answered.
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.GetString("empty", "x"), "");
}

TYPED_TEST(StoreContract, AbsentKeysAndKeysOfAnotherTypeAnswerTheDefault) {
    KeyValueStore& store = *this->store;
    store.SetInt("int", 5);
    store.SetFloat("float", 0.5f);
    store.SetString("string", "7");  // a string that reads as a number is still a string
    // Each list joins a missing key with the two keys of other types, since both cases must answer
    // alike: no number is converted to the type asked for.
    for (const char* key : {"absent", "float", "string"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(store.GetInt(key), 0);
        EXPECT_EQ(store.GetInt(key, -3), -3);
    }
    for (const char* key : {"absent", "int", "string"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(store.GetFloat(key), 0.0f);
        EXPECT_EQ(store.GetFloat(key, 1.25f), 1.25f);
    }
    for (const char* key : {"absent", "int", "float"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(store.GetString(key), "");
        EXPECT_EQ(store.GetString(key, "none"), "none");
    }
    EXPECT_FALSE(store.HasKey("absent"));
    EXPECT_FALSE(store.HasKey(""));
}

TYPED_TEST(StoreContract, SettingAnotherTypeReplacesTheValueAndItsType) {
    KeyValueStore& store = *this->store;
    store.SetInt("key", 3);
    store.SetString("key", "three");
    // A key has one value across all types, so the int 3 must be gone, not hidden behind the
    // string.
    EXPECT_EQ(store.GetInt("key", -1), -1);
    EXPECT_EQ(store.GetString("key"), "three");
    store.SetFloat("key", 3.5f);
    EXPECT_EQ(store.GetString("key", "gone"), "gone");
    EXPECT_EQ(store.GetFloat("key"), 3.5f);
    store.SetInt("key", 4);
    EXPECT_EQ(store.GetFloat("key", -1), -1);
    EXPECT_EQ(store.GetInt("key"), 4);
}

TYPED_TEST(StoreContract, DeleteKeyRemovesOnlyThatKey) {
    KeyValueStore& store = *this->store;
    store.SetInt("a", 1);
    store.SetString("b", "2");
    EXPECT_TRUE(store.HasKey("a"));
    store.DeleteKey("a");
    store.DeleteKey("never set");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("a", -1), -1);
    EXPECT_EQ(store.GetString("b"), "2");
    store.SetInt("a", 9);  // a deleted key can be set again
    EXPECT_EQ(store.GetInt("a"), 9);
}

TYPED_TEST(StoreContract, DeleteAllEmptiesTheStore) {
    KeyValueStore& store = *this->store;
    store.SetInt("a", 1);
    store.SetFloat("b", 2);
    store.SetString("c", "3");
    store.DeleteAll();
    for (const char* key : {"a", "b", "c"}) EXPECT_FALSE(store.HasKey(key)) << key;
    store.SetInt("a", 4);
    EXPECT_EQ(store.GetInt("a"), 4);
}

TYPED_TEST(StoreContract, StringsAndKeysKeepEveryByte) {
    KeyValueStore& store = *this->store;
    const std::vector<std::string> texts{
        "it's \"quoted\"",
        "'); DELETE FROM entries; --",
        "?1 ?2 :name @x $y",
        "ĉu ŝi? 日本語 🧩",
        "line one\nline two\r\n\ttab",
        R"({"level":1,"isSave":true,"pathMoves":[{"beforeEmpty":3,"puzzleMap":[0,1]}]})",
        LargeValue(1536 * 1024),
    };
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // substr counts bytes. The JSON text and the large value are longer than 64 bytes and give
        // cut keys; the other texts serve as keys whole.
        store.SetString(texts[i].substr(0, 64), texts[i]);  // the text as a key as well
        store.SetString("value " + std::to_string(i), texts[i]);
    }
    // Reading waits until everything is written, so a key that overwrote another one would show.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        // Compared inside EXPECT_TRUE because EXPECT_EQ would print both strings on a failure, and
        // the last is 1,572,864 bytes long.
        EXPECT_TRUE(store.GetString(texts[i].substr(0, 64)) == texts[i]);
        EXPECT_TRUE(store.GetString("value " + std::to_string(i)) == texts[i]);
    }
    EXPECT_FALSE(store.HasKey("'"));
}

TYPED_TEST(StoreContract, FloatsReadBackBitForBit) {
    KeyValueStore& store = *this->store;
    using limits = std::numeric_limits<float>;
    const std::vector<float> floats{0.1f,
                                    1.0f / 3,
                                    -0.0f,
                                    limits::min(),
                                    limits::max(),
                                    limits::lowest(),
                                    limits::denorm_min(),
                                    limits::infinity(),
                                    -limits::infinity(),
                                    16777215.0f,
                                    123.456f};
    for (float value : floats) {
        store.SetFloat("f", value);
        EXPECT_EQ(Bits(store.GetFloat("f", 7)), Bits(value)) << value;
    }
    // NaN is unequal even to itself, so it is tested apart, and only for being NaN, not for its
    // bits.
    store.SetFloat("f", limits::quiet_NaN());
    EXPECT_TRUE(std::isnan(store.GetFloat("f", 7)));
}
