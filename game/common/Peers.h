#pragma once
// Calls into parts of the game that no code builds yet (the ads, the puzzles,
// the day counter, the spider, ...), by the type, field and method names the scene data
// uses. Every call to a type that exists is typed instead (game/common/Require.h).
//
// While the type is not registered the call does nothing and returns false (or the fallback),
// and the world's log says so once per type name, so a run shows what is not there. Only the
// names in `kPendingTypes` may be called this way; a test fails as soon as one of them is
// registered, so the change that builds a type also types its calls. Once registered, a missing
// component, field or method is a scene fault and raises NullReferenceError.
#include <array>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace game::peers {

// One name a line, so that building a type takes out one line.
// clang-format off
inline constexpr std::array<std::string_view, 3> kPendingTypes{
    "SkjutplattaDoor",
    "camLampBlink",
    "placePlanka",
};
// clang-format on

// Adds the world's record of the names already logged; the common registration calls it, before
// the first frame (services are not added while a frame walks them).
void install(engine::World& world);

// Each call names who calls (`owner` and its reference `field`) and the object it points at.

// Writes a plain value (bool, int, float) into `member` of the `type` component on `target`.
bool set(const engine::Component& owner, std::string_view field, const engine::GameObject& target,
         std::string_view type, std::string_view member, const engine::Json& value);

// Reads `member`; `fallback` while the type is not there.
engine::Json get(const engine::Component& owner, std::string_view field,
                 const engine::GameObject& target, std::string_view type, std::string_view member,
                 const engine::Json& fallback);

// Calls a no-argument method; one that returns a timed sequence starts it on its own component.
bool call(const engine::Component& owner, std::string_view field, const engine::GameObject& target,
          std::string_view type, std::string_view method);

} // namespace game::peers
