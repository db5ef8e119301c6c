/*
 * Moves the player's capsule once per fixed step, handles jumps and falls, turns the view and
 * reports the floor to the footsteps. `fixedUpdate` works in order: stick to direction,
 * `stickBand` to speed, jump or air pull, one move, then what follows from that move. `velocity`
 * carries jump and fall speed between steps, while `stepsInAir` grows only after
 * `fallTimerStarted` has been set, as the fall-zone volume does. Once the count has passed the
 * deadly limit, touching ground starts the death sequence through `land`.
 */
#include "game/player/FPSControllerNEW.h"

#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/common/FloorTags.h"
#include "game/common/Require.h"
#include "game/daycycle/playerCaught.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/house/soundEffects.h"
#include "game/player/Footsteps.h"
#include "game/player/Joystick.h"
#include "game/player/playerFallingSound.h"

namespace game {

using engine::Vec2;
using engine::Vec3;

// Only the axis pushed further sets the speed: v 0.6 with h 0.3 gives 0.6 * forwardSpeed and a bob
// of 0.7, or 0.6 when crouched. With both axes at zero neither is larger, so the result is empty
// and the caller leaves its zero direction and the head bob as they were.
StickBand stickBand(float v, float h, float forwardSpeed, float backwardSpeed, float sidestepSpeed,
                    bool crouched) {
    const float av = std::abs(v);
    const float ah = std::abs(h);
    const float slowBob = 0.6f;
    if (av > ah) {
        if (v > -0.3f && v < 0.4f) {
            return {av * forwardSpeed, slowBob};
        }
        if (v >= 0.4f && v < 0.8f) {
            return {av * forwardSpeed, crouched ? slowBob : 0.7f};
        }
        if (v >= 0.8f && v < 1.5f) {
            return {av * forwardSpeed, crouched ? slowBob : 1.0f};
        }
        if (v > -1.5f && v < -0.3f) {
            return {av * backwardSpeed, slowBob};
        }
        return {};
    }
    if (ah > av) {
        return {ah * sidestepSpeed, crouched ? slowBob : 0.7f};
    }
    return {};
}

Vec2 tiltTurn(Vec3 a, float positive, float negative, float xMinimum) {
    Vec2 turn{0, 0};
    // Tilts between `negative` and `positive` are a dead zone. With 0.4 and 0.6 as those limits, a
    // tilt of 0.8 gives (0.8 - 0.6) / 0.4 = 0.5, a tilt of 0.2 gives -0.5, and 0.5 gives no turn.
    if (a.x < 0 && a.z < 0) {
        const float t = std::abs(a.x);
        if (t >= positive) {
            turn.y = (t - positive) / (1 - positive);
        } else if (t <= negative) {
            turn.y = (t - negative) / negative;
        }
    }
    if (std::abs(a.y) >= xMinimum) {
        turn.x = (xMinimum - a.y) / (1 - xMinimum);
    }
    return turn;
}

void FPSControllerNEW::start() {
    stepsInAir = 0;
    timeInAir = 0;
    thisTransform = engine::Handle<engine::Transform>(gameObject().handle());
    character = gameObject().component<engine::CharacterController>();
    // Without an object named PlayerSpawn the player stays where it already stands.
    if (engine::GameObject* spawn = world().find("PlayerSpawn")) {
        transform().setPosition(spawn->transform().position());
    }
}

void FPSControllerNEW::fixedUpdate() {
    const float dt = world().time().dt();
    const auto& in = world().service<engine::Input>();
    const Vec3 gravity = world().service<engine::PhysicsWorld>().gravity();
    engine::Transform& body = *thisTransform;
    engine::CharacterController& capsule = *character;

    // The stick, turned into a level walk direction.
    const float v = in.axis("Vertical");
    const float h = in.axis("Horizontal");
    // Taken before the next line levels the body, so any lean is still in it. Dropping y and then
    // normalising keeps that lean from slowing the walk; the band's scale afterwards brings back
    // how far the stick is pushed.
    Vec3 direction = body.transformDirection({h, 0, v});
    body.setEulerAngles({0, body.eulerAngles().y, 0});
    direction.y = 0;
    if (const float length = glm::length(direction); length > 0) {
        direction /= length;
    }

    const StickBand band =
        stickBand(v, h, forwardSpeed, backwardSpeed, sidestepSpeed, playerCrouch);
    if (band.scale) {
        direction *= *band.scale;
    }
    if (band.headBobSpeed) {
        require<engine::Animation>(*this, "headBobAnimHolder", headBobAnimHolder)
            .state(headBobClip(day2, day3))
            .setSpeed(*band.headBobSpeed);
    }

    if (capsule.isGrounded()) {
        Joystick& jumpPad = rotateTouchPad ? *rotateTouchPad : *moveTouchPad;
        // `canJump` comes back only in a grounded step with the finger off the pad, so a finger
        // held down after a double tap cannot repeat the jump.
        if (!jumpPad.IsFingerDown()) {
            canJump = true;
        }
        if (canJump && jumpPad.tapCount >= 2) {
            canJump = false;
            const Vec3 was = capsule.velocity();
            // The upward speed has to beat gravity, which the move below adds in full: with
            // gravity.y at -9.8, a jumpSpeed of 12 starts the rise at 2.2. A jump that does not
            // leave the ground is wiped after the move.
            velocity = {was.x, jumpSpeed, was.z};
        }
    } else {
        velocity.y += gravity.y * dt;
        direction.x *= inAirMultiplier;
        direction.z *= inAirMultiplier;
    }

    // Gravity pulls in full every step, on top of the kept velocity.
    capsule.move((direction + velocity + gravity) * dt);

    if (capsule.isGrounded()) {
        PlayerIsGrounded = true;
        // Drops the speed gathered in the air, which would otherwise be added to the next step's
        // walk.
        velocity = {0, 0, 0};
        require<playerFallingSound>(*this, "FallsoundHolder", FallsoundHolder).playerFallingNot();
        if (stepsInAir > kDeadlyAirSteps) {
            land();
        }
    } else {
        PlayerIsGrounded = false;
        if (fallTimerStarted) {
            ++stepsInAir;
            // Derived from the whole step count instead of summed, so rounding does not build up:
            // at 0.02 s a step, 50 steps make 1 s.
            timeInAir = static_cast<float>(stepsInAir * engine::Time::kFixedDeltaTime);
            require<playerFallingSound>(*this, "FallsoundHolder", FallsoundHolder).playerFalling();
        }
    }

    // The view turns here only on the ground; device tilt stands in when no look pad is set.
    if (capsule.isGrounded()) {
        const Vec2 turn = rotateTouchPad ? rotateTouchPad->position
                                         : tiltTurn(in.acceleration(), tiltPositiveYAxis,
                                                    tiltNegativeYAxis, tiltXAxisMinimum);
        body.rotate({0, rotationSpeed.x * turn.x * dt, 0}, true);
        cameraPivot->rotate({-(rotationSpeed.y * turn.y * dt), 0, 0});
    }

    // The capsule's velocity decides, not the stick, and y is dropped so that a straight fall does
    // not count as walking.
    Vec3 across = capsule.velocity();
    across.y = 0;
    require<Footsteps>(*this, "footstepScriptHolder", footstepScriptHolder).isWalking =
        glm::length(across) > 0;

    readFloor();
}

// Resetting the count keeps the next grounded step from coming here again and starting a second
// death sequence.
void FPSControllerNEW::land() {
    fallTimerStarted = false;
    stepsInAir = 0;
    timeInAir = 0;
    require<soundEffects>(*this, "soundHolder", soundHolder).playerLandSound();
    EnemyAIVexa& foe = require<EnemyAIVexa>(*this, "vexa", vexa);
    foe.playerGetCaught = true;
    foe.playerFallDeath = true;
    startSequence(require<playerCaught>(*this, "Player", Player).fallingDead());
    // After the sequence's first step, which stands a crouching player up at walking speed.
    setSpeeds(0, 0, 0);
}

// When the ray meets nothing, or a tag other than these three, both flags keep their values and
// the last known floor stays in force. Wood is the state with both flags off; gravel and water
// each clear the other.
void FPSControllerNEW::readFloor() {
    const Vec3 origin = checkGround->transform().position();
    const auto hit =
        world().service<engine::PhysicsWorld>().raycast(origin, {0, -1, 0}, kFloorRayLength);
    if (!hit) {
        return;
    }
    Footsteps& steps = require<Footsteps>(*this, "footstepScriptHolder", footstepScriptHolder);
    if (hit->tag == floortags::kGravel) {
        steps.walkGrus = true;
        steps.walkWater = false;
    } else if (hit->tag == floortags::kWood) {
        steps.walkGrus = false;
        steps.walkWater = false;
    } else if (hit->tag == floortags::kWater) {
        steps.walkWater = true;
        steps.walkGrus = false;
    }
}

void FPSControllerNEW::OnEndGame() {
    // The move pad is used without a check and has to be set; the look pad is optional.
    moveTouchPad->Disable();
    if (rotateTouchPad) {
        rotateTouchPad->Disable();
    }
    setEnabled(false);
}

void FPSControllerNEW::registerType(engine::World& world) {
    // `stepsInAir` is not listed; `timeInAir` is its registered counterpart in seconds.
    world.types()
        .add<FPSControllerNEW>("FPSControllerNEW")
        .field("moveTouchPad", &FPSControllerNEW::moveTouchPad)
        .field("rotateTouchPad", &FPSControllerNEW::rotateTouchPad)
        .field("cameraPivot", &FPSControllerNEW::cameraPivot)
        .field("forwardSpeed", &FPSControllerNEW::forwardSpeed)
        .field("backwardSpeed", &FPSControllerNEW::backwardSpeed)
        .field("sidestepSpeed", &FPSControllerNEW::sidestepSpeed)
        .field("jumpSpeed", &FPSControllerNEW::jumpSpeed)
        .field("inAirMultiplier", &FPSControllerNEW::inAirMultiplier)
        .field("rotationSpeed", &FPSControllerNEW::rotationSpeed)
        .field("tiltPositiveYAxis", &FPSControllerNEW::tiltPositiveYAxis)
        .field("tiltNegativeYAxis", &FPSControllerNEW::tiltNegativeYAxis)
        .field("tiltXAxisMinimum", &FPSControllerNEW::tiltXAxisMinimum)
        .field("thisTransform", &FPSControllerNEW::thisTransform)
        .field("character", &FPSControllerNEW::character)
        .field("cameraVelocity", &FPSControllerNEW::cameraVelocity)
        .field("velocity", &FPSControllerNEW::velocity)
        .field("canJump", &FPSControllerNEW::canJump)
        .field("rotateControll", &FPSControllerNEW::rotateControll)
        .field("footstepScriptHolder", &FPSControllerNEW::footstepScriptHolder)
        .expects<Footsteps>()
        .field("headBobAnimHolder", &FPSControllerNEW::headBobAnimHolder)
        .expects<engine::Animation>()
        .field("day2", &FPSControllerNEW::day2)
        .field("day3", &FPSControllerNEW::day3)
        .field("playerCrouch", &FPSControllerNEW::playerCrouch)
        .field("PlayerIsGrounded", &FPSControllerNEW::PlayerIsGrounded)
        .field("fallTimerStarted", &FPSControllerNEW::fallTimerStarted)
        .field("timeInAir", &FPSControllerNEW::timeInAir)
        .field("soundHolder", &FPSControllerNEW::soundHolder)
        .expects<soundEffects>()
        .field("FallsoundHolder", &FPSControllerNEW::FallsoundHolder)
        .expects<playerFallingSound>()
        .field("vexa", &FPSControllerNEW::vexa)
        .expects<EnemyAIVexa>()
        .field("Player", &FPSControllerNEW::Player)
        .expects<playerCaught>()
        .field("checkGround", &FPSControllerNEW::checkGround)
        .field("startingPitch", &FPSControllerNEW::startingPitch)
        .field("audio", &FPSControllerNEW::audio)
        .method("OnEndGame", &FPSControllerNEW::OnEndGame);
}

} // namespace game
