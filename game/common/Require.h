#pragma once
// The one way to reach a component that the scene data supplies: through the reference field of
// the component that needs it. A missing one is a scene fault and raises NullReferenceError, which
// the scheduler logs once and contains around the callback. The text names the object, the field
// and the wanted type:
//   "Player" FPSControllerNEW.soundHolder: no soundEffects on "SoundEffects"
//   "Player" FPSControllerNEW.soundHolder: not set (wants a soundEffects)
//   "Player" Footsteps: no AudioSource on its own object
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace game {

// Raises the error above; an empty `field` stands for the owner's own object.
[[noreturn]] void missingComponent(const engine::Component& owner, std::string_view field,
                                   const engine::GameObject* target, const std::string& wanted);

template <class T> std::string componentName() {
    return engine::shortTypeName(typeid(T).name());
}

// The T on the object that `owner.field` points at.
template <class T>
T& require(const engine::Component& owner, std::string_view field,
           const engine::GameObject* target) {
    if (T* c = target ? target->getComponent<T>() : nullptr) {
        return *c;
    }
    missingComponent(owner, field, target, componentName<T>());
}
template <class T>
T& require(const engine::Component& owner, std::string_view field,
           const engine::Handle<engine::GameObject>& target) {
    return require<T>(owner, field, target.get());
}
template <class T>
T& require(const engine::Component& owner, std::string_view field,
           const engine::Handle<engine::Transform>& target) {
    const engine::Transform* t = target.get();
    return require<T>(owner, field, t ? &t->gameObject() : nullptr);
}

// The T that `owner.field` holds itself.
template <class T>
T& require(const engine::Component& owner, std::string_view field,
           const engine::Handle<T>& target) requires(!std::is_same_v<T, engine::GameObject> &&
                                                     !std::is_same_v<T, engine::Transform>) {
    if (T* c = target.get()) {
        return *c;
    }
    missingComponent(owner, field, nullptr, componentName<T>());
}

// The T beside `owner` on its own object.
template <class T> T& requireBeside(const engine::Component& owner) {
    if (T* c = owner.gameObject().getComponent<T>()) {
        return *c;
    }
    missingComponent(owner, {}, &owner.gameObject(), componentName<T>());
}

// For a reference the scene may leave empty (a part of the house that a scene does not have):
// null when `owner.field` is not set, the T when it is, and the error above when the object it
// points at has no T.
template <class T>
T* requireIfSet(const engine::Component& owner, std::string_view field,
                const engine::Handle<engine::GameObject>& target) {
    return target.get() ? &require<T>(owner, field, target) : nullptr;
}

} // namespace game
