// Node.h: a scene node: name, tag, activation, transform, ordered children and owned components.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Math.h"

namespace eng {

class Component;
class World;

class Node {
public:
    Node(World& world, std::string name);
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    World& GetWorld() const { return *world; }

    std::string name;
    std::string tag = "Untagged";
    Vec3 localPosition;
    Vec3 localScale = Vec3::One();

    // Activation: a node is active in the hierarchy when it and all its ancestors are active.
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    // Hierarchy. Children are owned by their parent; root nodes by the world.
    Node* Parent() const { return parent; }
    void SetParent(Node* newParent);  // appended as the last child; nullptr makes it a root
    int ChildCount() const { return static_cast<int>(children.size()); }
    Node* GetChild(int index) const;
    const std::vector<Node*>& Children() const { return children; }
    int GetSiblingIndex() const;
    // Removes the node from its place and inserts it at index, shifting the siblings between by one.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    Node* Find(const std::string& childName) const;  // a direct child by name
    Node* FindDeep(const std::string& nodeName);     // this node or a descendant by name
    bool IsDescendantOf(const Node* ancestor) const;

    // The position of the node's origin in the world, from the local positions and scales above it.
    Vec3 WorldPosition() const;
    Vec3 WorldScale() const;

    // Components.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Survives the change to another scene (roots only).
    void KeepOnSceneChange() { keepOnSceneChange = true; }
    bool IsKeptOnSceneChange() const { return keepOnSceneChange; }

    bool IsDestroyed() const { return destroyPending; }

private:
    friend class World;
    void AttachComponent(std::unique_ptr<Component> component);
    void RefreshActiveInHierarchy(std::vector<Component*>& enabled, std::vector<Component*>& disabled);
    std::unique_ptr<Node> DetachFromParent();

    World* world;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool keepOnSceneChange = false;
    bool destroyPending = false;
    Node* parent = nullptr;
    // Owned, deleted with the node. The one list is both the owner and what Children() shows: a second copy would
    // cost every node with children an allocation more.
    std::vector<Node*> children;
    std::vector<std::unique_ptr<Component>> components;
};

}  // namespace eng

#include "engine/Component.h"

namespace eng {

template <class T, class... Args>
T& Node::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    ref.pointerHooks = PointerHooksOf<T>();
    AttachComponent(std::move(component));
    return ref;
}

template <class T>
T* Node::GetComponent() const {
    for (const auto& c : components)
        if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->IsDestroyed()) return typed;
    return nullptr;
}

template <class T>
T* Node::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (Node* child : children)
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
std::vector<T*> Node::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy) return found;
    for (const auto& c : components)
        if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->IsDestroyed()) found.push_back(typed);
    for (Node* child : children) {
        auto more = child->GetComponentsInChildren<T>(includeInactive);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

}  // namespace eng
