#pragma once
// The noise-target convention every noise maker follows. A noise places a target object, a copy
// of the template "TempNavObjects", for the enemy to walk to; the copy is the current target
// "TempNavObjects(Clone)". A later noise renames the current one "TempNavObjects(Clone)Old".
#include <functional>

#include "engine/core/World.h"

namespace game {

inline constexpr const char* kNoiseTarget = "TempNavObjects(Clone)";
inline constexpr const char* kOldNoiseTarget = "TempNavObjects(Clone)Old";
// The tag of the lure objects a noise leaves lying; a new waypoint clears them away.
inline constexpr const char* kNoiseObjectTag = "noiseobject";

// What a writer does when only an old target exists: remove it and place a new one (Replace),
// or only remove it (Clear).
enum class OldOnlyRule { Replace, Clear };

struct NoisePlacement {
    bool created = false;          // a new current target exists now
    bool displacedCurrent = false; // a current target was renamed old
    engine::GameObject* target = nullptr;
};

// The target step of a plain noise (event handlers): old targets left to expire.
NoisePlacement placeNoiseTarget(engine::World& world, const engine::GameObject& targetTemplate,
                                const engine::Vec3& position, const engine::Quat& rotation,
                                OldOnlyRule rule);

// The target step of a timed noise (writers that are sequences themselves): as the plain one,
// then, when a current target was displaced, 0.5 s later one old target (whichever the look-up
// finds then) is removed. `onPlaced` runs right after the placement, before the wait.
engine::Sequence placeNoiseTargetTimed(engine::World& world,
                                       engine::Handle<engine::GameObject> targetTemplate,
                                       engine::Vec3 position, engine::Quat rotation,
                                       OldOnlyRule rule,
                                       std::function<void(const NoisePlacement&)> onPlaced = {});

} // namespace game
