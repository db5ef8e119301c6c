#pragma once
// A component that the scene data must supply on an object: a missing one is a scene fault and
// raises the same NullReferenceError as a missing reference, which the scheduler logs once and
// contains around the callback.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

template <class T> T& require(const engine::GameObject& object) {
    if (T* c = object.getComponent<T>()) {
        return *c;
    }
    throw engine::NullReferenceError("no " + engine::shortTypeName(typeid(T).name()) + " on \"" +
                                     object.path() + "\"");
}

template <class T> T& require(const engine::Handle<engine::GameObject>& object) {
    return require<T>(*object);
}

} // namespace game
