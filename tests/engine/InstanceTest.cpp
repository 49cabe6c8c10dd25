// InstanceTest.cpp: the controllers' class-wide registrations: keep the first, keep the last, services across scenes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Instance.h"
#include "engine/SceneManager.h"
#include "tests/engine/WorldFixture.h"

using namespace eng;
using namespace eng::test;

namespace {

// Keeps the first registration; a later copy destroys itself when asked to.
class FirstWins : public Recorder {
public:
    // The pointer belongs to the class and not to a world, so it outlives each test's world. It
    // has to be cleared through OnDestroy, or the next test would find a dead registration.
    static inline FirstWins* instance = nullptr;
    static inline bool laterCopyDestroysItself = false;
    bool registered = false;
    void Awake() override {
        Recorder::Awake();
        registered = KeepFirst(instance, this);
        // Destroying only marks the node, which goes in the next frame. Awake can therefore
        // finish, and the caller can still use the reference it got.
        if (!registered && laterCopyDestroysItself) GetWorld().Destroy(GetNode());
    }
    void OnDestroy() override {
        Recorder::OnDestroy();
        // Every copy calls this as it goes, registered or not. The pointer is cleared only when it
        // is this very object, so a later copy's end leaves the first one in place.
        Release(instance, this);
    }
};

// Keeps the last one created and destroys the older one.
class LastWins : public Recorder {
public:
    static inline LastWins* instance = nullptr;
    void Awake() override {
        Recorder::Awake();
        // KeepLast hands back the one it replaced, and null when there was none. The new one is
        // already registered by the time the older one's OnDestroy runs.
        if (LastWins* older = KeepLast(instance, this)) GetWorld().Destroy(older->GetNode());
    }
    void OnDestroy() override {
        Recorder::OnDestroy();
        Release(instance, this);
    }
};

// A service controller: the first survives scene changes, a later copy goes at once.
class Service : public Recorder {
public:
    static inline Service* instance = nullptr;
    void Awake() override {
        Recorder::Awake();
        KeepFirstAcrossScenes(instance, this);
    }
    void OnDestroy() override {
        Recorder::OnDestroy();
        Release(instance, this);
    }
};

struct InstanceTest : WorldTest {
    // The flag is static, so a test that leaves it set would change how copies behave in the next
    // one.
    void TearDown() override { FirstWins::laterCopyDestroysItself = false; }
};

}  // namespace

TEST_F(InstanceTest, KeepFirstLeavesTheFirstRegisteredWhateverALaterCopyDoes) {
    for (bool destroysItself : {false, true}) {
        SCOPED_TRACE(destroysItself ? "the later copy destroys itself" : "the later copy stays");
        FirstWins::laterCopyDestroysItself = destroysItself;
        auto& first = AddRecorder<FirstWins>(world.CreateNode("first"), trace, "first");
        auto& later = AddRecorder<FirstWins>(world.CreateNode("later"), trace, "later");
        EXPECT_TRUE(first.registered);
        EXPECT_FALSE(later.registered);
        EXPECT_EQ(FirstWins::instance, &first);
        Frames(1);
        EXPECT_EQ(world.FindNode("later") == nullptr, destroysItself);
        EXPECT_EQ(FirstWins::instance, &first) << "the copy's OnDestroy leaves the registration";

        world.Destroy(first.GetNode());
        // In the round where the copy destroys itself it is already gone here, and its reference
        // must not be used again.
        if (!destroysItself) world.Destroy(later.GetNode());
        Frames(1);
        EXPECT_EQ(FirstWins::instance, nullptr) << "cleared when the registered one goes";
        // With the registration cleared, a newcomer counts as the first again. It is destroyed at
        // the end so that the next round also starts with nothing registered.
        auto& next = AddRecorder<FirstWins>(world.CreateNode("next"), trace, "next");
        EXPECT_EQ(FirstWins::instance, &next);
        world.Destroy(next.GetNode());
        Frames(1);
    }
}

TEST_F(InstanceTest, KeepLastRegistersTheNewestAndTheOlderOnesEndDoesNotClearIt) {
    auto& older = AddRecorder<LastWins>(world.CreateNode("older"), trace, "older");
    EXPECT_EQ(LastWins::instance, &older);
    auto& newer = AddRecorder<LastWins>(world.CreateNode("newer"), trace, "newer");
    EXPECT_EQ(LastWins::instance, &newer);
    // The older one's OnDestroy runs in this frame, after the newer one has registered, so its
    // Release finds another object in the pointer and leaves it.
    Frames(1);
    EXPECT_EQ(world.FindNode("older"), nullptr);
    EXPECT_EQ(Traced("older:OnDestroy"), 1);
    EXPECT_EQ(LastWins::instance, &newer);
    world.Destroy(newer.GetNode());
    Frames(1);
    EXPECT_EQ(LastWins::instance, nullptr);
}

TEST_F(InstanceTest, AServiceSurvivesTheSceneChangeAndItsCopyInTheNextSceneGoesBeforeStarting) {
    Service* copy = nullptr;
    world.Scenes().Register(0, "Loading", [this](World& w) {
        AddRecorder<Service>(w.CreateNode("Bridge"), trace, "bridge");
        w.CreateNode("Loader");
    });
    world.Scenes().Register(1, "Game", [this, &copy](World& w) {
        copy = &AddRecorder<Service>(w.CreateNode("Bridge"), trace, "copy");
        w.CreateNode("Home");
    });
    // LoadNow builds the scene before it returns, so the service is registered at once. Load,
    // further down, only takes effect in the frame that follows it.
    world.Scenes().LoadNow(0);
    Service* original = Service::instance;
    ASSERT_NE(original, nullptr);
    Frames(2);

    world.Scenes().Load(1);
    Frames(1);
    EXPECT_EQ(Service::instance, original);
    // Loader went with its scene, while the service's node was carried over and stands before the
    // new scene's own nodes.
    ASSERT_EQ(world.Roots().size(), 2u);
    EXPECT_EQ(world.Roots()[0], &original->GetNode());
    EXPECT_EQ(world.Roots()[1]->name, "Home") << "the copy is gone as soon as the scene is built";
    Frames(2);
    EXPECT_EQ(Traced("copy:Start"), 0);
    EXPECT_EQ(Traced("copy:Update"), 0);
    EXPECT_EQ(Traced("copy:OnDestroy"), 1);
    EXPECT_EQ(original->Count("Awake"), 1);
    EXPECT_EQ(original->Count("Start"), 1);
    // The updates are the 2 frames before the change, the 1 in which it happens and the 2 after
    // it; the service misses none of them.
    EXPECT_EQ(original->Count("Update"), 5);
    EXPECT_EQ(Service::instance, original);
}
