// EventSystem.h: routes the pointer to UI widgets and, through the board camera, to world nodes.
#pragma once

namespace eng {

class World;

class EventSystem {
public:
    explicit EventSystem(World& world) : world(world) {}
    // Once per frame, before Update: presses, drags, releases and hover changes.
    void Process();

private:
    World& world;
};

}  // namespace eng
