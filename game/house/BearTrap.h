#pragma once
// The bear traps the enemy lays after a search. A trap lives 120 seconds unless something springs
// it; shot, it snaps shut harmlessly, makes a noise the enemy hears and is gone 10 seconds later.
// An item dropped onto it snaps it too (20 seconds left); the player stepping in is held, tagged
// "BearTrapActivated", until they free themselves (seeBearTrap) or the day ends. A player in a
// crawl hole only makes it snap. The nightmare form carries `organicBeartrap` beside its
// `BearTrap`.
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {
class World;
}

namespace game {

// Whether a body of this tag falling onto an armed trap snaps it (the items of the house that can
// lie on the floor).
bool isTrapSnappingItem(std::string_view tag);

class BearTrap : public engine::Component {
public:
    using Object = engine::Handle<engine::GameObject>;

    static constexpr float kLife = 120;
    static constexpr float kLifeAfterShot = 10;
    static constexpr float kLifeAfterItem = 20;
    static constexpr float kCaughtHeight = 2.31f;            // the held player's capsule
    static constexpr engine::Vec3 kCaughtHead{0, 0.786f, 0}; // the held player's head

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
    void onTriggerEnter(engine::Collider& other) override;

    static void registerType(engine::World& world);

private:
    void lookUpMissing();
    // The snap itself: the body comes to rest, the jaws close, the sound.
    void snap();
    // The noise of a snap or a catch: the search timer zeroed; with only an old target, none.
    void noise();
    void catchPlayer();
};

// The living trap of the nightmare mode: it starts moving 2 seconds after it is laid and goes
// still when it springs.
class organicBeartrap : public engine::Component {
public:
    static constexpr double kLiveDelay = 2;

    void start() override;
    void update() override;
    engine::Sequence liveAnimDelay();

    static void registerType(engine::World& world);
};

} // namespace game
