#pragma once
// The wardrobe with two doors. Walking in shuts both doors behind the player and slows them to a
// shuffle; opening either door (whatever plays its open clip: the button inside, the apparition)
// opens the other too, gives back the player's pace and ends the hiding.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {
class World;
} // namespace engine

namespace game {

// The clips of the two doors, played on their animation components.
inline constexpr const char* kGardeCloseV = "VgarderobDoorClose";
inline constexpr const char* kGardeCloseH = "HgarderobDoorClose";
inline constexpr const char* kGardeOpenV = "VgarderobDoorOpen";
inline constexpr const char* kGardeOpenH = "HgarderobDoorOpen";

// The volume inside the wardrobe.
class triggerCloseGarderobdoor : public engine::Component {
public:
    using Object = engine::Handle<engine::GameObject>;
    static constexpr float kInsideSpeed = 1; // forward and sideways while shut in

    Object doorV, doorH;
    Object doorButton; // shown while the player is shut in
    Object nos;        // the chasing apparition, when the house has one
    Object player;
    engine::AssetRef<engine::AudioClip> gardeDoorsClose;

    void onTriggerEnter(engine::Collider& other) override;
    // The end of a day: a player caught shut in here leaves both doors shut, the open button on
    // screen and the wardrobe closed to the next day; this puts it back as the house starts it,
    // both doors swinging open and nobody hidden, without the pace or the sound of coming out.
    void openForNewDay();
    static void registerType(engine::World& world);
};

// What both doors do when one of them opens; each door has its own class, told apart by which
// door it is.
class garderobDoor : public engine::Component {
public:
    using Object = engine::Handle<engine::GameObject>;
    // The pace the opening gives back: not the standing 5 and 5 that the crouch button restores.
    static constexpr float kForwardAfter = 8;
    static constexpr float kSidestepAfter = 6;

    Object doorButton, nos, doorV, doorH;
    bool doorsClosed = true; // from construction: the first open clip ends a hiding never begun
    Object player;

protected:
    // Each frame: the door's own open clip playing while the doors count as shut opens both.
    void watchOpening(bool isDoorV);
};

class IfgarderobDoorOpens : public garderobDoor {
public:
    Object gardeDoorH;
    engine::AssetRef<engine::AudioClip> gardeDoorsOpen;

    void update() override { watchOpening(true); }
    static void registerType(engine::World& world);
};

class IfHgarderobDoorOpens : public garderobDoor {
public:
    Object gardeDoorV;

    void update() override { watchOpening(false); }
    static void registerType(engine::World& world);
};

} // namespace game
