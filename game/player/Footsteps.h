#pragma once
// Footstep sounds and the head bob. The controller tells `Footsteps` each physics step whether the
// player moves and on what floor; the stick (`InputController`) and the touch pad start and stop
// the head bob; the head-bob clips call `step` at each footfall.
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {
class Animation;
class World;
} // namespace engine

namespace game {

// The head-bob clip of the day: the second and third days bob differently.
constexpr std::string_view headBobClip(bool day2, bool day3) {
    return day2 ? "HeadBobAnimation2" : day3 ? "HeadBobAnimation3" : "HeadBobAnimation";
}
inline constexpr std::string_view kHurtClip = "playerHurt";

class Footsteps : public engine::Component {
public:
    using Clips = std::vector<engine::AssetRef<engine::AudioClip>>;

    Clips footstepConcrete;
    Clips footstepConcreteSticky; // plain floors in nightmare mode
    Clips footstepGrus;
    Clips footstepWater;
    bool isWalking = true; // written by the controller each physics step
    bool walkGrus = false;
    bool walkWater = false;
    engine::Handle<engine::GameObject> headBob; // carries the head-bob Animation
    bool day2 = false;
    bool day3 = false;

    // Plays the day's head bob while the player moves, stops it otherwise; a hurt animation
    // keeps the head still.
    void walk();
    // Silences the steps and stops the head bob.
    void stopwalk();
    // One footstep from the list of the floor underfoot.
    void step();

    // The list `step` draws from now.
    const Clips& currentClips() const;

    static void registerType(engine::World& world);

private:
    engine::Animation& headBobAnimation() const;
};

// Starts and stops the head bob from the move stick, every frame.
class InputController : public engine::Component {
public:
    engine::Handle<engine::GameObject> footstepScriptHolder;

    void update() override;
    static void registerType(engine::World& world);
};

// An older footstep player that times its own steps. Nothing in the game uses it; it is kept
// for scenes that still carry it.
class FootstepScript : public engine::Component {
public:
    std::vector<engine::AssetRef<engine::AudioClip>> footstepConcrete;
    bool step = true;
    bool startWalking = true;
    float audioStepLengthWalk = 0.45f;

    void update() override;
    engine::Sequence Playerwalk();
    void walk() { startWalking = true; }
    void stopwalk();

    static void registerType(engine::World& world);
};

} // namespace game
