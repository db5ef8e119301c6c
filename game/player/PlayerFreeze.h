#pragma once
// The freeze trap's hold on the player: 10 s stuck in ice with the touch controls and the look
// rays off and frost creeping over the screen, then free again (unless caught meanwhile) with
// the speeds of the posture the capsule has.
#include "engine/core/Component.h"

namespace engine {
class Image;
class World;
} // namespace engine

namespace game {

class PlayerFreeze : public engine::Component {
public:
    static constexpr float kFreezeSeconds = 10;
    static constexpr float kFrostInSeconds = 4;
    static constexpr float kFrostOutSeconds = 2;
    static constexpr float kWideSight = 200; // the enemy's sight range while the player is stuck

    engine::Handle<engine::Image> FreezeScreen;
    engine::Handle<engine::GameObject> FreezeScreenTexture; // not used
    bool freezeON = false;
    bool freezeOFF = false;
    engine::Handle<engine::GameObject> Vexa;
    engine::Handle<engine::GameObject> footstepScriptHolder;
    engine::Handle<engine::GameObject> player;
    engine::Handle<engine::GameObject> playerHead; // not used
    engine::Handle<engine::GameObject> VexaEye;
    engine::Handle<engine::GameObject> crawlButtonParent;
    engine::Handle<engine::GameObject> joystick;
    engine::Handle<engine::GameObject> allBedButtons;
    engine::Handle<engine::GameObject> doorRay;
    engine::Handle<engine::GameObject> pickUpRay;
    engine::Handle<engine::GameObject> iceBreakSoundHolder;
    bool playerStuckTimer = false;
    float timerCount = kFreezeSeconds;

    // Freezes the player; during a freeze the count is not restarted.
    void playerFreezeStuck();
    void playerFreezeFree();

    void start() override;
    void update() override;

    static void registerType(engine::World& world);
};

} // namespace game
