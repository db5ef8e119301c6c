#pragma once
// Small helpers for scene references that the scene data may leave empty: the on-screen controls
// and the hiding-place props belong to other parts of the house, and a show or hide of one that a
// scene does not have yet must not cost the rest of a step. References the enemy cannot work
// without (its agent, the player, the waypoints) are dereferenced directly instead, so that a
// missing one is reported.
#include "engine/core/GameObject.h"

namespace game {

// Shows or hides the object, when there is one.
inline void setActiveIfAny(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) {
        o->setActive(active);
    }
}

// The component of type T on the object, or null when there is no object or no such component.
template <class T> T* componentOf(const engine::Handle<engine::GameObject>& object) {
    engine::GameObject* o = object.get();
    return o ? o->getComponent<T>() : nullptr;
}

} // namespace game
