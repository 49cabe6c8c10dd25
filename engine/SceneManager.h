// SceneManager.h: scenes built by functions, loaded by index at once or in the background.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class World;

// A background load: progress climbs to 0.9 while the scene is prepared, and the scene replaces the
// current one only once allowSceneActivation is set; then isDone becomes true and progress 1.
struct AsyncLoad {
    int sceneIndex = -1;
    float progress = 0;
    bool allowSceneActivation = true;
    bool isDone = false;
};

class SceneManager {
public:
    using Builder = std::function<void(World&)>;

    explicit SceneManager(World& world) : world(world) {}

    void Register(int index, std::string name, Builder builder);
    // Replaces the current scene at the end of this frame: every root not kept on scene change is
    // destroyed and the new scene is built.
    void Load(int index);
    // Starts a background load; the caller polls the returned record (it lives until the next load).
    std::shared_ptr<AsyncLoad> LoadAsync(int index);
    // Builds a scene now, replacing the current one (hosts and tests set up the first scene this way).
    void LoadNow(int index);

    int ActiveIndex() const { return active; }
    std::string ActiveName() const;

    // End of frame: advances a background load, activates a scene that is due.
    void EndOfFrame();
    // A scene is due or loading in the background: the frames must go on.
    bool IsBusy() const { return pending >= 0 || (loading && !loading->isDone); }

private:
    struct Entry {
        int index;
        std::string name;
        Builder builder;
    };
    const Entry* Find(int index) const;

    World& world;
    std::vector<Entry> entries;
    int active = -1;
    int pending = -1;
    std::shared_ptr<AsyncLoad> loading;
    int loadingFrames = 0;
};

}  // namespace eng
