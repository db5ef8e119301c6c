#pragma once
// The player's body: a character capsule driven once per physics step from the move stick, with
// walking speeds by how far the stick is pushed, a double-tap jump, gravity, the deadly-fall rule,
// the head-bob speed, the floor kind under the player and turning from a touch pad or the tilt
// of the device.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace engine {
class CharacterController;
class World;
} // namespace engine

namespace game {

class Joystick;

// How the stick's push scales the walk direction and sets the head bob, by the first matching
// band. Outside every band (an exact diagonal, v exactly -0.3, |v| of 1.5 or more) nothing is
// scaled and the head bob keeps its speed.
struct StickBand {
    std::optional<float> scale;        // multiplies the unit walk direction
    std::optional<float> headBobSpeed; // the head-bob clip's speed
};
StickBand stickBand(float v, float h, float forwardSpeed, float backwardSpeed, float sidestepSpeed,
                    bool crouched);

// Turn input from the accelerometer when no turning pad is set (x yaw, y pitch).
engine::Vec2 tiltTurn(engine::Vec3 acceleration, float tiltPositiveYAxis, float tiltNegativeYAxis,
                      float tiltXAxisMinimum);

class FPSControllerNEW : public engine::Component {
public:
    // Counted air time beyond half a second (strictly) kills the player at the landing. Air time
    // comes in whole physics steps and is counted in them: a float sum of 0.02 s steps already
    // passes 0.5 after 25 steps.
    static constexpr int kDeadlyAirSteps = 25;
    static_assert(kDeadlyAirSteps * engine::Time::kFixedDeltaTime == 0.5);
    static constexpr float kFloorRayLength = 5;

    engine::Handle<Joystick> moveTouchPad;
    engine::Handle<Joystick> rotateTouchPad; // may be empty: then tilt turns and the move pad jumps
    engine::Handle<engine::Transform> cameraPivot;
    float forwardSpeed = 4;
    float backwardSpeed = 1;
    float sidestepSpeed = 1;
    float jumpSpeed = 8;
    float inAirMultiplier = 0.25f;
    engine::Vec2 rotationSpeed{50, 25};
    float tiltPositiveYAxis = 0.6f;
    float tiltNegativeYAxis = 0.4f;
    float tiltXAxisMinimum = 0.1f;
    engine::Handle<engine::Transform> thisTransform;
    engine::Handle<engine::CharacterController> character;
    engine::Vec3 cameraVelocity{0, 0, 0}; // not used
    engine::Vec3 velocity{0, 0, 0};       // jump and gravity velocity kept between steps
    bool canJump = true;
    engine::Handle<engine::GameObject> rotateControll; // not used
    engine::Handle<engine::GameObject> footstepScriptHolder;
    engine::Handle<engine::GameObject> headBobAnimHolder;
    bool day2 = false;
    bool day3 = false;
    bool playerCrouch = false;
    bool PlayerIsGrounded = true;
    bool fallTimerStarted = false;
    int stepsInAir = 0;  // counted air time in physics steps; the fall rule reads this
    float timeInAir = 0; // the same in seconds, for display
    engine::Handle<engine::GameObject> soundHolder;     // carries soundEffects
    engine::Handle<engine::GameObject> FallsoundHolder; // carries playerFallingSound
    engine::Handle<engine::GameObject> vexa;            // carries EnemyAIVexa
    engine::Handle<engine::GameObject> Player;          // carries playerCaught
    engine::Handle<engine::GameObject> checkGround;     // origin of the floor ray
    int startingPitch = 4;                              // not used
    engine::Handle<engine::GameObject> audio;           // not used

    void start() override;
    void fixedUpdate() override;

    // Switches the pads and the controller off.
    void OnEndGame();

    void setSpeeds(float forward, float backward, float sidestep) {
        forwardSpeed = forward;
        backwardSpeed = backward;
        sidestepSpeed = sidestep;
    }

    static void registerType(engine::World& world);

private:
    void land();
    void readFloor();
};

} // namespace game
