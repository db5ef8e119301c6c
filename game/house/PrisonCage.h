#pragma once
// The cage door under the camera: it follows its open and close clips while a bolt is still in,
// makes its bolts pullable only while it is shut, falls out of its frame once both bolts are out,
// and is opened by the enemy once a game when the enemy comes to it hunting.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {
class World;
class Collider;
} // namespace engine

namespace game {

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
