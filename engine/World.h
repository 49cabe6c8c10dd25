// World.h: the running game: nodes, the frame loop and the services every component reaches.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/MainThreadQueue.h"
#include "engine/Scheduler.h"
#include "engine/Time.h"
#include "engine/Tween.h"

namespace eng {

class Component;
class KeyValueStore;
class Node;
class SceneManager;
class EventSystem;

class World {
public:
    explicit World(KeyValueStore& store);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Nodes. A node made with no parent is a root of the current scene.
    Node& CreateNode(const std::string& name, Node* parent = nullptr);
    const std::vector<Node*>& Roots() const { return roots; }
    Node* FindNode(const std::string& name) const;  // a root or any descendant, active or not
    // Destruction is deferred to the end of the frame.
    void Destroy(Node& node);
    void Destroy(Component& component);

    // Lifecycle calls of components created, and nodes activated, inside a batch wait for the end of
    // the outermost batch, so that a scene or a template instance is fully set up before its first
    // Awake and OnEnable (scene builders and templates use it). A batch opened by an Awake while an
    // outer batch is being flushed (a template instantiated by a scene controller) flushes only its
    // own calls: the instance is awake when Instantiate returns, and the rest of the scene waits.
    class Batch {
    public:
        explicit Batch(World& w) : world(w), first(w.pendingLifecycle.size()) { ++world.batchDepth; }
        ~Batch() {
            if (--world.batchDepth == 0) world.FlushLifecycle(first);
        }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        World& world;
        std::size_t first;
    };

    // One frame of the given real length. The headless host passes exactly 1/60 s.
    void Tick(double realDelta);
    // The application was paused (minimised) or resumed, or lost or gained focus.
    void SetPaused(bool paused);
    void SetFocus(bool focused);
    bool IsPaused() const { return paused; }
    // Real seconds that can pass before the next frame changes anything, when no input comes: 0 while something
    // moves (a tween, an animating component, a routine waiting for a frame or a condition, a scene loading, a
    // component still to start or a node still to destroy), else until the next timed routine or delayed call
    // is due; infinity when nothing at all is waiting. A host that sleeps that long and then runs one frame of
    // the whole time gone by runs every timer of the game as it would have run at full frame rate.
    double SecondsUntilChange() const;
    bool IsFocused() const { return focused; }
    // The application closes, as a phone closes a game in the background: focus lost (unless it was), paused,
    // then every component's OnApplicationQuit. Once; the world stays paused after it.
    void Close();
    bool IsClosed() const { return closed; }
    // True while the world destroys every node as it ends: other roots may already be gone.
    bool IsTearingDown() const { return tearingDown; }
    // The game asks to end the application; the host ends it after the frame.
    void Quit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }

    Time time;
    Input input;
    Scheduler scheduler{time};
    TweenManager tweens{time};
    // Answers of platform services posted from other threads; run at the start of each frame that runs.
    MainThreadQueue mainThread;
    KeyValueStore& store;
    SceneManager& Scenes() { return *scenes; }
    EventSystem& Events() { return *events; }

    // Screen size in pixels, set by the host.
    int screenWidth = 1080;
    int screenHeight = 1920;
    int targetFrameRate = 60;
    bool keepScreenAwake = false;

private:
    friend class Node;
    friend class Component;
    friend class SceneManager;

    void Register(Component& component);
    void FlushLifecycle(std::size_t first);
    void QueueLifecycle(Component& c) { pendingLifecycle.push_back(&c); }
    void RunStarts();
    void ForEachLive(void (Component::*hook)());
    void DestroyPending();
    void DestroyNow(Node& node);
    void ReleaseComponent(Component& component);
    void AddRoot(std::unique_ptr<Node> node);
    std::unique_ptr<Node> TakeRoot(Node& node);
    void ActivateComponents(const std::vector<Component*>& enabled, const std::vector<Component*>& disabled);

    std::vector<Node*> roots;      // owned, as a node owns its children
    std::vector<Component*> live;  // creation order; null where one was destroyed
    // A component enabled since the last pass of starts began, which may wait for its Start: a frame with none
    // needs no pass over every component.
    bool startsPending = false;
    // The components whose hooks run (started, enabled, not being destroyed), by their place in `live`: found
    // again only after a component changed in any of those or came or went, which counts in `changes`; a frame
    // in which nothing changes passes over these alone instead of every component.
    struct Running {
        std::size_t index;
        Component* component;
    };
    std::vector<Running> running;
    unsigned long changes = 0, runningAt = ~0ul;
    std::vector<Component*> pendingLifecycle;
    std::vector<Node*> nodesToDestroy;
    std::vector<Component*> componentsToDestroy;
    std::unique_ptr<SceneManager> scenes;
    std::unique_ptr<EventSystem> events;
    int batchDepth = 0;
    bool paused = false;
    bool focused = true;
    bool closed = false;
    bool quitRequested = false;
    bool tearingDown = false;
};

}  // namespace eng
