// WorldFixture.h: a world on a memory store driven in 1/60 s frames, and a component that records its hooks.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/KeyValueStore.h"
#include "engine/Node.h"
#include "engine/World.h"

namespace eng::test {

constexpr double kFrame = 1.0 / 60.0;

struct WorldTest : ::testing::Test {
    std::vector<std::string> trace;  // declared before the world: OnDestroy at its teardown still writes here
    MemoryStore store;
    World world{store};

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Tick(kFrame);
    }

    // How often "label:Hook" was traced; still readable once the component is gone.
    int Traced(const std::string& entry) const {
        return static_cast<int>(std::count(trace.begin(), trace.end(), entry));
    }
};

// Appends "label:Hook" to a shared trace for every lifecycle hook it receives.
class Recorder : public Component {
public:
    std::vector<std::string>* trace = nullptr;
    std::string label;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus" : "Blur"); }
    void OnApplicationQuit() override { Note("Quit"); }

    // How often one hook ran.
    int Count(const std::string& hook) const {
        int n = 0;
        for (const auto& entry : *trace) n += entry == label + ":" + hook;
        return n;
    }

private:
    void Note(const std::string& hook) {
        if (trace) trace->push_back(label + ":" + hook);
    }
};

// Adds a recorder (or a kind of recorder) inside a batch so that its first Awake already writes to the trace.
template <class T = Recorder>
T& AddRecorder(Node& node, std::vector<std::string>& trace, const std::string& label) {
    World::Batch batch(node.GetWorld());
    auto& recorder = node.AddComponent<T>();
    recorder.trace = &trace;
    recorder.label = label;
    return recorder;
}

}  // namespace eng::test
