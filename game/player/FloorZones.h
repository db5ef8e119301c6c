#pragma once
// Two small volumes of the player's: the reset floor, which puts a player who fell out of the
// house back at a fixed point, and a landing zone that plays its landing sound once.
#include "engine/core/Component.h"

namespace engine {
class World;
}

namespace game {

// Moves with the player; meeting a collider tagged "resetfloor" (the catch floor far below the
// level) puts the player back at `playerResetPos` and turns the ambience back. Every contact does.
class playerResetFloor : public engine::Component {
public:
    engine::Handle<engine::GameObject> player;
    engine::Handle<engine::Transform> playerResetPos;
    engine::Handle<engine::GameObject> Sound1; // ambience faded down (carries backgroundSound)
    engine::Handle<engine::GameObject> Sound2; // ambience faded up

    void onTriggerEnter(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

// The first body tagged "Player" to enter plays the landing sound, and the zone switches itself
// off; whoever arms it again switches its object back on.
class playerLandBR : public engine::Component {
public:
    engine::Handle<engine::GameObject> soundHolder; // carries soundEffects

    void onTriggerEnter(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

} // namespace game
