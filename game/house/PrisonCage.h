#pragma once
// The prison cage under the security camera. Walking into the camera's field shuts the cage
// door behind the player, starts the lamp blinking and switches on the lures one after the other
// so that the enemy comes. The door follows its open and close clips while a bolt is still in,
// makes its bolts pullable only while it is shut, falls out of its frame once both bolts are out,
// and is opened by the enemy once a game when the enemy comes to it hunting.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/render/TextureImage.h"

namespace engine {
class World;
class Collider;
} // namespace engine

namespace game {

// The volume the camera watches: the trap fires once a game.
class cameraSeeTrigger : public engine::Component {
public:
    using Object = engine::Handle<engine::GameObject>;

    static constexpr float kLureEvery = 15; // seconds between the lures

    Object noiceObject1, noiceObject2, noiceObject3, noiceObject4;
    bool camSee = false; // fired
    bool camActivated = false;
    bool doorClosed = false;
    Object Vexa;   // carries EnemyAIVexa
    Object player; // carries PickUp
    Object doorTrigger;
    Object planka1, planka2, planka3;
    Object cameraAlarm; // carries camLampBlink
    Object prisonDoor;  // carries prisonDoorOpenClose and its animation

    void onTriggerEnter(engine::Collider& other) override;

    static void registerType(engine::World& world);

private:
    engine::Sequence caught(bool isPlayer, bool isEnemy);
};

// The camera's lamp: grey and red with a beep each second until it is silenced for good.
class camLampBlink : public engine::Component {
public:
    static constexpr float kHalf = 0.5f; // seconds grey, then red

    bool startBlink = false;
    bool soundOff = false;
    engine::AssetRef<engine::TextureImage> red;
    engine::AssetRef<engine::TextureImage> grey;
    engine::AssetRef<engine::AudioClip> pipljud;

    engine::Sequence blinking();

    void update() override;

    static void registerType(engine::World& world);
};

class prisonDoorOpenClose : public engine::Component {
public:
    using Object = engine::Handle<engine::GameObject>;

    static constexpr float kSettle = 1; // a clip's length: then the door rests
    static constexpr float kSparkleAfter = 30;
    static constexpr float kFallAfter = 2;
    static constexpr float kGoneAfter = 15;

    bool DoorOpen = true;
    bool DoorMoving = false;
    engine::AssetRef<engine::AudioClip> doorOpen;
    engine::AssetRef<engine::AudioClip> doorClose;
    bool sprint1Bort = false;
    bool sprint2Bort = false;
    Object sprint1; // "Sprint1"
    Object sprint2; // "Sprint2"
    bool doorFree = false;
    Object sparcle1; // "Sparkle1"
    Object sparcle2; // "Sparkle2"
    Object galler;
    Object gallerColliders;
    Object doorTrigger;
    Object camSeeTrigger;
    Object camSound; // the lamp
    bool doorOpenAgain = false;
    Object vexa; // carries EnemyAIVexa

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;

    engine::Sequence timerDooropen();
    engine::Sequence timerDoorclosed();
    engine::Sequence doorLoose();

    static void registerType(engine::World& world);

private:
    void playClip(const engine::AssetRef<engine::AudioClip>& clip);
};

} // namespace game
