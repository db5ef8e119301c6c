#pragma once
// Scene references that the scene data may leave empty: the on-screen controls and the
// hiding-place props belong to other parts of the house, and a show or hide of one that a scene
// does not have yet must not cost the rest of a step. References a component cannot work without
// are dereferenced directly or reached through game/common/Require.h, so that a missing one is
// reported.
#include "engine/core/GameObject.h"

namespace game {

// Shows or hides the object, when there is one.
inline void setActiveIfAny(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) {
        o->setActive(active);
    }
}

} // namespace game
