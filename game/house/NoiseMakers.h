#pragma once
// The clock that rings when the player walks into it, and the small triggers that only play a
// sound or let something fall.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {
class World;
}

namespace game {

class klockaRinger;

// The player bumps the clock: the enemy hears it, the clock rings.
class klockaTrigger : public engine::Component {
public:
    engine::Handle<engine::GameObject> Vexa;       // set in the scene
    engine::Handle<engine::Transform> spawnObject; // the noise-target template
    engine::Handle<engine::GameObject> ljudHolder; // carries the klockaRinger

    void onTriggerEnter(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

// Rings once per request: the bell, the "Klocka" swing and, half a second later, the squeak.
class klockaRinger : public engine::Component {
public:
    bool startKlock = false;
    engine::AssetRef<engine::AudioClip> klockljud;
    engine::AssetRef<engine::AudioClip> SquidSound;

    void update() override;
    void ClockSecondSound();
    static void registerType(engine::World& world);
};

// Plays its sound whenever it touches the floor.
class onlySound : public engine::Component {
public:
    engine::AssetRef<engine::AudioClip> ObjectLjud;
    void onTriggerEnter(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

// Plays its sound whenever it touches the terrain.
class boxFall : public engine::Component {
public:
    engine::AssetRef<engine::AudioClip> boxLjud;
    void onTriggerEnter(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

// The player walks by and the skull drops, once.
class skullTrigger : public engine::Component {
public:
    engine::Handle<engine::GameObject> skull; // has a rigid body
    bool skullFallen = false;
    void onTriggerEnter(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

// A painting that the player or an arrow knocks off the wall.
class rivNerTavla : public engine::Component {
public:
    void onTriggerEnter(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

// Something standing on a drawer rides along with it once the drawer reaches it.
class objectIsMoving : public engine::Component {
public:
    void onTriggerEnter(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

} // namespace game
