#pragma once
// The pepper spray: five charges a game, each press of its button shows the spray for one
// second; a spray particle that reaches the enemy blinds her for 30 seconds (from the last
// particle). With no charge left a press shows the spray-empty hint for 3 seconds. The inventory
// puts the effect and the sound away when the spray is dropped.
#include "engine/core/Component.h"

namespace engine {
class Button;
class World;
} // namespace engine

namespace game {

// On the spray button's holder.
class sprayPepper : public engine::Component {
public:
    static constexpr double kSpraySeconds = 1;

    engine::Handle<engine::GameObject> spray;       // the particle effect, shown while spraying
    engine::Handle<engine::GameObject> soundHolder; // shown while spraying
    engine::Handle<engine::Button> btn1;
    bool sprayTime = false;                        // a spray is in progress
    engine::Handle<engine::GameObject> checkSpray; // carries checkSprayCounter

    void SprayPepperClick();
    // The one second of a spray; the click starts it.
    engine::Sequence time();

    void start() override;

    static void registerType(engine::World& world);
};

// The charges and the empty hint.
class checkSprayCounter : public engine::Component {
public:
    static constexpr float kHintSeconds = 3;

    float sprayCounter = 5; // charges left; nothing refills them
    engine::Handle<engine::GameObject> sprayEmptyText;
    bool textTimerOnOff = false;
    float textTimer = 0;

    // Shows the empty hint for 3 seconds from now.
    void checkingSpray();

    void update() override;

    static void registerType(engine::World& world);
};

// On the spray's particle effect: a particle that reaches the enemy blinds her.
class PepperSprayHit : public engine::Component {
public:
    engine::Handle<engine::GameObject> vexa; // carries EnemyAIVexa
    engine::Handle<engine::GameObject> spider;
    engine::Handle<engine::GameObject> VexaClosetrigger; // shown when the pepper hits

    void onParticleCollision(engine::GameObject& other) override;

    static void registerType(engine::World& world);
};

} // namespace game
