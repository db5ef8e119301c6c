#pragma once
// The window the player climbs through, out of the living room into the yard and back. The use
// ray offers it while the player stands in one of the two window zones; the climb then hides the
// player, plays the window's clip and a climbing camera's, cross-fades the indoor and outdoor
// ambience and, after a fixed time, puts the player on the other side.
#include "engine/core/Component.h"
#include "engine/core/Sequence.h"

namespace engine {
class World;
}

namespace game {

class PlayerWindowController : public engine::Component {
public:
    using Object = engine::Handle<engine::GameObject>;

    static constexpr double kOutTime = 2.1; // the climb out, to the player standing outside
    static constexpr double kInTime = 1.75; // the climb in
    static constexpr float kOutYaw = -180;  // local yaw of the player put outside
    static constexpr float kInYaw = 0;      // and inside

    Object player;
    Object vexa;       // carries EnemyAIVexa
    Object window;     // its Animation holds "WindowOpenClose"
    Object camIndoor;  // the climbing camera from inside, with "CamInToOut"
    Object camOutdoor; // from outside, with "CamOutToIn"
    engine::Handle<engine::Transform> PlayerOutPos;
    engine::Handle<engine::Transform> PlayerInPos;
    Object crouchButton;
    Object holeCollider; // stands in the open window only while a climb runs
    Object SoundOut;     // the ambience faded down on the way out (carries backgroundSound)
    Object SoundIn;      // the ambience faded down on the way in

    // A climb already running goes on: a second call starts a second climb, and each puts the
    // player at its own side when its own time runs out.
    void jumpOut();
    void jumpIn();

    static void registerType(engine::World& world);

private:
    struct Side {
        const char* cameraField;
        Object camera;
        const char* clip;
        const char* downField;
        Object down;
        const char* upField;
        Object up;
    };
    void climb(const Side& side);
    engine::Sequence arrive(double after, engine::Handle<engine::Transform> at, const char* atField,
                            float yaw, Object camera);
};

// A window zone: while a body tagged "Player" stands in it, the use ray may take the player out
// (CanJumpOut, inside) or in (CanJumpIn, outside).
class CanJumpOut : public engine::Component {
public:
    engine::Handle<engine::GameObject> player; // carries openDoors

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

class CanJumpIn : public engine::Component {
public:
    engine::Handle<engine::GameObject> player; // carries openDoors

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

} // namespace game
