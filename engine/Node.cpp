// Node.cpp: hierarchy, activation and the transform of scene nodes.
#include "engine/Node.h"

#include <algorithm>
#include <cassert>

#include "engine/World.h"

namespace eng {

// Keeps a tree of nodes in which a parent's child list, or the world's root list, both orders and
// owns them. Moving a node first takes it out of its old list and then puts it into the new one.
// Changes of activation or parent refresh the cached active flags down the subtree, and only then
// is the world told which components were switched.
Node::Node(World& w, std::string n) : name(std::move(n)), world(&w) {}

Node::~Node() {
    // A dying child does not unlink itself, so the loop is undisturbed; a node deleted on its own
    // must be detached first.
    for (Node* child : children) delete child;
}

void Node::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    std::vector<Component*> enabled, disabled;
    RefreshActiveInHierarchy(enabled, disabled);
    world->ActivateComponents(enabled, disabled);
}

// Parents are updated before their children, which read the parent's fresh flag. A child switched
// off by itself stays inactive when its parent is shown, so its components enter neither list.
void Node::RefreshActiveInHierarchy(std::vector<Component*>& enabled, std::vector<Component*>& disabled) {
    bool now = activeSelf && (!parent || parent->activeInHierarchy);
    if (now != activeInHierarchy) {
        activeInHierarchy = now;
        for (auto& c : components) (now ? enabled : disabled).push_back(c.get());
    }
    for (Node* child : children) child->RefreshActiveInHierarchy(enabled, disabled);
}

Node* Node::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children[index];
}

int Node::GetSiblingIndex() const {
    const auto& siblings = parent ? parent->children : world->roots;
    auto it = std::find(siblings.begin(), siblings.end(), this);
    return it == siblings.end() ? -1 : static_cast<int>(it - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    auto& siblings = parent ? parent->children : world->roots;
    int from = GetSiblingIndex();
    if (from < 0) return;
    // The node was found in the list, so the size is at least 1 and the clamp's bounds are in
    // order.
    int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    Node* moving = siblings[from];
    siblings.erase(siblings.begin() + from);
    // The index counts places after the removal: moving A to 2 in A B C D gives B C A D.
    siblings.insert(siblings.begin() + to, moving);
}

void Node::SetAsLastSibling() {
    const auto& siblings = parent ? parent->children : world->roots;
    SetSiblingIndex(static_cast<int>(siblings.size()) - 1);
}

std::unique_ptr<Node> Node::DetachFromParent() {
    if (!parent) return world->TakeRoot(*this);
    auto it = std::find(parent->children.begin(), parent->children.end(), this);
    assert(it != parent->children.end());
    parent->children.erase(it);
    parent = nullptr;
    return std::unique_ptr<Node>(this);
}

// Local position and scale are kept, so the node may move in the world. Giving the present parent
// again changes nothing, not even the order.
void Node::SetParent(Node* newParent) {
    if (newParent == parent) return;
    assert(!(newParent && newParent->IsDescendantOf(this)) && "a node cannot become a child of its own descendant");
    std::unique_ptr<Node> self = DetachFromParent();
    if (newParent) {
        parent = newParent;
        newParent->children.push_back(self.get());
        self.release();
    } else {
        world->AddRoot(std::move(self));
    }
    std::vector<Component*> enabled, disabled;
    RefreshActiveInHierarchy(enabled, disabled);
    world->ActivateComponents(enabled, disabled);
}

Node* Node::Find(const std::string& childName) const {
    for (Node* child : children)
        if (child->name == childName) return child;
    return nullptr;
}

Node* Node::FindDeep(const std::string& nodeName) {
    if (name == nodeName) return this;
    for (Node* child : children)
        if (Node* found = child->FindDeep(nodeName)) return found;
    return nullptr;
}

// The node counts as its own descendant, which also stops SetParent from making it its own parent.
bool Node::IsDescendantOf(const Node* ancestor) const {
    for (const Node* n = this; n; n = n->parent)
        if (n == ancestor) return true;
    return false;
}

Vec3 Node::WorldScale() const {
    Vec3 s = localScale;
    for (const Node* p = parent; p; p = p->parent)
        s = {s.x * p->localScale.x, s.y * p->localScale.y, s.z * p->localScale.z};
    return s;
}

Vec3 Node::WorldPosition() const {
    Vec3 p = localPosition;
    // Each ancestor scales the point before shifting it: local x 1 under a parent at 10 with scale
    // 2 gives 12. The node's own scale plays no part.
    for (const Node* a = parent; a; a = a->parent)
        p = Vec3{p.x * a->localScale.x, p.y * a->localScale.y, p.z * a->localScale.z} + a->localPosition;
    return p;
}

void Node::AttachComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    // Set before registration, so the world receives a component that already knows its node.
    c.node = this;
    components.push_back(std::move(component));
    world->Register(c);
}

}  // namespace eng
