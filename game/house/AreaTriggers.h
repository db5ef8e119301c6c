#pragma once
// Trigger volumes of the house that react to the player walking in or out (and, in the sauna, to
// the enemy): the sauna and its steam, the storey markers of the map, the floor that gives way,
// the bats, and the splash with the volume that arms it again.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {
class World;
}

namespace game {

// The sauna: the player inside counts as hidden; the enemy inside is in the sauna, and stays so
// while the bar is down even when her body leaves the volume.
class BastuTrigger : public engine::Component {
public:
    static constexpr float kStayTime = 15; // the enemy's next stay
    static constexpr float kDoorTime = 20;
    engine::Handle<engine::GameObject> vexa; // carries EnemyAIVexa
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

class TriggerBastuOn : public engine::Component {
public:
    engine::Handle<engine::GameObject> bastuSteam;
    void onTriggerEnter(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

class TriggerBastuOff : public engine::Component {
public:
    engine::Handle<engine::GameObject> bastuSteam;
    void onTriggerEnter(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

// The storey markers: entering one sets its storey on the map and clears the other two, so the
// marker entered last wins.
class FloorMarker : public engine::Component {
public:
    engine::Handle<engine::GameObject> gameController; // carries checkMapFloor
    void onTriggerEnter(engine::Collider& other) override;

protected:
    explicit FloorMarker(int storey) : storey_(storey) {}

private:
    int storey_;
};

class floor1Trigger : public FloorMarker {
public:
    floor1Trigger() : FloorMarker(1) {}
    static void registerType(engine::World& world);
};

class floor2Trigger : public FloorMarker {
public:
    floor2Trigger() : FloorMarker(2) {}
    static void registerType(engine::World& world);
};

class floor3Trigger : public FloorMarker {
public:
    floor3Trigger() : FloorMarker(3) {}
    static void registerType(engine::World& world);
};

// The floor that gives way under the player, once a game: its four boards fall, the hole can be
// bridged with a plank.
class triggerFallFloor : public engine::Component {
public:
    engine::Handle<engine::GameObject> bit1, bit2, bit3, bit4; // kinematic until it gives way
    engine::Handle<engine::GameObject> soundHolder;            // carries soundEffects
    engine::Handle<engine::GameObject> placePlankTrigger;      // carries placePlanka
    void onTriggerEnter(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

// The bats fly out, once a game.
class resetFloorTrigger : public engine::Component {
public:
    engine::Handle<engine::GameObject> bats;
    engine::Handle<engine::GameObject> triggerHolder; // removed when it fires
    void onTriggerEnter(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

// The splash: once, for a second, then spent until the player passes the re-arming volume.
class plaskLjudTrigger : public engine::Component {
public:
    static constexpr double kLength = 1;
    bool ljudSpelats = false;
    engine::AssetRef<engine::AudioClip> plaskljud;
    void onTriggerEnter(engine::Collider& other) override;
    engine::Sequence ljudlength();
    static void registerType(engine::World& world);
};

class activatePlaskTrigger : public engine::Component {
public:
    engine::Handle<engine::GameObject> plaskTrigger; // carries plaskLjudTrigger
    void onTriggerEnter(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

} // namespace game
