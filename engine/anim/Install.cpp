/*
 * Makes animation available in a world: the service is added once, then the two component types
 * are described by name for access through the type registry.
 */
#include "engine/anim/Install.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationService.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"

namespace engine {

void installAnimation(World& world) {
    // A world that already has the service keeps it, so its state is not replaced.
    if (!world.findService<AnimationService>()) {
        world.addService<AnimationService>(world);
    }
    // The casts pick the overloads of play and stop that take no arguments.
    world.types()
        .add<Animation>("Animation")
        .field("clips", &Animation::clips)
        .field("clip", &Animation::clip)
        .field("playAutomatically", &Animation::playAutomatically)
        .method("Play", static_cast<bool (Animation::*)()>(&Animation::play))
        .method("Stop", static_cast<void (Animation::*)()>(&Animation::stop));
    world.types()
        .add<Animator>("Animator")
        .field("controller", &Animator::controller)
        .field("states", &Animator::states)
        .field("defaultState", &Animator::defaultState);
}

} // namespace engine
