#pragma once
// Reach into components of other parts of the game (the sound table, the enemy's eye, the use
// rays, the inventory, the day cycle) through the type registry, by the registered type, field
// and method names that the scene data uses anyway.
//
// A type that this build does not register is a part of the game that is not there yet: the call
// does nothing and returns false. An object that lacks a registered component, or a component
// that lacks the field or method, is a scene-data fault and raises NullReferenceError like any
// missing reference (the scheduler logs it and ends only that callback).
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace game::peers {

// Whether the world registers a component type of that name.
bool known(engine::World& world, std::string_view type);

// Writes a plain value (bool, int, float) into a field.
bool set(const engine::GameObject& object, std::string_view type, std::string_view field,
         const engine::Json& value);

// Reads a field; `fallback` when the type is not registered.
engine::Json get(const engine::GameObject& object, std::string_view type, std::string_view field,
                 const engine::Json& fallback);

// Calls a registered no-argument method; one that returns a timed sequence starts it on its own
// component.
bool call(const engine::GameObject& object, std::string_view type, std::string_view method);

} // namespace game::peers
