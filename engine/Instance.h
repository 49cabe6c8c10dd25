// Instance.h: the class-wide `instance` registrations of the game's controllers, made in Awake and
// undone in OnDestroy.
#pragma once

#include <cassert>

#include "engine/Node.h"
#include "engine/World.h"

namespace eng {

// The first registration stays: a later copy gets false and leaves it unchanged (or destroys itself).
template <class T>
bool KeepFirst(T*& instance, T* self) {
    if (instance && instance != self) return false;
    instance = self;
    return true;
}

// The last one created wins. Returns the copy it replaced, if any, so that the caller can destroy it.
template <class T>
T* KeepLast(T*& instance, T* self) {
    T* previous = instance == self ? nullptr : instance;
    instance = self;
    return previous;
}

// A service: the first one stays and survives scene changes; the node of a later copy is destroyed
// at once (before its first Start) and false is returned.
template <class T>
bool KeepFirstAcrossScenes(T*& instance, T* self) {
    if (!KeepFirst(instance, self)) {
        self->GetWorld().Destroy(self->GetNode());
        return false;
    }
    assert(!self->GetNode().Parent() && "only a root node survives a scene change");
    self->GetNode().KeepOnSceneChange();
    return true;
}

// Called from OnDestroy: clears the registration only if it is this object's, so that the end of a
// rejected or replaced copy leaves the live one registered.
template <class T>
void Release(T*& instance, T* self) {
    if (instance == self) instance = nullptr;
}

}  // namespace eng
