/*
 * Turns movement flags into head-bob animation and footstep sounds. InputController polls the
 * stick and calls walk or stopwalk on the Footsteps behind its handle, while step is a separate
 * entry that picks a clip for the current floor and plays it. The walking and floor flags are only
 * read by these methods, so both paths rely on another writer having set them first.
 * FootstepScript shares no state with the other two and runs its sound from a timed sequence.
 */
#include "game/player/Footsteps.h"

#include <cmath>
#include <limits>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/settings/Settings.h"
#include "game/common/Require.h"
#include "game/common/SettingsKeys.h"

namespace game {

using engine::Animation;
using engine::AudioSource;

engine::Animation& Footsteps::headBobAnimation() const {
    return require<Animation>(*this, "headBob", headBob);
}

void Footsteps::walk() {
    Animation& anim = headBobAnimation();
    // Returning here skips the stop as well as the play, so the bob clip is left untouched while
    // the hurt clip runs. stopwalk has no such check.
    if (anim.isPlaying(kHurtClip)) {
        return;
    }
    // A pushed stick is not enough: InputController calls walk on any push, but with isWalking
    // false the call ends in stop.
    if (isWalking) {
        anim.play(headBobClip(day2, day3));
    } else {
        anim.stop(headBobClip(day2, day3));
    }
}

void Footsteps::stopwalk() {
    // This is the same AudioSource that step plays through. With the stick at rest the call comes
    // every frame, so both stops are repeated on things already stopped.
    requireBeside<AudioSource>(*this).stop();
    headBobAnimation().stop(headBobClip(day2, day3));
}

const Footsteps::Clips& Footsteps::currentClips() const {
    // The order of the tests is the priority: with walkGrus and walkWater both true, footstepGrus
    // is used, and the nightmare setting is looked up only when neither is set.
    if (walkGrus) {
        return footstepGrus;
    }
    if (walkWater) {
        return footstepWater;
    }
    // Nightmare mode makes only the plain floors sticky.
    if (world().service<engine::Settings>().getInt(keys::NightMareOnOff) == 1) {
        return footstepConcreteSticky;
    }
    return footstepConcrete;
}

void Footsteps::step() {
    if (!isWalking) {
        return;
    }
    const Clips& clips = currentClips();
    // An empty list has to leave here, since last would become -1 and there would be no clip to
    // index.
    if (clips.empty()) {
        return;
    }
    const int last = static_cast<int>(clips.size()) - 1;
    // The upper bound is included in the draw, hence size minus one: four clips give last = 3 and
    // an index from 0 to 3.
    const auto& clip = clips[static_cast<size_t>(world().random().intInclusive(0, last))];
    requireBeside<AudioSource>(*this).playOneShot(clip);
}

void Footsteps::registerType(engine::World& world) {
    world.types()
        .add<Footsteps>("Footsteps")
        .field("footstepConcrete", &Footsteps::footstepConcrete)
        .field("footstepConcreteSticky", &Footsteps::footstepConcreteSticky)
        .field("footstepGrus", &Footsteps::footstepGrus)
        .field("footstepWater", &Footsteps::footstepWater)
        .field("isWalking", &Footsteps::isWalking)
        .field("walkGrus", &Footsteps::walkGrus)
        .field("walkWater", &Footsteps::walkWater)
        .field("headBob", &Footsteps::headBob)
        .expects<Animation>()
        .field("day2", &Footsteps::day2)
        .field("day3", &Footsteps::day3)
        .method("walk", &Footsteps::walk)
        .method("stopwalk", &Footsteps::stopwalk)
        .method("step", &Footsteps::step);
}

void InputController::update() {
    const auto& in = world().service<engine::Input>();
    // Any deflection at all counts: the smallest positive float is the threshold.
    constexpr float kRest = std::numeric_limits<float>::denorm_min();
    Footsteps& steps = require<Footsteps>(*this, "footstepScriptHolder", footstepScriptHolder);
    if (std::abs(in.axis("Vertical")) > kRest || std::abs(in.axis("Horizontal")) > kRest) {
        steps.walk();
    } else {
        steps.stopwalk();
    }
}

void InputController::registerType(engine::World& world) {
    world.types()
        .add<InputController>("InputController")
        .field("footstepScriptHolder", &InputController::footstepScriptHolder)
        .expects<Footsteps>();
}

void FootstepScript::update() {
    if (startWalking && !step) {
        step = true;
        startSequence(Playerwalk());
    }
}

engine::Sequence FootstepScript::Playerwalk() {
    if (step) {
        step = false;
        if (!footstepConcrete.empty()) {
            const int last = static_cast<int>(footstepConcrete.size()) - 1;
            AudioSource& source = requireBeside<AudioSource>(*this);
            source.clip =
                footstepConcrete[static_cast<size_t>(world().random().intInclusive(0, last))];
            source.setVolume(1);
            source.play();
        }
        // The wait stands outside the empty check, so a list without clips drops only the sound
        // and keeps the pause.
        co_await engine::waitSeconds(audioStepLengthWalk);
        step = true;
    }
}

void FootstepScript::stopwalk() {
    step = false;
    startWalking = false;
    requireBeside<AudioSource>(*this).stop();
}

void FootstepScript::registerType(engine::World& world) {
    world.types()
        .add<FootstepScript>("FootstepScript")
        .field("footstepConcrete", &FootstepScript::footstepConcrete)
        .field("step", &FootstepScript::step)
        .field("startWalking", &FootstepScript::startWalking)
        .field("audioStepLengthWalk", &FootstepScript::audioStepLengthWalk)
        .method("Playerwalk", &FootstepScript::Playerwalk)
        .method("walk", &FootstepScript::walk)
        .method("stopwalk", &FootstepScript::stopwalk);
}

} // namespace game
