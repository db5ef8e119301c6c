/*
 * Places a noise target after renaming the current one or removing a lone old one, and in the
 * timed form clears one old target later.
 */
#include "game/common/NoiseTarget.h"

namespace game {

using engine::GameObject;

NoisePlacement placeNoiseTarget(engine::World& world, const GameObject& targetTemplate,
                                const engine::Vec3& position, const engine::Quat& rotation,
                                OldOnlyRule rule) {
    NoisePlacement result;
    // `rule` counts only when there is no current target. If a current and an old one both exist,
    // the current is renamed and two objects then share the old name.
    if (GameObject* current = world.find(kNoiseTarget)) {
        current->setName(kOldNoiseTarget);
        result.displacedCurrent = true;
    } else if (GameObject* old = world.find(kOldNoiseTarget)) {
        world.destroy(*old);
        if (rule == OldOnlyRule::Clear) {
            return result;
        }
    }
    result.target = &world.instantiate(targetTemplate, position, rotation);
    result.created = true;
    return result;
}

engine::Sequence placeNoiseTargetTimed(engine::World& world,
                                       engine::Handle<GameObject> targetTemplate,
                                       engine::Vec3 position, engine::Quat rotation,
                                       OldOnlyRule rule,
                                       std::function<void(const NoisePlacement&)> onPlaced) {
    const NoisePlacement placed =
        placeNoiseTarget(world, *targetTemplate, position, rotation, rule);
    if (onPlaced) {
        onPlaced(placed);
    }
    if (placed.displacedCurrent) {
        co_await engine::waitSeconds(0.5);
        // Looked up afresh, since the old target may have gone during the wait.
        if (GameObject* old = world.find(kOldNoiseTarget)) {
            world.destroy(*old);
        }
    }
}

} // namespace game
