#pragma once
// Trigger volumes around the player: hiding spots that tell the enemy the player is hidden,
// zones that hide the crouch button, and two small traps. All react only to the collider tagged
// "Player".
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {
class World;
}

namespace game {

// A hole: hidden while inside (every physics step), out again on leaving.
class hideTrigger : public engine::Component {
public:
    engine::Handle<engine::GameObject> vexa;
    engine::Handle<engine::GameObject> vexaEye;

    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

// A crawl hole: hidden and unseen while inside, and no standing up in there.
class crawlHoleTrigger : public engine::Component {
public:
    engine::Handle<engine::GameObject> vexa;
    engine::Handle<engine::GameObject> vexaEyes;
    engine::Handle<engine::GameObject> crouchButton;

    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

// The ventilation duct: hidden from the moment the player crawls in; the enemy's eyes go dark.
class crawlVentilTrumma : public engine::Component {
public:
    engine::Handle<engine::GameObject> vexa;
    engine::Handle<engine::GameObject> vexaEyes;
    engine::Handle<engine::GameObject> crouchButton;

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

// A low place where the crouch button goes away.
class hideCrouchButton : public engine::Component {
public:
    engine::Handle<engine::GameObject> crouchButton;

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

// Lets the player pass through `trap`'s collider for good once they step into the volume.
class ignoreCollider : public engine::Component {
public:
    engine::Handle<engine::GameObject> trap;

    void onTriggerEnter(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

// The first time the player steps in, its own body drops and `sound` plays once.
class disableKinematic : public engine::Component {
public:
    engine::AssetRef<engine::AudioClip> sound;
    bool done = false;

    void onTriggerEnter(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

} // namespace game
