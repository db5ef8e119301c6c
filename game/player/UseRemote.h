#pragma once
// The remote control. Pressed while the player stands in the volume by its lock, it opens the
// lock for good (the door becomes an ordinary closed small door) and turns the lock's lamp
// green; pressed elsewhere before that, it shows the get-closer hint. Every press clicks.
#include "engine/core/Component.h"

namespace engine {
class Button;
class MeshRenderer;
class World;
} // namespace engine

namespace game {

// On the remote button's holder.
class UseRemote : public engine::Component {
public:
    using Object = engine::Handle<engine::GameObject>;

    Object doorLock; // the lock's volume (carries remoteLocktrigger)
    engine::Handle<engine::MeshRenderer> lamp;
    Object doorLockCollider;
    Object lockSound; // shown when the lock opens
    Object door;      // its tag becomes "smalldoorClosed"
    Object doorLockOpen, doorLockClosed;
    Object soundHolder;
    Object needToGetCloserText;
    Object remoteTextHolder; // carries remoteTextScript, which hides the hint
    bool doorUnlocked = false;
    engine::Handle<engine::Button> btn1;
    bool textTimerOnOff = false;
    float textTimer = 0;

    void PressRemote();

    void start() override;

    static void registerType(engine::World& world);
};

// The lock's volume: whether the player stands in it.
class remoteLocktrigger : public engine::Component {
public:
    bool playerNearDoorLock = false;

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    static void registerType(engine::World& world);
};

} // namespace game
