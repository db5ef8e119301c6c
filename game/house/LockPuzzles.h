#pragma once
// The locks the house opens in one go: the steel door's lock plate (a shot or an arrow), the
// secret door and the tunnel lock (walked into), and the painting whose frame takes the four
// painting pieces.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {
class World;
class Collider;
} // namespace engine

namespace game {

// The lock plate of the steel door. Unlocking makes the steel door an ordinary closed inner door.
class SkjutplattaDoor : public engine::Component {
public:
    static constexpr float kGone = 1; // the plate's object goes a second after the unlock

    bool doorUnlocked = false;      // set by the shotgun; consumed here
    bool doorUnlockedArrow = false; // latched
    engine::Handle<engine::GameObject> steelDoor;
    engine::Handle<engine::GameObject> lockDel1; // with an animation
    engine::Handle<engine::GameObject> lockDel2; // with an animation
    engine::AssetRef<engine::AudioClip> unlockLjud;

    engine::Sequence ljudlength();

    void update() override;
    void onTriggerEnter(engine::Collider& other) override;

    static void registerType(engine::World& world);

private:
    void unlock();
};

// In front of the secret door, switched on by its button: walking in swings the door open.
class openSecretDoorTrigger : public engine::Component {
public:
    engine::Handle<engine::GameObject> door; // with an animation
    engine::Handle<engine::GameObject> doorljud;
    engine::Handle<engine::GameObject> doorTrigger; // this volume's object

    void onTriggerEnter(engine::Collider& other) override;

    static void registerType(engine::World& world);
};

// The lock at the tunnel's end: the player walking into it knocks it aside; it is gone 20 s later.
class moveTunnellock : public engine::Component {
public:
    static constexpr float kGone = 20;

    bool LockMoved = false; // latched
    engine::AssetRef<engine::AudioClip> ObjectLjud;

    engine::Sequence moved(engine::Handle<engine::GameObject> body);

    void onTriggerEnter(engine::Collider& other) override;

    static void registerType(engine::World& world);
};

// At the painting: a carried painting piece goes into its place in the frame, one a step.
class tavelbitTrigger : public engine::Component {
public:
    using Object = engine::Handle<engine::GameObject>;

    Object gameController; // carries InventoryController and startNewDay
    Object tb1Ram, tb2Ram, tb3Ram, tb4Ram;
    Object tb1Hand, tb2Hand, tb3Hand, tb4Hand;
    Object dropObjectButton;
    Object mittenRing;
    Object soundHolder; // carries soundEffects

    void onTriggerStay(engine::Collider& other) override;

    static void registerType(engine::World& world);
};

} // namespace game
