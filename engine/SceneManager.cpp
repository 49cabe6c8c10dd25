// SceneManager.cpp: replacing the current scene's roots with a newly built scene.
#include "engine/SceneManager.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/World.h"

namespace eng {

namespace {
// A background load takes a few frames to prepare, so that a loading screen shows its progress.
constexpr int kPrepareFrames = 3;
}  // namespace

void SceneManager::Register(int index, std::string name, Builder builder) {
    entries.push_back({index, std::move(name), std::move(builder)});
}

const SceneManager::Entry* SceneManager::Find(int index) const {
    auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.index == index; });
    return it == entries.end() ? nullptr : &*it;
}

std::string SceneManager::ActiveName() const {
    const Entry* e = Find(active);
    return e ? e->name : "";
}

void SceneManager::Load(int index) {
    if (!Find(index)) {
        Log::Error("Scene " + std::to_string(index) + " is not registered");
        return;
    }
    pending = index;
}

std::shared_ptr<AsyncLoad> SceneManager::LoadAsync(int index) {
    loading = std::make_shared<AsyncLoad>();
    loading->sceneIndex = index;
    loadingFrames = 0;
    if (!Find(index)) {
        Log::Error("Scene " + std::to_string(index) + " is not registered");
        loading->isDone = true;
    }
    return loading;
}

void SceneManager::LoadNow(int index) {
    const Entry* entry = Find(index);
    if (!entry) {
        Log::Error("Scene " + std::to_string(index) + " is not registered");
        return;
    }
    std::vector<Node*> old;
    for (Node* root : world.Roots())
        if (!root->IsKeptOnSceneChange()) old.push_back(root);
    for (Node* root : old) world.Destroy(*root);
    world.DestroyPending();
    active = index;
    {
        World::Batch batch(world);
        entry->builder(world);
    }
    // Copies that removed themselves while the scene woke (a second service controller) go now,
    // before any of them starts.
    world.DestroyPending();
}

void SceneManager::EndOfFrame() {
    if (loading && !loading->isDone) {
        ++loadingFrames;
        loading->progress = std::min(0.9f, 0.9f * loadingFrames / kPrepareFrames);
        if (loadingFrames >= kPrepareFrames && loading->allowSceneActivation) {
            auto done = loading;
            LoadNow(done->sceneIndex);
            done->progress = 1;
            done->isDone = true;
        }
    }
    if (pending >= 0) {
        int index = pending;
        pending = -1;
        LoadNow(index);
    }
}

}  // namespace eng
