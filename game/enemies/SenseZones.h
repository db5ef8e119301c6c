#pragma once
// The enemy's small senses: trigger volumes that write the enemy's fields when someone steps in.
// None of them moves the enemy; its physics step acts on what they write.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {
class World;
}

namespace game {

// A noise zone: the player stepping in is heard at the zone. Heard once per entry.
class VexaHear : public engine::Component {
public:
    engine::Handle<engine::GameObject> Vexa;        // carries EnemyAIVexa
    engine::Handle<engine::Transform> spawnObject;  // the noise-target template
    engine::AssetRef<engine::AudioClip> PlayerLjud; // played once on this zone's audio source

    void onTriggerEnter(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

// Keeps a close enemy seeing the player inside the volume, even where the sight line is blocked.
class vexaSeePlayerTrigger : public engine::Component {
public:
    engine::Handle<engine::GameObject> vexa;

    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

// Beside the car: tells the enemy it stands there, which its car check needs.
class vexaStandCarTrigger : public engine::Component {
public:
    engine::Handle<engine::GameObject> vexa;

    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

// Records whether the player is inside the zone.
class turnOffGeyes : public engine::Component {
public:
    bool Onvinden = false;

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

// Marks the coffin's view; it has no fields and does nothing.
class coffinEyes : public engine::Component {
public:
    static void registerType(engine::World& world);
};

} // namespace game
