// Template.h: an object template: a recipe that builds a node tree under a parent, as many times
// as asked. Each instance is fully built before its components' first Awake and OnEnable.
#pragma once

#include <functional>
#include <string>

#include "engine/Node.h"
#include "engine/World.h"

namespace eng {

class Template {
public:
    using Builder = std::function<void(Node& root)>;

    Template() = default;
    Template(std::string name, Builder builder) : name(std::move(name)), builder(std::move(builder)) {}

    explicit operator bool() const { return static_cast<bool>(builder); }
    const std::string& Name() const { return name; }

    // Builds a new instance named after the template, as the last child of `parent`.
    Node& Instantiate(Node& parent) const {
        World::Batch batch(parent.GetWorld());
        Node& root = parent.GetWorld().CreateNode(name, &parent);
        builder(root);
        return root;
    }

private:
    std::string name;
    Builder builder;
};

}  // namespace eng
