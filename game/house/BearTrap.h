#pragma once
// The bear traps the enemy lays after a search. A trap lives 120 seconds unless something springs
// it; shot, it snaps shut harmlessly, makes a noise the enemy hears and is gone 10 seconds later.
// The nightmare form carries `organicBeartrap` beside its `BearTrap`.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {
class World;
}

namespace game {

class BearTrap : public engine::Component {
public:
    using Object = engine::Handle<engine::GameObject>;

    static constexpr float kLife = 120;
    static constexpr float kLifeAfterShot = 10;

    bool beartrapOn = false;                       // sprung
    bool beartrapShot = false;                     // a request to spring as shot
    Object Vexa;                                   // "VexaParent", found at start
    engine::Handle<engine::Transform> spawnObject; // the noise-target template
    Object joystick;
    engine::AssetRef<engine::AudioClip> ObjectLjud;
    engine::AssetRef<engine::AudioClip> BeartrapOnFloor;
    Object footstepScriptHolder;
    Object player;
    Object playerHead;
    Object crawlButtonParent;
    Object crawlButton;
    Object allBedButtons;
    float timer = kLife;
    bool timerStart = false;
    bool playerStuck = false;
    Object gameController; // "GameController", found at start

    // Springs the trap as shot, once: the snap, the noise and 10 seconds of life left.
    void beartrapDestroyed();

    void start() override;
    void update() override;

    static void registerType(engine::World& world);

private:
    void lookUpEachFrame();
};

// The living trap of the nightmare mode.
class organicBeartrap : public engine::Component {
public:
    static void registerType(engine::World& world);
};

} // namespace game
