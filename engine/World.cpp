// World.cpp: the frame loop and the lifecycle of nodes and components.
#include "engine/World.h"

#include <algorithm>

#include "engine/EventSystem.h"
#include "engine/Node.h"
#include "engine/SceneManager.h"

namespace eng {

World::World(KeyValueStore& s)
    : store(s), scenes(std::make_unique<SceneManager>(*this)), events(std::make_unique<EventSystem>(*this)) {}

World::~World() {
    tearingDown = true;
    while (!roots.empty()) DestroyNow(*roots.back());
}

Node& World::CreateNode(const std::string& name, Node* parent) {
    auto node = std::make_unique<Node>(*this, name);
    Node& ref = *node;
    if (parent) {
        ref.parent = parent;
        ref.activeInHierarchy = parent->activeInHierarchy;
        parent->children.push_back(node.get());
        node.release();
    } else {
        AddRoot(std::move(node));
    }
    return ref;
}

void World::AddRoot(std::unique_ptr<Node> node) {
    node->parent = nullptr;
    roots.push_back(node.get());
    node.release();
}

std::unique_ptr<Node> World::TakeRoot(Node& node) {
    auto it = std::find(roots.begin(), roots.end(), &node);
    if (it == roots.end()) return nullptr;
    roots.erase(it);
    return std::unique_ptr<Node>(&node);
}

Node* World::FindNode(const std::string& name) const {
    for (Node* root : roots)
        if (Node* found = root->FindDeep(name)) return found;
    return nullptr;
}

void World::Register(Component& component) {
    live.push_back(&component);
    ++changes;
    if (batchDepth > 0)
        QueueLifecycle(component);
    else
        ActivateComponents({&component}, {});
}

// Brings each component's calls in line with its state: Awake once its node is first active,
// OnEnable when it becomes active and enabled, OnDisable when it stops being so.
void World::ActivateComponents(const std::vector<Component*>& enabled, const std::vector<Component*>& disabled) {
    for (Component* c : disabled) {
        if (!c->node->activeInHierarchy) scheduler.StopAll(c);  // a deactivated node stops its routines
        if (batchDepth > 0) {
            QueueLifecycle(*c);
            continue;
        }
        if (c->enabledCalled && !(c->enabled && c->node->activeInHierarchy) && !c->destroyPending) {
            c->enabledCalled = false;
            ++changes;
            c->OnDisable();
        }
    }
    for (Component* c : enabled) {
        if (batchDepth > 0) {
            QueueLifecycle(*c);
            continue;
        }
        if (c->destroyPending || !c->node->activeInHierarchy) continue;
        if (!c->awoken) {
            c->awoken = true;
            c->Awake();
        }
        if (c->enabled && !c->enabledCalled && c->node->activeInHierarchy && !c->destroyPending) {
            c->enabledCalled = true;
            startsPending = true;
            ++changes;
            c->OnEnable();
        }
    }
}

void World::FlushLifecycle(std::size_t first) {
    // Awake and OnEnable may create more components: they join the end of the queue.
    for (std::size_t i = first; i < pendingLifecycle.size(); ++i) {
        Component* c = pendingLifecycle[i];
        if (!c || c->destroyPending) continue;
        if (c->node->activeInHierarchy) ActivateComponents({c}, {});                   // Awake, and OnEnable if enabled
        if (!(c->enabled && c->node->activeInHierarchy)) ActivateComponents({}, {c});  // OnDisable if it was on
    }
    pendingLifecycle.resize(first);
    // A scene's build queues every component it makes: the room for them is given back once they are all set up.
    if (first == 0) pendingLifecycle.shrink_to_fit();
}

void World::Destroy(Node& node) {
    if (node.destroyPending) return;
    node.destroyPending = true;
    nodesToDestroy.push_back(&node);
}

void World::Destroy(Component& component) {
    if (component.destroyPending) return;
    componentsToDestroy.push_back(&component);
    component.destroyPending = true;
    ++changes;
}

void World::ReleaseComponent(Component& c) {
    ++changes;
    if (c.enabledCalled) {
        c.enabledCalled = false;
        c.OnDisable();
    }
    scheduler.StopAll(&c);
    scheduler.CancelAllInvokes(&c);
    tweens.Kill(&c);
    c.destroyPending = true;
    ++changes;
    if (c.awoken) c.OnDestroy();
    std::replace(live.begin(), live.end(), &c, static_cast<Component*>(nullptr));
    std::erase(componentsToDestroy, &c);  // marked by an OnDestroy just before its node went
    std::replace(pendingLifecycle.begin(), pendingLifecycle.end(), &c, static_cast<Component*>(nullptr));
}

void World::DestroyNow(Node& node) {
    // Children first, so that a child's OnDestroy still finds its parent.
    while (!node.children.empty()) DestroyNow(*node.children.back());
    // By index: an OnDestroy may add a component here, or a child, and those go with the node too.
    for (std::size_t i = 0; i < node.components.size(); ++i) ReleaseComponent(*node.components[i]);
    while (!node.children.empty()) DestroyNow(*node.children.back());
    tweens.KillNode(&node);
    tweens.Kill(&node.localScale);
    events->Forget(node);
    std::erase(nodesToDestroy, &node);
    std::unique_ptr<Node> owned = node.DetachFromParent();
    owned.reset();
}

void World::DestroyPending() {
    while (!componentsToDestroy.empty()) {
        Component* c = componentsToDestroy.back();
        componentsToDestroy.pop_back();
        ReleaseComponent(*c);
        auto& list = c->node->components;
        std::erase_if(list, [c](const auto& p) { return p.get() == c; });
    }
    while (!nodesToDestroy.empty()) DestroyNow(*nodesToDestroy.back());
    if (std::erase(live, nullptr) > 0) ++changes;  // the places in `live` move
}

void World::RunStarts() {
    if (!startsPending) return;
    startsPending = false;  // one enabled by a Start during the pass sets it again
    for (std::size_t i = 0; i < live.size(); ++i) {
        Component* c = live[i];
        if (c && !c->started && c->enabledCalled && !c->destroyPending) {
            c->started = true;
            ++changes;
            c->Start();
        }
    }
}

double World::SecondsUntilChange() const {
    if (!pendingLifecycle.empty() || !nodesToDestroy.empty() || !componentsToDestroy.empty()) return 0;
    if (!mainThread.IsEmpty()) return 0;
    if (scenes->IsBusy()) return 0;
    const double tweened = tweens.SecondsUntilChange();
    if (tweened <= 0) return 0;
    if (!startsPending && runningAt == changes) {
        // Every enabled component has started, and those are the running ones.
        for (const Running& r : running)
            if (r.component->IsAnimating()) return 0;
    } else {
        for (const Component* c : live)
            if (c && !c->destroyPending && c->enabledCalled && (!c->started || c->IsAnimating())) return 0;
    }
    return std::min(tweened, scheduler.SecondsUntilDue());
}

void World::ForEachLive(void (Component::*hook)()) {
    const std::size_t count = live.size();
    if (runningAt != changes) {
        running.clear();
        for (std::size_t i = 0; i < count; ++i)
            if (Component* c = live[i]; c && c->started && c->enabledCalled && !c->destroyPending)
                running.push_back({i, c});
        runningAt = changes;
    }
    // Once a hook changed a component, the rest of the pass looks at each one, as the plain loop below does.
    std::size_t next = 0;
    for (const Running& r : running) {
        if (runningAt != changes) break;
        next = r.index + 1;
        (r.component->*hook)();
    }
    if (runningAt == changes) return;
    for (std::size_t i = next; i < count; ++i) {
        Component* c = live[i];
        if (c && c->started && c->enabledCalled && !c->destroyPending) (c->*hook)();
    }
}

void World::Tick(double realDelta) {
    time.realtimeSinceStartup += realDelta;
    if (paused) return;  // a paused application runs no frame; only real time goes on
    time.frameCount += 1;
    time.unscaledDeltaTime = realDelta;
    time.unscaledTime += realDelta;
    time.deltaTime = realDelta * time.timeScale;
    time.time += time.deltaTime;

    RunStarts();
    mainThread.RunPosted();
    while (time.fixedTime + time.fixedDeltaTime <= time.time + Time::epsilon) {
        time.fixedTime += time.fixedDeltaTime;
        ForEachLive(&Component::FixedUpdate);
        scheduler.ResumeFixedStep();
    }
    events->Process();
    ForEachLive(&Component::Update);
    scheduler.RunFrame();
    tweens.Update();
    ForEachLive(&Component::LateUpdate);
    scheduler.ResumeEndOfFrame();
    DestroyPending();
    scenes->EndOfFrame();
    input.EndFrame();
}

void World::SetPaused(bool value) {
    if (paused == value) return;
    paused = value;
    for (std::size_t i = 0; i < live.size(); ++i)
        if (Component* c = live[i]; c && c->awoken && !c->destroyPending) c->OnApplicationPause(value);
}

void World::SetFocus(bool value) {
    focused = value;
    for (std::size_t i = 0; i < live.size(); ++i)
        if (Component* c = live[i]; c && c->awoken && !c->destroyPending) c->OnApplicationFocus(value);
}

void World::Close() {
    if (closed) return;
    closed = true;
    if (focused) SetFocus(false);
    SetPaused(true);
    for (std::size_t i = 0; i < live.size(); ++i)
        if (Component* c = live[i]; c && c->awoken && !c->destroyPending) c->OnApplicationQuit();
}

}  // namespace eng
